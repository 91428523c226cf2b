// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/focusable_part.h"

#include "ui/common/template_style.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

// Lays a child widget over a painted area of the window and shows tooltips for it in two ways. For
// the mouse, showToolTip() answers a help event at once with tipAt(); for the keyboard, focus or
// Ctrl+F1 starts a timer that ends in showFocusTip(). Losing the focus stops the timer and hides
// the tip.
FocusablePart::FocusablePart(const QRect &area, QWidget *window)
    : QWidget(window)
{
    setGeometry(area.adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);

    m_tipTimer.setSingleShot(true);
    connect(&m_tipTimer, &QTimer::timeout, this, [this] {
        if (hasFocus())
            showFocusTip();
    });
}

bool FocusablePart::showToolTip(const QHelpEvent *event)
{
    QRect area;
    const QString tip = tipAt(event->pos(), &area);
    if (tip.isEmpty())
        return false;
    // Leaving the area hides the tip; the next one is built anew.
    QToolTip::showText(event->globalPos(), tip, parentWidget(), area);
    return true;
}

void FocusablePart::updateWindowRect(const QRect &r)
{
    // With an area at (100, 50) and a margin of 3 the widget lies at (97, 47), so the window's
    // point (100, 50) becomes (3, 3) here.
    update(r.translated(-pos()));
}

void FocusablePart::translateToWindow(QPainter &painter) const
{
    painter.translate(-pos());
}

void FocusablePart::paintFocusFrame(QPainter &painter) const
{
    TemplateStyle::drawFocusFrame(&painter, rect(), palette(), 2);
}

void FocusablePart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showTipSoon();
}

void FocusablePart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_tipTimer.stop();
    QToolTip::hideText();
}

void FocusablePart::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so that it cannot spoil the exact comparison with Ctrl.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F1 && modifiers == Qt::ControlModifier) {
        showTipSoon();
        return;
    }
    QWidget::keyPressEvent(event); // Enter, Escape and the rest: the window's
}

void FocusablePart::showTipSoon()
{
    QToolTip::hideText();
    // Starting a timer that already runs begins the delay anew, so repeated requests show one tip.
    m_tipTimer.start(std::max(1, style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay)));
}

void FocusablePart::showFocusTip()
{
    QRect area;
    const QString text = focusTip(&area);
    if (text.isEmpty())
        return;
    QWidget *window = parentWidget();
    QToolTip::showText(window->mapToGlobal(area.bottomLeft()), text, this);
}
