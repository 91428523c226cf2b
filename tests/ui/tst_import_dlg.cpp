// SPDX-License-Identifier: GPL-3.0-or-later
// The import dialog on its own: the method buttons and what they enable, the
// empty-entry refusals, "<< Paste", "Browse..." and what the caller gets.
#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/dialogs/import_dlg.h"
#include "ui/dialogs/tag_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

// Drives the import dialog without running it modally: a test shows it, fills its boxes, presses
// its buttons and reads back the boxes, the result or the members meant for the caller. Messages
// and file choosers go to a ScriptedUi, which records the requests and gives preset answers; it is
// created before the dialog, so it outlives it. Pasted text travels through the application's
// clipboard, which the tests share, so those that fill it also clear it. What the tag box refuses
// shows up as a tool tip, which has to be hidden before the test ends.
class TestImportDlg : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensWithTheTagMethodAndEmptyBoxes();
    void enablingFollowsTheMethodAtOnce();
    void emptyEntryIsRefused_data();
    void emptyEntryIsRefused();
    void entryIsHandedBackAsTyped_data();
    void entryIsHandedBackAsTyped();
    void pasteInsertsPlainTextAtTheCaret();
    void aPasteLongerThanATagIsRefused_data();
    void aPasteLongerThanATagIsRefused();
    void aFullBoxSaysHowMuchItRefused_data();
    void aFullBoxSaysHowMuchItRefused();
    void browseFillsTheFileBox();
    void browseCancelledLeavesTheFileBox();
    void enterInTheTagBoxPressesImport();
    void ctrlEnterInTheTagBoxBreaksTheLine();
    void methodTextsAreNotCut();
    void boxesHaveNames();

private:
    static QPlainTextEdit *tagBox(CImportDlg &d)
    {
        return d.dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT);
    }
    static QLineEdit *fileBox(CImportDlg &d) { return d.dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME); }
    // QAbstractButton covers radio and push buttons, so this both picks a method and presses
    // Import. click() does nothing on a disabled button: "<< Paste" works only under the tag
    // method and "Browse..." only under the file method.
    static void click(CImportDlg &d, int id) { d.dlgItem<QAbstractButton>(id)->click(); }
};

void TestImportDlg::cleanup()
{
    // A tool tip is a top-level widget too, so one left open counts here just like a forgotten
    // dialog.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestImportDlg::opensWithTheTagMethodAndEmptyBoxes()
{
    CImportDlg dlg;
    dlg.show();
    QVERIFY(dlg.dlgItem<QRadioButton>(IDC_IMPORT_TAG)->isChecked());
    QVERIFY(!dlg.dlgItem<QRadioButton>(IDC_IMPORT_FILE)->isChecked());
    QVERIFY(tagBox(dlg)->toPlainText().isEmpty());
    QVERIFY(fileBox(dlg)->text().isEmpty());
    // Each box is enabled and disabled together with the button that fills it: the tag box with
    // "<< Paste", the file box with "Browse...".
    QVERIFY(tagBox(dlg)->isEnabled());
    QVERIFY(dlg.GetDlgItem(IDC_PASTE)->isEnabled());
    QVERIFY(!fileBox(dlg)->isEnabled());
    QVERIFY(!dlg.GetDlgItem(IDC_BROWSE)->isEnabled());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import a tag"));
}

void TestImportDlg::enablingFollowsTheMethodAtOnce()
{
    CImportDlg dlg;
    dlg.show();
    // click() runs the connected slots before it returns, so the checks need no event loop in
    // between.
    click(dlg, IDC_IMPORT_FILE);
    QVERIFY(!dlg.dlgItem<QRadioButton>(IDC_IMPORT_TAG)->isChecked());
    QVERIFY(!tagBox(dlg)->isEnabled());
    QVERIFY(!dlg.GetDlgItem(IDC_PASTE)->isEnabled());
    QVERIFY(fileBox(dlg)->isEnabled());
    QVERIFY(dlg.GetDlgItem(IDC_BROWSE)->isEnabled());

    // Switching back is checked as well, since the way there alone would not show that the tag
    // controls come back to life.
    click(dlg, IDC_IMPORT_TAG);
    QVERIFY(tagBox(dlg)->isEnabled());
    QVERIFY(dlg.GetDlgItem(IDC_PASTE)->isEnabled());
    QVERIFY(!fileBox(dlg)->isEnabled());
    QVERIFY(!dlg.GetDlgItem(IDC_BROWSE)->isEnabled());
}

void TestImportDlg::emptyEntryIsRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("Import at once")
        << IDC_IMPORT_TAG << QString() << QString() << "Please enter a tag";
    // What stands in the other method's box must not count as an entry.
    QTest::newRow("tag method, only a file name typed")
        << IDC_IMPORT_TAG << QString() << "page.html"
        << "Please enter a tag";
    QTest::newRow("file method, empty box")
        << IDC_IMPORT_FILE << QString() << QString() << "Please enter a filename";
    QTest::newRow("file method, only a tag typed")
        << IDC_IMPORT_FILE << "<BODY TEXT=\"#000000\">" << QString() << "Please enter a filename";
}

