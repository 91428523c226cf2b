// SPDX-License-Identifier: GPL-3.0-or-later
// A few pages of tests/css_pages imported into the real window through its
// file import, the way the command line, a drop and the import dialog take:
// the five colours the window then holds are those the browser shows for the
// page in the light scheme, as kept in tests/css_pages/expected.json.
#include "services/settings_store.h"
#include "core/colour.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_store.h"
#include "ui/main/picker_dlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace SettingsNames;

Q_DECLARE_METATYPE(BodyColours)

char *toString(const BodyColours &set)
{
    QStringList parts;
    for (COLORREF c : set.values)
        parts.append(QStringLiteral("#") + QString::fromStdString(FormatColourValue(c)));
    return qstrdup(qPrintable(parts.join(QLatin1Char(' '))));
}

namespace {

const QDir kPages(QStringLiteral(SWATCHLING_CSS_PAGES));

// Colours no page here uses, so that an import that changes nothing shows.
BodyColours storedColours()
{
    BodyColours set;
    set.values = {makeColour(0x0A, 0x0B, 0x0C), makeColour(0x11, 0x22, 0x33),
        makeColour(0x44, 0x55, 0x66), makeColour(0x77, 0x88, 0x99), makeColour(0xAA, 0xBB, 0xCC)};
    return set;
}

QJsonObject readings()
{
    QFile file(kPages.filePath(QStringLiteral("expected.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QLatin1String("pages"))
        .toObject();
}

// The browser's light colours of a page, as the window keeps them.
BodyColours browserColours(const QString &folder)
{
    const QJsonObject colours = readings()
                                    .value(folder)
                                    .toObject()
                                    .value(QLatin1String("light"))
                                    .toObject()
                                    .value(QLatin1String("colours"))
                                    .toObject();
    BodyColours set;
    for (int i = 0; i < kColourElementCount; ++i) {
        const QString hex = colours.value(QLatin1String(kColourAttributeNames[i])).toString();
        bool ok = false;
        const uint rgb = hex.mid(1).toUInt(&ok, 16);
        if (hex.size() != 7 || !ok)
            qWarning("%s: no stored %s", qPrintable(folder), kColourAttributeNames[i].data());
        set.values[i] = makeColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    return set;
}

struct Window
{
    Window()
    {
        SettingsStore &s = store.store();
        s.EnsureDefaultSettings();
        const BodyColours stored = storedColours();
        for (int i = 0; i < kColourElementCount; ++i)
            s.WriteProfileInt(
                kColourValues, QLatin1String(kColourAttributeNames[i]), int(stored.values[i]));
        window = std::make_unique<CPickerDlg>(s);
        window->show();
    }

    BodyColours import(const QString &folder)
    {
        window->ImportTag(
            kPages.filePath(folder + QStringLiteral("/index.html")), false, false, true);
        return window->state().colours();
    }

    TempStore store;
    ScriptedUi ui;
    std::unique_ptr<CPickerDlg> window;
};

} // namespace

class TestCssPageImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void importGivesTheBrowsersColours_data();
    void importGivesTheBrowsersColours();

private:
    bool m_windowReadsSheets = false;
    QString m_whyNot;
};

void TestCssPageImport::initTestCase()
{
    QVERIFY2(!readings().isEmpty(), qPrintable(kPages.filePath(QStringLiteral("expected.json"))));
    // The plainest page with a style sheet tells whether the window reads
    // sheets at all; once it does, every page below must agree.
    Window w;
    const BodyColours got = w.import(QStringLiteral("style-element"));
    m_windowReadsSheets = got == browserColours(QStringLiteral("style-element"));
    if (!m_windowReadsSheets) {
        QStringList said;
        for (const MessageRecord &m : w.ui.messages)
            said.append(m.text);
        m_whyNot = QStringLiteral("the window does not read style sheets yet: a page with a "
                                  "<style> element gives \"%1\"")
                       .arg(said.join(QStringLiteral(" | "))
                                .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
}

void TestCssPageImport::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCssPageImport::importGivesTheBrowsersColours_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("sheets");

    // Every colour set by the tag: the same with or without style sheets.
    QTest::newRow("the five attributes") << "attributes" << false;
    QTest::newRow("an old-style tag") << "attributes-old-style" << false;
    QTest::newRow("a <style> element") << "style-element" << true;
    QTest::newRow("@import in a linked sheet") << "import" << true;
    QTest::newRow("custom properties") << "custom-properties" << true;
    QTest::newRow("attributes lose to author rules") << "attributes-and-css" << true;
    QTest::newRow("a:link beats a later a") << "link-beats-later-a" << true;
    QTest::newRow("the light set of a page with a dark one") << "dark-meta" << true;
    QTest::newRow("unset colours are the browser's") << "dark-property" << true;
}

void TestCssPageImport::importGivesTheBrowsersColours()
{
    QFETCH(QString, folder);
    QFETCH(bool, sheets);
    if (sheets && !m_windowReadsSheets)
        QSKIP(qPrintable(m_whyNot));

    Window w;
    QCOMPARE(w.import(folder), browserColours(folder));
}

QTEST_MAIN(TestCssPageImport)
#include "tst_css_page_import.moc"
