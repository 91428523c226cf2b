// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/window_keys.h"

#include "model/colour_editor.h"
#include "ui/main/colour_paste.h"
#include "ui/main/screen_pick.h"

#include <QKeyEvent>
#include <QWidget>

// Catches key presses through an event filter on the window and on the widgets found below it, at
// any depth, during construction; widgets added later are not covered. Returning true ends the
// event, so the focused control never sees the key, and returning false lets it through.
WindowKeys::WindowKeys(QWidget *window, ColourEditor &state, ColourPaste &paste, ScreenPick &pick,
    const QList<QWidget *> &ownPaste)
    : QObject(window)
    , m_state(state)
    , m_paste(paste)
    , m_pick(pick)
    , m_ownPaste(ownPaste)
{
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Other flags, such as the keypad's, are dropped so that the exact comparisons hold.
    // Ctrl+Alt+Z matches neither combination and passes through.
    const Qt::KeyboardModifiers mods = key->modifiers()
        & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);

    if (key->key() == Qt::Key_Z && ctrl) {
        m_state.undo();
        return true;
    }
    if ((key->key() == Qt::Key_Z && ctrlShift) || (key->key() == Qt::Key_Y && ctrl)) {
        m_state.redo();
        return true;
    }
    if (key->key() == Qt::Key_V && ctrl) {
        // Returning false here leaves the paste to the control itself.
        if (m_ownPaste.contains(watched))
            return false;
        m_paste.paste();
        return true;
    }
    if (key->key() == Qt::Key_P && ctrlShift) {
        m_pick.start();
        return true;
    }
    return false;
}