void TestImportDlg::emptyEntryIsRefused()
{
    QFETCH(int, method);
    QFETCH(QString, tag);
    QFETCH(QString, file);
    QFETCH(QString, message);

    ScriptedUi ui;
    CImportDlg dlg;
    dlg.show();
    // Both boxes are filled from code, because the one whose method is not chosen is disabled and
    // would take no typing.
    tagBox(dlg)->setPlainText(tag);
    fileBox(dlg)->setText(file);
    click(dlg, method);
    click(dlg, IDOK);

    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].text, message);
    QCOMPARE(ui.messages[0].caption, QStringLiteral("Not so fast!"));
    QCOMPARE(ui.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(ui.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // result() is Rejected even for a dialog that was never closed, so it is the visibility that
    // shows the dialog stayed open after the refusal.
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void TestImportDlg::entryIsHandedBackAsTyped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sourceIsTag");

    QTest::newRow("a tag") << IDC_IMPORT_TAG << "<body bgcolor=\"#123456\">" << QString() << 1;
    // Only a wholly empty box is refused; blanks and line breaks are an entry and come back
    // unchanged.
    QTest::newRow("a tag of blanks and line breaks passes") << IDC_IMPORT_TAG << " \n \n"
                                                            << QString() << 1;
    // The blanks at both ends must survive, as they can belong to a file name.
    QTest::newRow("a file name, untrimmed")
        << IDC_IMPORT_FILE << QString() << "  my page.html " << 0;
    QTest::newRow("file typed, then the tag method chosen")
        << IDC_IMPORT_TAG << "<BODY TEXT=\"#FFFFFF\">"
        << "/tmp/page.html" << 1;
    QTest::newRow("tag typed, then the file method chosen")
        << IDC_IMPORT_FILE << "<BODY TEXT=\"#FFFFFF\">"
        << "/tmp/page.html" << 0;
}

void TestImportDlg::entryIsHandedBackAsTyped()
{
    QFETCH(int, method);
    QFETCH(QString, tag);
    QFETCH(QString, file);
    QFETCH(int, sourceIsTag);

    ScriptedUi ui;
    CImportDlg dlg;
    dlg.show();
    tagBox(dlg)->setPlainText(tag);
    // The file method comes first, so the file box is enabled when it is filled. The row's own
    // method is clicked after that, and the switch must not clear what the boxes hold.
    click(dlg, IDC_IMPORT_FILE);
    fileBox(dlg)->setText(file);
    click(dlg, method);
    click(dlg, IDOK);

    QVERIFY(ui.messages.isEmpty());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Tells the caller which entry to use. Both strings are handed back whichever method was
    // chosen, so a filled one alone says nothing about the choice.
    QCOMPARE(dlg.m_bSourceIsTag, sourceIsTag);
    QCOMPARE(dlg.m_strTag, tag);
    QCOMPARE(dlg.m_strFile, file);
}

void TestImportDlg::pasteInsertsPlainTextAtTheCaret()
{
    // The clipboard takes ownership in setMimeData(), so this is not deleted here. It offers HTML
    // beside the plain text, and the box must pick the plain text.
    auto *data = new QMimeData;
    data->setText(QStringLiteral("BGCOLOR=\"#FFFFFF\""));
    data->setHtml(QStringLiteral("<b>bold</b>"));
    QApplication::clipboard()->setMimeData(data);

    CImportDlg dlg;
    dlg.show();
    tagBox(dlg)->setPlainText(QStringLiteral("<BODY XX>"));
    QTextCursor cursor = tagBox(dlg)->textCursor();
    // Positions count the gaps between characters: in "<BODY XX>" the two X lie between 6 and 8.
    // Moving with KeepAnchor selects them, so the paste has to replace them and keep the ">"
    // behind.
    cursor.setPosition(6);
    cursor.setPosition(8, QTextCursor::KeepAnchor); // "XX" selected
    // textCursor() returns a copy, so the selection takes effect only once it is set back.
    tagBox(dlg)->setTextCursor(cursor);
    click(dlg, IDC_PASTE);
    QCOMPARE(tagBox(dlg)->toPlainText(), QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">"));
    QApplication::clipboard()->clear();
}

