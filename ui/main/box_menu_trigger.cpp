// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/box_menu_trigger.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

BoxMenuTrigger::BoxMenuTrigger(QWidget *box, QWidget *mouseArea)
    : QObject(box)
    , m_box(box)
    , m_mouseArea(mouseArea)
{
    box->installEventFilter(this);
    if (mouseArea != box)
        mouseArea->installEventFilter(this);
}

bool BoxMenuTrigger::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // On the box itself (its frame) only the keyboard's event opens the
        // menu, as in any edit box; the mouse's goes on to the window.
        if (watched == m_box && m_box != m_mouseArea
            && menuEvent->reason() != QContextMenuEvent::Keyboard)
            return false;
        menuEvent->accept();
        showMenu(menuEvent->globalPos());
        return true;
    }

#ifndef Q_OS_WIN // Windows makes Shift+F10 a context-menu event itself
    if (event->type() == QEvent::KeyPress && watched == m_box) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            // Where the platform puts a keyboard menu: at the text cursor.
            const QPoint pos = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menuEvent(
                QContextMenuEvent::Keyboard, pos, m_box->mapToGlobal(pos), key->modifiers());
            QCoreApplication::sendEvent(m_box, &menuEvent);
            return true;
        }
    }
#endif
    return QObject::eventFilter(watched, event);
}
