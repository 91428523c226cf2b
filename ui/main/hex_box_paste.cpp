// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/hex_box_paste.h"

#include "core/colour.h"
#include "model/colour_editor.h"
#include "ui/main/colour_paste.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include <algorithm>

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
    return paste(box);
}

// The box's own menu, whose "Undo" and "Redo" are the window's and whose
// "Paste" goes the way of Ctrl+V.
void HexBoxPaste::showMenu(QLineEdit *box, const QPoint &globalPos)
{
    QMenu *menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's entries are known by the keys they show: "&Paste\tCtrl+V" in
    // English. A read-only box (web-safe mode) has none of the three: they
    // come first, in Qt's words, since its keys work there too.
    const QList<QAction *> entries = menu->actions();
    QAction *first = entries.value(0);
    const bool added = box->isReadOnly();
    const auto entry = [&](QKeySequence::StandardKey standard, const char *qtText) -> QAction * {
        const QString key
            = QLatin1Char('\t') + QKeySequence(standard).toString(QKeySequence::NativeText);
        const auto found = std::find_if(entries.cbegin(), entries.cend(),
            [&key](const QAction *action) { return action->text().endsWith(key); });
        if (found != entries.cend()) {
            disconnect(*found, &QAction::triggered, nullptr, nullptr);
            return *found;
        }
        if (!added)
            return nullptr;
        auto *action = new QAction(QCoreApplication::translate("QLineEdit", qtText) + key, menu);
        menu->insertAction(first, action);
        return action;
    };
    const QUndoStack &history = m_state.history();
    if (QAction *undo = entry(QKeySequence::Undo, "&Undo")) {
        undo->setEnabled(history.canUndo());
        connect(undo, &QAction::triggered, &m_state, &ColourEditor::undo);
    }
    if (QAction *redo = entry(QKeySequence::Redo, "&Redo")) {
        redo->setEnabled(history.canRedo());
        connect(redo, &QAction::triggered, &m_state, &ColourEditor::redo);
    }
    if (QAction *paste = entry(QKeySequence::Paste, "&Paste")) {
        connect(paste, &QAction::triggered, box, [this, box] {
            if (!this->paste(box))
                box->paste();
        });
    }
    if (added && first)
        menu->insertSeparator(first);
    menu->popup(globalPos);
}

bool HexBoxPaste::paste(QLineEdit *box)
{
    const QString text = QGuiApplication::clipboard()->text();
    std::uint8_t digits = 0;
    if (ParseHexChannel(text.trimmed().toStdString(), digits)) {
        // A read-only box (web-safe mode) pastes nothing itself: the digits
        // go in as the window's text, which snaps them.
        if (!box->isReadOnly())
            return false;
        box->setText(text.trimmed());
        return true;
    }
    m_paste.takeColour(text, box);
    return true;
}