void TestImportDlg::aPasteLongerThanATagIsRefused_data()
{
    QTest::addColumn<qsizetype>("length"); // of the clipboard's text
    QTest::addColumn<bool>("shortcut"); // Ctrl+V in the box, else "<< Paste"
    QTest::addColumn<bool>("held");
    // Qt Test compares the type of a streamed value with that of its column, so the lengths have
    // to be exactly qsizetype, here and in the rows below.
    const auto most = qsizetype(TagEdit::kMaxLength);
    // The limit itself still fits; the next row is the first length to be refused.
    QTest::newRow("a tag as long as one can be, without a space") << most << false << true;
    QTest::newRow("one character more") << most + 1 << false << false;
    QTest::newRow("3 MiB") << qsizetype(3) * 1024 * 1024 << false << false;
    QTest::newRow("3 MiB with Ctrl+V") << qsizetype(3) * 1024 * 1024 << true << false;
    QTest::newRow("100 MB") << qsizetype(100'000'000) << false << false;
}

// The box takes what an import can take and no more: a longer paste leaves
// it as it was, a balloon says why, and the dialog goes on answering.
void TestImportDlg::aPasteLongerThanATagIsRefused()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, shortcut);
    QFETCH(bool, held);
    // One word, which a box breaking lines at spaces only lays out slowest;
    // the selection it replaces counts as gone.
    QString text(length, QLatin1Char('A'));
    // Five characters replace five, so the text keeps the length the row asks for.
    text.replace(0, 5, QStringLiteral("<BODY"));
    QApplication::clipboard()->setText(text);

    CImportDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    tagBox(dlg)->setPlainText(QStringLiteral("<BODY TEXT=\"#000000\">"));
    // The box holds 21 characters, all of them selected. A text of the full length fits only
    // because these are counted as gone; added to them it would be 21 too many.
    tagBox(dlg)->selectAll();
    tagBox(dlg)->setFocus();
    if (shortcut)
        QTest::keyClick(tagBox(dlg), Qt::Key_V, Qt::ControlModifier);
    else
        click(dlg, IDC_PASTE);
    // Both copies are released before the checks. At two bytes a character, the longest text takes
    // 200 MB by itself.
    QApplication::clipboard()->clear();
    text = QString();

    if (held) {
        // characterCount() includes the paragraph end that a document has even when empty, hence
        // the 1 taken off: a box holding "<BODY" counts 6.
        QCOMPARE(tagBox(dlg)->document()->characterCount() - 1, length);
        QVERIFY(tagBox(dlg)->toPlainText().startsWith(QLatin1String("<BODY")));
        QVERIFY(!QToolTip::isVisible());
    } else {
        QCOMPARE(tagBox(dlg)->toPlainText(), QStringLiteral("<BODY TEXT=\"#000000\">"));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), TagEdit::refusalText(length));
        // The balloon must give the length of the whole refused text, with the digits grouped as
        // the locale does it.
        QVERIFY(QToolTip::text().contains(QLocale().toString(qlonglong(length))));
    }
    // The box is drawn with what it holds, and Escape still closes the
    // dialog.
    tagBox(dlg)->repaint();
    QTest::keyClick(tagBox(dlg), Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QToolTip::hideText();
    // Carries out the deletions put off with deleteLater(), which otherwise wait for an event
    // loop; until then such a widget would still be found by cleanup().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestImportDlg::aFullBoxSaysHowMuchItRefused_data()
{
    QTest::addColumn<QString>("added"); // typed when it is one character, else pasted
    QTest::addColumn<QString>("balloon");
    const QString most = QLocale().toString(qulonglong(TagEdit::kMaxLength));
    // The balloon counts only what was added, so a full box that refuses one letter says 1 and not
    // the limit plus one. The sentences are written out here instead of taken from
    // TagEdit::refusalText(), so the wording is tested too, with its singular and plural.
    QTest::newRow("one character typed")
        << "x"
        << QStringLiteral("Not pasted: the text has 1 character, and a tag can have at most %1.")
               .arg(most);
    QTest::newRow("two characters pasted")
        << "xy"
        << QStringLiteral("Not pasted: the text has 2 characters, and a tag can have at most %1.")
               .arg(most);
}

// A box that holds the longest tag takes nothing more, and the balloon counts
// what it refused in words that fit the count.
void TestImportDlg::aFullBoxSaysHowMuchItRefused()
{
    QFETCH(QString, added);
    QFETCH(QString, balloon);
    CImportDlg dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // With spaces, which the box breaks lines at quickly.
    QString full = QStringLiteral("A ").repeated(qsizetype(TagEdit::kMaxLength) / 2);
    // Six characters replace six, so the length stays as it was. The repeated pair above reaches
    // the limit exactly only while kMaxLength is even, and the test needs the box to be full.
    full.replace(0, 6, QStringLiteral("<BODY "));
    tagBox(dlg)->setPlainText(full);
    // Moves the caret to the end without a selection, so nothing would make room for the added
    // text.
    tagBox(dlg)->moveCursor(QTextCursor::End);
    tagBox(dlg)->setFocus();
    // One character goes in as a key press and two through the clipboard, so both ways into a full
    // box are covered.
    if (added.size() == 1) {
        QTest::keyClick(tagBox(dlg), added.at(0).toLatin1());
    } else {
        QApplication::clipboard()->setText(added);
        QTest::keyClick(tagBox(dlg), Qt::Key_V, Qt::ControlModifier);
        QApplication::clipboard()->clear();
    }
    // The box must hold what it held: nothing added, and nothing cut off to make room.
    QCOMPARE(tagBox(dlg)->document()->characterCount() - 1, qsizetype(TagEdit::kMaxLength));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), balloon);
    QToolTip::hideText();
}

