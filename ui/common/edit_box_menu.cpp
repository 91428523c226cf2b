// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/edit_box_menu.h"

#include "ui/common/clipboard_reader.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyleHints>
#include <QTextCursor>

namespace {

// The entries' texts are Qt's own, in Qt's contexts, so that they read as in
// every other program's boxes and come translated with Qt.
struct Entry
{
    // The untranslated text. QT_TRANSLATE_NOOP only marks it for the translation tools; the lookup
    // happens in add(), in the context the caller passes.
    const char *text;
    QKeySequence::StandardKey key; // QKeySequence::UnknownKey: none shown
    const char *icon;
};
constexpr Entry kUndo {QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), QKeySequence::Undo, "edit-undo"};
constexpr Entry kRedo {QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QKeySequence::Redo, "edit-redo"};
constexpr Entry kCut {QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), QKeySequence::Cut, "edit-cut"};
constexpr Entry kCopy {QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QKeySequence::Copy, "edit-copy"};
constexpr Entry kPaste {
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QKeySequence::Paste, "edit-paste"};
constexpr Entry kDelete {
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"), QKeySequence::UnknownKey, "edit-delete"};
constexpr Entry kSelectAll {
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"), QKeySequence::SelectAll, "edit-select-all"};

// Appends one entry and returns its action, for the caller to connect. The shortcut is only text
// after a tab, as in "&Copy", tab, "Ctrl+C", which the menu draws in its shortcut column: no live
// shortcut is registered that could compete with the box's own key handling.
QAction *add(QMenu *menu, const char *context, const Entry &entry, bool enabled)
{
    QString text = QCoreApplication::translate(context, entry.text);
    if (entry.key != QKeySequence::UnknownKey
        && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        && QGuiApplication::styleHints()->showShortcutsInContextMenus())
        text += QLatin1Char('\t') + QKeySequence(entry.key).toString(QKeySequence::NativeText);
    QAction *action = menu->addAction(text);
    // Where the icon theme lacks the name, the icon is null and the entry shows its text alone.
    action->setIcon(QIcon::fromTheme(QLatin1String(entry.icon)));
    action->setEnabled(enabled);
    return action;
}

} // namespace

// The box is both parent and watched object, so the filter lives exactly as long as the box and
// nobody else has to delete it.
EditBoxMenu::EditBoxMenu(QLineEdit *box)
    : QObject(box)
    , m_box(box)
{
    box->installEventFilter(this);
}

void EditBoxMenu::install(QLineEdit *box)
{
    new EditBoxMenu(box);
}

// Takes over the two ways to paste that would otherwise reach Qt's own read of the clipboard: the
// context menu and the paste key. Returning true keeps the event from the box, which would else
// open its own menu or paste a second time. A read-only box gets its paste key unhandled.
bool EditBoxMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        QMenu *menu = create(m_box, [box = m_box] { paste(box); });
        // popup() returns at once, so the menu must outlive this call; it deletes itself on
        // closing.
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress && !m_box->isReadOnly()
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        paste(m_box);
        return true;
    }
    return false;
}

