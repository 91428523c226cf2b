// SPDX-License-Identifier: GPL-3.0-or-later
// The edit boxes' menu that does not wait for the clipboard: its entries are
// those of Qt's own menu, on and off alike, and each acts on the box.
#include "ui/common/edit_box_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Each entry as "text" or "text (off)", separators as "-".
QStringList entries(const QMenu *menu)
{
    // Keeps mnemonics and shortcuts in the text and adds the state, so that comparing two of these
    // lists compares wording, order, separators and on or off at once.
    QStringList result;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            result << QStringLiteral("-");
        else
            result << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return result;
}

// Looks an entry up by its plain name: "&Paste\tCtrl+V" is found as "Paste". Null when the menu
// has no such entry.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == text)
            return action;
    }
    return nullptr;
}

// A box of either kind, with text, the first selected characters selected.
class Box
{
public:
    // Creates exactly one of the two widgets, and the other methods choose by whether m_line is
    // set. The selection starts at 0, so selected is both its length and its end; 0 selects
    // nothing.
    Box(bool multiLine, bool readOnly, const QString &text, int selected)
    {
        if (multiLine) {
            m_text = std::make_unique<QPlainTextEdit>(text);
            m_text->setReadOnly(readOnly);
            QTextCursor cursor = m_text->textCursor();
            cursor.setPosition(0);
            // Moves the caret but leaves the anchor at 0, which makes the selection.
            cursor.setPosition(selected, QTextCursor::KeepAnchor);
            // textCursor() returned a copy, so without this line the selection would never reach
            // the box.
            m_text->setTextCursor(cursor);
        } else {
            m_line = std::make_unique<QLineEdit>(text);
            m_line->setReadOnly(readOnly);
            m_line->setSelection(0, selected);
        }
    }
    // Qt hands over the ownership of this menu, so the caller has to delete it; the test keeps it
    // in a unique_ptr.
    QMenu *qtMenu()
    {
        return m_line ? m_line->createStandardContextMenu() : m_text->createStandardContextMenu();
    }
    // The paste actions capture this, so the Box must outlive the menu. The tests declare the box
    // first, which destroys the menu before it.
    QMenu *menu()
    {
        return m_line
            ? EditBoxMenu::create(m_line.get(), [this] { EditBoxMenu::paste(m_line.get()); })
            : EditBoxMenu::create(m_text.get(), [this] { m_text->paste(); });
    }
    QString text() const { return m_line ? m_line->text() : m_text->toPlainText(); }
    // Real key events, so that typing replaces the selection and enters the undo history as it
    // would for a user.
    void type(const QString &text)
    {
        if (m_line)
            QTest::keyClicks(m_line.get(), text);
        else
            QTest::keyClicks(m_text.get(), text);
    }
    QString selected() const
    {
        return m_line ? m_line->selectedText() : m_text->textCursor().selectedText();
    }

private:
    // Set for a one-line box, null for a text box; m_text is the reverse.
    std::unique_ptr<QLineEdit> m_line;
    std::unique_ptr<QPlainTextEdit> m_text;
};

} // namespace

// Two views of the same menu: entriesAreQtsOwn() compares its look with the menu Qt builds for the
// same box, and entriesAct() triggers the entries and checks text, selection and clipboard. The
// last test keeps a menu open while the clipboard changes.
class TestEditBoxMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void entriesAreQtsOwn_data();
    void entriesAreQtsOwn();
    void entriesAct_data();
    void entriesAct();
    void pasteFollowsTheClipboard();
};

// The clipboard outlives a test, so it is emptied here to keep one row's text out of the next. The
// wait catches a box or menu that was left behind.
void TestEditBoxMenu::cleanup()
{
    QApplication::clipboard()->clear();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestEditBoxMenu::entriesAreQtsOwn_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    // An empty string stands for a cleared clipboard, not for an empty text put on it.
    QTest::addColumn<QString>("clipboard");
    // Every state is tried on both kinds of box. "#123456" has seven characters, so 3 selects part
    // of it and 7 all of it.
    for (const bool multiLine : {false, true}) {
        const char *kind = multiLine ? "text box" : "one-line box";
        QTest::addRow("%s, empty, empty clipboard", kind) << multiLine << false << "" << 0 << "";
        QTest::addRow("%s, text, nothing selected, text on the clipboard", kind)
            << multiLine << false << "#123456" << 0 << "x";
        QTest::addRow("%s, part selected", kind) << multiLine << false << "#123456" << 3 << "x";
        QTest::addRow("%s, all selected", kind) << multiLine << false << "#123456" << 7 << "";
        QTest::addRow("%s, read-only, part selected", kind)
            << multiLine << true << "#123456" << 3 << "x";
    }
}