void TestImportDlg::browseFillsTheFileBox()
{
    ScriptedUi ui;
    // Handed out as the answer when "Browse..." asks for a file.
    ui.openAnswers = {QStringLiteral("/home/someone/pages/index.htm")};
    CImportDlg dlg;
    dlg.show();
    click(dlg, IDC_IMPORT_FILE);
    // The chosen path has to replace this name, not be added to it.
    fileBox(dlg)->setText(QStringLiteral("old.html"));
    click(dlg, IDC_BROWSE);

    QCOMPARE(fileBox(dlg)->text(), QStringLiteral("/home/someone/pages/index.htm"));
    QCOMPARE(ui.openRequests.size(), 1);
    const FileDialogRequest &r = ui.openRequests[0];
    QVERIFY(r.mustExist);
    // The chooser starts without a name, although the box already holds "old.html".
    QVERIFY(r.fileName.isEmpty());
    QCOMPARE(r.defaultSuffix, QStringLiteral("html"));
    QCOMPARE(r.fileTypes.size(), 2);
    QCOMPARE(r.fileTypes[0].label, QStringLiteral("HTML Files (*.html, *.htm)"));
    QCOMPARE(r.fileTypes[0].patterns, QStringList({"*.html", "*.htm"}));
    QCOMPARE(r.fileTypes[1].label, QStringLiteral("Text Files (*.txt)"));
    QCOMPARE(r.fileTypes[1].patterns, QStringList({"*.txt"}));
}