// The enabled states are taken once, as the menu is built; only the paste entry follows later
// changes. A read-only box gets just Copy and Select All. What Paste does is left to the caller's
// function, which is dropped if the box goes first, the box being the connection's context.
QMenu *EditBoxMenu::create(QLineEdit *box, std::function<void()> paste)
{
    const char *context = "QLineEdit";
    auto *menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !box->isReadOnly();
    // A box that hides its text, such as a password's, must not give it to the clipboard, so Cut
    // and Copy stay disabled there even with a selection. Delete reveals nothing and asks for the
    // selection alone.
    const bool selected = box->hasSelectedText() && box->echoMode() == QLineEdit::Normal;
    if (editable) {
        connect(add(menu, context, kUndo, box->isUndoAvailable()), &QAction::triggered, box,
            &QLineEdit::undo);
        connect(add(menu, context, kRedo, box->isRedoAvailable()), &QAction::triggered, box,
            &QLineEdit::redo);
        menu->addSeparator();
        connect(add(menu, context, kCut, selected), &QAction::triggered, box, &QLineEdit::cut);
    }
    connect(add(menu, context, kCopy, selected), &QAction::triggered, box, &QLineEdit::copy);
    if (editable) {
        QAction *entry = add(menu, context, kPaste, true);
        enableForClipboard(entry);
        connect(entry, &QAction::triggered, box, std::move(paste));
        connect(add(menu, context, kDelete, box->hasSelectedText()), &QAction::triggered, box,
            &QLineEdit::del);
    }
    menu->addSeparator();
    // Disabled when there is nothing left to select: in an empty box, or with "abc" selected in a
    // box that holds "abc".
    connect(add(menu, context, kSelectAll,
                !box->text().isEmpty() && box->selectedText() != box->text()),
        &QAction::triggered, box, &QLineEdit::selectAll);
    return menu;
}

// The same menu for a box of several lines, with texts looked up in the context of Qt's text
// control. There is no hidden text to guard here, and Select All stays enabled even when
// everything is selected already.
QMenu *EditBoxMenu::create(QPlainTextEdit *box, std::function<void()> paste)
{
    const char *context = "QWidgetTextControl";
    auto *menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !box->isReadOnly();
    const bool selected = box->textCursor().hasSelection();
    if (editable) {
        connect(add(menu, context, kUndo, box->document()->isUndoAvailable()), &QAction::triggered,
            box, &QPlainTextEdit::undo);
        connect(add(menu, context, kRedo, box->document()->isRedoAvailable()), &QAction::triggered,
            box, &QPlainTextEdit::redo);
        menu->addSeparator();
        connect(add(menu, context, kCut, selected), &QAction::triggered, box, &QPlainTextEdit::cut);
    }
    connect(add(menu, context, kCopy, selected), &QAction::triggered, box, &QPlainTextEdit::copy);
    if (editable) {
        QAction *entry = add(menu, context, kPaste, true);
        enableForClipboard(entry);
        connect(entry, &QAction::triggered, box, std::move(paste));
        // textCursor() gives a copy, but removing its selection edits the shared document. It is
        // fetched when the entry is chosen, so it is the selection of that moment that goes.
        connect(add(menu, context, kDelete, selected), &QAction::triggered, box,
            [box] { box->textCursor().removeSelectedText(); });
    }
    menu->addSeparator();
    connect(add(menu, context, kSelectAll, !box->document()->isEmpty()), &QAction::triggered, box,
        &QPlainTextEdit::selectAll);
    return menu;
}

// Enabled first and corrected by the answer, which may come after the menu is on screen when
// another program owns the clipboard. The entry is the context of both the question and the
// connection, so neither reaches it once the menu is deleted. Each change of the clipboard asks
// again.
void EditBoxMenu::enableForClipboard(QAction *entry)
{
    const auto ask = [entry] {
        entry->setEnabled(true);
        ClipboardReader::mayHoldText(entry, [entry](bool text) { entry->setEnabled(text); });
    };
    ask();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, entry, ask);
}

void EditBoxMenu::paste(QLineEdit *box)
{
    if (box->isReadOnly())
        return;
    // read() may run an event loop while it waits, and the box can be destroyed in it; the guarded
    // pointer turns null then, and box must not be used after the read.
    QPointer<QLineEdit> at(box);
    const ClipboardReader::Reading reading = ClipboardReader::read();
    if (!at)
        return;
    // No answer is not the same as no text: the user is told, and the selection is kept.
    if (!reading.answered) {
        ClipboardReader::tellNoAnswer(at);
        return;
    }
    // Inserting replaces the selection even with an empty text: with "abc" selected and no text on
    // the clipboard, "abc" is deleted. With neither text nor selection there is nothing to do.
    if (!reading.text.isEmpty() || at->hasSelectedText())
        at->insert(reading.text);
}