// The clipboard is this process's here, so Qt's menu does not wait for it.
void TestEditBoxMenu::entriesAreQtsOwn()
{
    QFETCH(bool, multiLine);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    QFETCH(int, selected);
    QFETCH(QString, clipboard);
    // Clearing and setting an empty text are different: the second would still offer text on the
    // clipboard.
    if (clipboard.isEmpty())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboard);
    Box box(multiLine, readOnly, text, selected);
    // Both menus are built from the same box in the same state, with nothing changed in between,
    // so any difference lies in the menus.
    std::unique_ptr<QMenu> qt(box.qtMenu());
    std::unique_ptr<QMenu> ours(box.menu());
    QCOMPARE(entries(ours.get()), entries(qt.get()));
}

void TestEditBoxMenu::entriesAct_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text"); // after the entry
    QTest::addColumn<QString>("selected"); // after the entry
    QTest::addColumn<QString>("clipboard"); // after the entry
    // The box holds "#123456" with "#12" selected, the clipboard "ff".
    for (const bool multiLine : {false, true}) {
        const char *kind = multiLine ? "text box" : "one-line box";
        // Cut takes the three selected characters away and puts them on the clipboard: "#123456"
        // leaves "3456", and "ff" gives way to "#12".
        QTest::addRow("%s: Cut", kind) << multiLine << "Cut"
                                       << "3456"
                                       << ""
                                       << "#12";
        QTest::addRow("%s: Copy", kind) << multiLine << "Copy"
                                        << "#123456"
                                        << "#12"
                                        << "#12";
        // The pasted text replaces the selection: "ff" in place of "#12" gives "ff3456", with the
        // caret after it and nothing selected.
        QTest::addRow("%s: Paste", kind) << multiLine << "Paste"
                                         << "ff3456"
                                         << ""
                                         << "ff";
        // The same text as after Cut, but the clipboard must keep its "ff"; that column is what
        // tells the two apart.
        QTest::addRow("%s: Delete", kind) << multiLine << "Delete"
                                          << "3456"
                                          << ""
                                          << "ff";
        QTest::addRow("%s: Select All", kind) << multiLine << "Select All"
                                              << "#123456"
                                              << "#123456"
                                              << "ff";
        // As Qt's undo does: a one-line box selects again what the typing
        // replaced.
        QTest::addRow("%s: Undo", kind) << multiLine << "Undo"
                                        << "#123456" << (multiLine ? "" : "#12") << "ff";
    }
}

void TestEditBoxMenu::entriesAct()
{
    QFETCH(bool, multiLine);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    QApplication::clipboard()->setText(QStringLiteral("ff"));
    Box box(multiLine, false, QStringLiteral("#123456"), 3);
    // A new box has nothing to undo. Typing "x" over the selected "#12" gives "x3456", and one
    // Undo has to bring the whole "#123456" back.
    if (entry == QLatin1String("Undo")) {
        box.type(QStringLiteral("x"));
        QCOMPARE(box.text(), QStringLiteral("x3456"));
    }
    std::unique_ptr<QMenu> menu(box.menu());
    // The :: is needed because the local variable that QFETCH declares hides the function of the
    // same name.
    QAction *action = ::entry(menu.get(), entry);
    QVERIFY(action);
    // trigger() does nothing on a disabled action, so without this check a wrong state would show
    // up only as a puzzling text below.
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(box.text(), text);
    QCOMPARE(box.selected(), selected);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

// Known to hold no text, the clipboard turns Paste off; a text put on it
// while the menu is open turns it on.
void TestEditBoxMenu::pasteFollowsTheClipboard()
{
    // Emptied before the menu is built, so that Paste has to start out off.
    QApplication::clipboard()->clear();
    Box box(false, false, QStringLiteral("#123456"), 0);
    std::unique_ptr<QMenu> menu(box.menu());
    QAction *paste = entry(menu.get(), QStringLiteral("Paste"));
    QVERIFY(paste);
    QVERIFY(!paste->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("ff"));
    // No event loop runs between the two lines, so the menu has to react while setText() is still
    // running, to the clipboard's own change signal.
    QVERIFY(paste->isEnabled());
    QApplication::clipboard()->clear();
    // The way back: the open menu also has to notice that the text is gone.
    QVERIFY(!paste->isEnabled());
}

// A full QApplication is needed for the widgets, the menus and the clipboard.
QTEST_MAIN(TestEditBoxMenu)
#include "tst_edit_box_menu.moc"
