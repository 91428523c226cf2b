// SPDX-License-Identifier: GPL-3.0-or-later
// "Write colours into a page..." through the real window: the Body Tag box's
// menu, the file dialog offering the page last imported, the changes shown
// before anything is written, the files written after OK byte for byte as
// expected, the check box that changes the sheets instead, and a page
// changed on disk while the dialog was open, which is not written.
#include "tests/ui/picker_fixture.h"

#include "core/css/page_style.h"
#include "core/css/sheet_cache.h"
#include "model/colour_editor.h"
#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/main/page_write_dlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool copyFolder(const QString &from, const QString &to)
{
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(from + u'/' + name, to + u'/' + name))
            return false;
    }
    return true;
}

QString dataFolder(const QString &name)
{
    return QStringLiteral(PAGE_EDIT_DATA "/") + name;
}

// The page's colours as a browser shows them, in the light reading.
BodyColours shownColours(const QString &path)
{
    FileSheetLoader loader;
    SheetCache cache(loader);
    PageStyle style;
    ReadPageStyleFile(QFile::encodeName(path).toStdString(), cache, style);
    BodyColours colours;
    for (int e = 0; e < kColourElementCount; ++e)
        colours[ColourElement(e)] = style.light[ColourElement(e)].colour;
    return colours;
}

struct Window : PickerFixture
{
    Window()
    {
        store().EnsureDefaultSettings();
        QVERIFY(open());
    }

    // Opens the Body Tag box's menu and takes "Write colours into a page...",
    // with inDialog run once the dialog is up; it ends the dialog.
    void writeIntoPage(const std::function<void(PageWriteDlg *)> &inDialog)
    {
        bool seen = false;
        auto *box = item<QPlainTextEdit>(IDC_BODY_TAG);
        const QPoint pos = box->viewport()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, box->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(box->viewport(), &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Write colours into a page..."))
                entry = action;
        }
        QVERIFY(entry);
        // The dialog comes after the queued entry has run the file dialog;
        // looked for until it is up, or for a while when none comes.
        int tries = 0;
        std::function<void()> look = [&] {
            auto *dlg = qobject_cast<PageWriteDlg *>(QApplication::activeModalWidget());
            if (!dlg) {
                if (++tries < 100)
                    QTimer::singleShot(10, &dialog(), look);
                return;
            }
            seen = true;
            inDialog(dlg);
        };
        QTimer::singleShot(0, &dialog(), look);
        entry->trigger();
        menu->close();
        // The entry's work runs in one go: the file dialog, the dialog, the write.
        QTRY_VERIFY_WITH_TIMEOUT(ui.openRequests.size() == 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(seen || tries >= 100, 5000);
    }

    ScriptedUi ui;
};

void press(PageWriteDlg *dlg, QDialogButtonBox::StandardButton which)
{
    dlg->findChild<QDialogButtonBox *>()->button(which)->click();
}

} // namespace

class TestPageColourWrite : public QObject
{
    Q_OBJECT

private slots:
    void writesTheExpectedBytes_data();
    void writesTheExpectedBytes();
    void cancelWritesNothing();
    void pageChangedMeanwhileIsNotWritten();
    void lastImportedPageIsOffered();
};

void TestPageColourWrite::writesTheExpectedBytes_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("inSheets");
    // The pages of the core's table whose row changes LINK alone to #1F5FAA.
    for (const char *name : {"tag_across_lines", "lower_case_tag", "utf16", "linked_sheet",
             "shared_selector_list", "custom_property", "remote_sheet", "important_in_sheet"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    QTest::newRow("linked_sheet_in_sheets") << QStringLiteral("linked_sheet_in_sheets") << true;
    QTest::newRow("important_in_sheet_in_sheets")
        << QStringLiteral("important_in_sheet_in_sheets") << true;
}

void TestPageColourWrite::writesTheExpectedBytes()
{
    QFETCH(QString, fixture);
    QFETCH(bool, inSheets);
    QTemporaryDir dir;
    QVERIFY(copyFolder(dataFolder(fixture), dir.path()));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QMap<QString, QByteArray> before;
    for (const QString &f : files)
        before[f] = readAll(dir.filePath(f));

    Window w;
    BodyColours colours = shownColours(page);
    colours[ColourElement::LINK] = makeColour(0x1F, 0x5F, 0xAA);
    w.dialog().state().takeImported(colours, false);
    w.ui.openAnswers = {page};
    QString shown;
    w.writeIntoPage([&](PageWriteDlg *dlg) {
        dlg->inSheetsBox()->setChecked(inSheets);
        shown = dlg->changesBox()->toPlainText();
        press(dlg, QDialogButtonBox::Ok);
    });
    // What changes is shown first, in the form of --fix.
    const QDir expected(dataFolder(fixture) + QStringLiteral("/expected"));
    if (expected.exists())
        QVERIFY2(shown.contains(QStringLiteral(" LINK #")), qPrintable(shown));
    for (const QString &f : files) {
        const QString twin = expected.filePath(f);
        QCOMPARE(readAll(dir.filePath(f)), QFile::exists(twin) ? readAll(twin) : before[f]);
    }
    if (expected.exists()) {
        QCOMPARE(w.ui.messages.size(), 1);
        QCOMPARE(w.ui.messages.first().caption, QStringLiteral("Colours written"));
    }
}

void TestPageColourWrite::cancelWritesNothing()
{
    QTemporaryDir dir;
    QVERIFY(copyFolder(dataFolder(QStringLiteral("tag_across_lines")), dir.path()));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QByteArray before = readAll(page);
    Window w;
    w.dialog().state().takeImported(BodyColours {}, false);
    w.ui.openAnswers = {page};
    w.writeIntoPage([](PageWriteDlg *dlg) { press(dlg, QDialogButtonBox::Cancel); });
    QCOMPARE(readAll(page), before);
    QVERIFY(w.ui.messages.isEmpty());
}

void TestPageColourWrite::pageChangedMeanwhileIsNotWritten()
{
    QTemporaryDir dir;
    QVERIFY(copyFolder(dataFolder(QStringLiteral("tag_across_lines")), dir.path()));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QByteArray changed = readAll(page) + "<!-- another editor saved this -->\n";
    Window w;
    w.dialog().state().takeImported(BodyColours {}, false);
    w.ui.openAnswers = {page};
    w.writeIntoPage([&](PageWriteDlg *dlg) {
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(changed);
        f.close();
        press(dlg, QDialogButtonBox::Ok);
    });
    QCOMPARE(readAll(page), changed);
    QCOMPARE(w.ui.messages.size(), 1);
    QCOMPARE(w.ui.messages.first().caption, QStringLiteral("Error writing colours"));
    QVERIFY2(
        w.ui.messages.first().text.contains(QStringLiteral("changed on disk since it was read")),
        qPrintable(w.ui.messages.first().text));
}

void TestPageColourWrite::lastImportedPageIsOffered()
{
    QTemporaryDir dir;
    QVERIFY(copyFolder(dataFolder(QStringLiteral("odd_quoting")), dir.path()));
    const QString page = dir.filePath(QStringLiteral("page.html"));
    Window w;
    w.dialog().ImportFile(QFile::encodeName(page), false, false);
    w.writeIntoPage([](PageWriteDlg *dlg) { press(dlg, QDialogButtonBox::Cancel); });
    QCOMPARE(w.ui.openRequests.size(), 1);
    QCOMPARE(w.ui.openRequests.first().fileName, page);
}

QTEST_MAIN(TestPageColourWrite)
#include "tst_page_colour_write.moc"