void TestImportDlg::browseCancelledLeavesTheFileBox()
{
    ScriptedUi ui; // no answer: the dialog is cancelled
    CImportDlg dlg;
    dlg.show();
    click(dlg, IDC_IMPORT_FILE);
    fileBox(dlg)->setText(QStringLiteral("old.html"));
    click(dlg, IDC_BROWSE);
    // Shows that the chooser was really asked for, so the unchanged box below is the result of
    // cancelling and not of a button that did nothing.
    QCOMPARE(ui.openRequests.size(), 1);
    QCOMPARE(fileBox(dlg)->text(), QStringLiteral("old.html"));
}

void TestImportDlg::enterInTheTagBoxPressesImport()
{
    ScriptedUi ui;
    CImportDlg dlg;
    dlg.show();
    tagBox(dlg)->setFocus();
    QTest::keyClicks(tagBox(dlg), QStringLiteral("<BODY>"));
    // A multi-line box takes Return as a line break by itself. Here the key has to press Import
    // instead, and the tag must come back without a break at its end.
    QTest::keyClick(tagBox(dlg), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_strTag, QStringLiteral("<BODY>"));
}

void TestImportDlg::ctrlEnterInTheTagBoxBreaksTheLine()
{
    ScriptedUi ui;
    CImportDlg dlg;
    dlg.show();
    QTest::keyClicks(tagBox(dlg), QStringLiteral("<BODY"));
    QTest::keyClick(tagBox(dlg), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(tagBox(dlg), QStringLiteral("TEXT=\"#000000\">"));
    // Had the key reached Import, the dialog would have closed with half a tag.
    QVERIFY(dlg.isVisible());
    QCOMPARE(tagBox(dlg)->toPlainText(), QStringLiteral("<BODY\nTEXT=\"#000000\">"));
}

void TestImportDlg::methodTextsAreNotCut()
{
    CImportDlg dlg;
    dlg.show();
    for (int id : {IDC_IMPORT_TAG, IDC_IMPORT_FILE}) {
        QWidget *w = dlg.GetDlgItem(id);
        // The size hint of a radio button covers its mark and its whole text, so a narrower
        // control would cut the text. The object's name in the message tells which of the two
        // failed.
        QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
    }
}

// A screen reader names each box, though no label stands before it.
void TestImportDlg::boxesHaveNames()
{
    CImportDlg dlg;
    dlg.show();
    // These names are set on the boxes themselves, and a change of wording in the dialog has to be
    // repeated here.
    const std::pair<QWidget *, QString> boxes[] = {
        {tagBox(dlg), QStringLiteral("<BODY> tag to import")},
        {fileBox(dlg), QStringLiteral("HTML file to import")},
    };
    for (const auto &[box, name] : boxes) {
        // The interface belongs to Qt's own cache and must not be deleted here. It is null if the
        // widget offers none, hence the check before its use.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(box);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Name), name);
    }
}

// Provides a full QApplication, which the widgets and the clipboard both need.
QTEST_MAIN(TestImportDlg)
#include "tst_import_dlg.moc"
