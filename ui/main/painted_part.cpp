// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/painted_part.h"

#include "ui/common/template_style.h"
#include "ui/main/picker_dlg.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

// Lays transparent child widgets over areas that another widget paints, and gives them keyboard
// focus, a focus frame and tooltips. Focus changes, arrow keys and Ctrl+F1 end in showTipSoon,
// whose single-shot timer later calls showTip, and the text comes from the window through tip. A
// preview keeps its lines in m_lines and its place among them in m_current; painting, tooltip and
// accessibility event all go through currentLine, so the lines need no focus of their own.
PaintedPart::PaintedPart(
    CPickerDlg *window, Kind kind, const QRect &area, QWidget *parent, ColourElement element)
    : QWidget(parent)
    , m_window(window)
    , m_kind(kind)
    , m_element(element)
{
    // The frame lies outside the painted area: with a margin of 3, an area of 100 by 20 gives a
    // widget of 106 by 26. A line gets no margin, as the preview draws the frame on the line's own
    // geometry.
    const int margin = kind == Kind::Line ? 0 : kFocusMargin;
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only Tab reaches a part; a click stays the window's (the swatch's
    // double-click, the About box's right button).
    setFocusPolicy(kind == Kind::Line ? Qt::NoFocus : Qt::TabFocus);

    m_tipTimer.setSingleShot(true);
    connect(&m_tipTimer, &QTimer::timeout, this, [this] {
        if (hasFocus())
            showTip();
    });
}

// Null for the other kinds and for a preview without lines, so callers need not test the kind. The
// index stays in range because lines are only ever appended and keyPressEvent wraps it.
PaintedPart *PaintedPart::currentLine() const
{
    if (m_kind != Kind::Preview || m_lines.isEmpty())
        return nullptr;
    return m_lines.at(m_current);
}

QString PaintedPart::tip() const
{
    switch (m_kind) {
    case Kind::Swatch:
        return m_window->swatchTip();
    case Kind::Line:
        return m_window->lineTip(m_element);
    case Kind::Preview:
        break;
    }
    const PaintedPart *line = currentLine();
    return line ? line->tip() : QString();
}

// Nothing while unfocused: the window's own painting shows through.
void PaintedPart::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    TemplateStyle::drawFocusFrame(&painter, rect(), palette(), 2);
    // Lines are children of the preview, so their geometry is already in this painter's
    // coordinates. drawRect with a thin pen reaches one pixel past the width and height, hence the
    // shorter right and bottom edges.
    if (const PaintedPart *line = currentLine()) {
        // Black and white in turn, so that the frame shows on any background
        // colour of the preview.
        const QRect r = line->geometry().adjusted(0, 0, -1, -1);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(r);
        QPen dots(Qt::white, 0, Qt::CustomDashLine);
        dots.setDashPattern({1, 1});
        painter.setPen(dots);
        painter.drawRect(r);
    }
}

void PaintedPart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_kind == Kind::Preview)
        lineReached();
    else
        showTipSoon();
}

void PaintedPart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_tipTimer.stop();
    QToolTip::hideText();
}

void PaintedPart::keyPressEvent(QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F1 && modifiers == Qt::ControlModifier) {
        showTipSoon();
        return;
    }
    if (m_kind == Kind::Preview && modifiers == Qt::NoModifier && !m_lines.isEmpty()) {
        const auto count = static_cast<int>(m_lines.size());
        int step = 0;
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Right)
            step = 1;
        else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Left)
            step = count - 1;
        if (step != 0) {
            // A step back is count - 1 forward, which keeps the sum from going negative: with 4
            // lines, Up from 0 gives (0 + 3) % 4 = 3, and Down from 3 gives 0.
            m_current = (m_current + step) % count;
            update();
            lineReached();
            return;
        }
    }
    QWidget::keyPressEvent(event); // Enter, Escape and the rest: the window's
}

// A screen reader hears the line as the focused object.
void PaintedPart::lineReached()
{
    if (PaintedPart *line = currentLine()) {
        QAccessibleEvent focus(line, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    showTipSoon();
}

void PaintedPart::showTipSoon()
{
    QToolTip::hideText();
    // A restart replaces the pending request, so quick arrow presses give one tooltip, for the
    // line reached last.
    m_tipTimer.start(std::max(1, style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay)));
}

void PaintedPart::showTip()
{
    const QString text = tip();
    if (text.isEmpty())
        return;
    const PaintedPart *line = currentLine();
    const QRect area = line ? line->geometry() : rect();
    QToolTip::showText(mapToGlobal(area.bottomLeft()), text, this);
}
