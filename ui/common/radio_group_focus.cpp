// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/radio_group_focus.h"

#include <QAbstractButton>
#include <QKeyEvent>

RadioGroupFocus::RadioGroupFocus(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent)
{
    QAbstractButton *previous = nullptr;
    for (QAbstractButton *button : buttons) {
        m_buttons.append(button);
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
        button->installEventFilter(this);
        connect(button, &QAbstractButton::toggled, this, &RadioGroupFocus::syncTabStop);
    }
    syncTabStop();
}

// Only the checked button takes the focus from Tab; all of them take it from
// the mouse and the arrow keys. With none checked the first one is the stop.
void RadioGroupFocus::syncTabStop()
{
    QAbstractButton *stop = nullptr;
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        if (button && button->isChecked())
            stop = button;
    }
    if (!stop && !m_buttons.isEmpty())
        stop = m_buttons.first();
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        if (button)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioGroupFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (button && event->type() == QEvent::FocusOut)
        syncTabStop();
    if (button && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step(button, -1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step(button, +1);
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The next button that can take the focus, going round at the ends; hidden
// and disabled buttons are passed over.
void RadioGroupFocus::step(QAbstractButton *from, int direction)
{
    const auto count = m_buttons.size();
    const auto start = m_buttons.indexOf(from);
    if (start < 0)
        return;
    for (qsizetype n = 1; n < count; ++n) {
        QAbstractButton *next = m_buttons.at((start + direction * n + count * n) % count);
        if (!next || !next->isVisible() || !next->isEnabled())
            continue;
        next->setFocus(direction < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        if (!next->isChecked())
            next->click();
        return;
    }
}
