// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/right_button_rule.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Matched by base class, so subclasses count too: a check box passes as a button, a scroll bar as
// a slider, a text box as a scroll area.
bool keepsRightRelease(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

} // namespace

RightButtonRule::RightButtonRule(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // The search is recursive but finds only the widgets that exist now; a control created later
    // gets no filter.
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool RightButtonRule::opensAbout(QPoint pos) const
{
    if (!m_window->rect().contains(pos))
        return false;
    // childAt() gives the innermost widget, so its parents are asked as well; over the bare
    // surface it gives null and the loop is skipped.
    for (const QWidget *w = m_window->childAt(pos); w && w != m_window; w = w->parentWidget()) {
        if (keepsRightRelease(w))
            return false;
    }
    return true;
}

bool RightButtonRule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton || !watched->isWidgetType())
        return false;
    const QPoint pos = m_window->mapFromGlobal(mouse->globalPosition().toPoint());
    mouse->accept();
    if (opensAbout(pos))
        emit aboutRequested();
    return true;
}
