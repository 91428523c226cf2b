// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/hex_box_paste.h"

#include "core/colour.h"
#include "model/colour_editor.h"
#include "ui/common/clipboard_reader.h"
#include "ui/common/edit_box_menu.h"
#include "ui/main/colour_paste.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QUndoStack>

namespace {

// An entry of the box's menu by its text, which is Qt's own ("&Undo").
QAction *entryOf(QMenu *menu, const char *qtText)
{
    const QString text = QCoreApplication::translate("QLineEdit", qtText);
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
            return action;
    }
    return nullptr;
}

} // namespace

HexBoxPaste::HexBoxPaste(
    ColourEditor &state, ColourPaste &paste, const QList<QLineEdit *> &boxes, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_paste(paste)
    , m_boxes(boxes)
{
    for (QLineEdit *box : boxes)
        box->installEventFilter(this);
}

bool HexBoxPaste::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || !m_boxes.contains(box))
        return false;
    if (event->type() == QEvent::ContextMenu) {
        showMenu(box, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress
        || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return false;
    paste(box);
    return true;
}

// The box's own entries, whose "Undo" and "Redo" are the window's and whose
// "Paste" goes the way of Ctrl+V. A read-only box (web-safe mode) has none
// of the three: they come first, in Qt's words, since their keys work there
// too.
void HexBoxPaste::showMenu(QLineEdit *box, const QPoint &globalPos)
{
    QMenu *menu = EditBoxMenu::create(box, [this, box] { paste(box); });
    QAction *undo = entryOf(menu, "&Undo");
    QAction *redo = entryOf(menu, "&Redo");
    QAction *pasteEntry = entryOf(menu, "&Paste");
    if (!undo) {
        QAction *first = menu->actions().value(0);
        const auto add = [&](const char *qtText, QKeySequence::StandardKey key) {
            auto *action = new QAction(QCoreApplication::translate("QLineEdit", qtText)
                    + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText),
                menu);
            menu->insertAction(first, action);
            return action;
        };
        undo = add("&Undo", QKeySequence::Undo);
        redo = add("&Redo", QKeySequence::Redo);
        pasteEntry = add("&Paste", QKeySequence::Paste);
        connect(pasteEntry, &QAction::triggered, box, [this, box] { paste(box); });
        menu->insertSeparator(first);
    }
    const QUndoStack &history = m_state.history();
    for (QAction *entry : {undo, redo})
        disconnect(entry, &QAction::triggered, nullptr, nullptr);
    undo->setEnabled(history.canUndo());
    connect(undo, &QAction::triggered, &m_state, &ColourEditor::undo);
    redo->setEnabled(history.canRedo());
    connect(redo, &QAction::triggered, &m_state, &ColourEditor::redo);
    menu->popup(globalPos);
}

void HexBoxPaste::paste(QLineEdit *box)
{
    const QPointer<QLineEdit> at(box);
    const ClipboardReader::Reading reading = ClipboardReader::read();
    if (!at)
        return;
    if (!reading.answered) {
        ClipboardReader::tellNoAnswer(at);
        return;
    }
    std::uint8_t digits = 0;
    if (ParseHexChannel(reading.text.trimmed().toStdString(), digits)) {
        // The box's own paste, of the text already read; a read-only box
        // (web-safe mode) pastes nothing itself, so the digits go in as the
        // box's text, which the window snaps.
        if (at->isReadOnly())
            at->setText(reading.text.trimmed());
        else
            at->insert(reading.text);
        return;
    }
    m_paste.takeColour(reading.text, at);
}
