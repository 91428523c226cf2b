// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/template_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Where the title starts, from the box's left edge, and the gap left open in
// the frame on either side of it.
constexpr int kTitleIndent = 6;
constexpr int kTitleGap = 2;

// Yields null for an option of another type and for a checkable group box. Both callers then hand
// the call to the base style, so a checkable box keeps the base style's geometry and drawing
// together; changing only one of the two would set its frame against its title.
const QStyleOptionGroupBox *plainGroupBox(const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

} // namespace

TemplateStyle *TemplateStyle::instance()
{
    // The application deletes the style as its parent, and the QPointer then reads as null, so a
    // later call makes a new one instead of returning a dangling pointer. The QApplication must
    // exist at the first call, or the style gets no owner.
    static QPointer<TemplateStyle> style;
    if (!style) {
        style = new TemplateStyle;
        style->setParent(qApp);
    }
    return style;
}

QRect TemplateStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
    SubControl subControl, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const int lineHeight = box->fontMetrics.height();
    // With a line height of 16 the frame starts 8 px below the box's top while the title fills
    // pixels 0 to 15, so the line meets the title at its middle.
    const QRect frame = box->rect.adjusted(0, lineHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxLabel:
        // The empty rectangle is a signal to drawComplexControl(): cut no gap in the frame and
        // draw no text.
        if (box->text.isEmpty())
            return {};
        // A text 40 px wide gets a label of 44 px. drawComplexControl() centres the text in it,
        // which leaves 2 px open at each end.
        return QRect(box->rect.left() + kTitleIndent, box->rect.top(),
            box->fontMetrics.horizontalAdvance(box->text) + 2 * kTitleGap, lineHeight);
    case SC_GroupBoxContents:
        return box->rect.adjusted(2, lineHeight, -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void TemplateStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Two logical pixels: a bar is narrow, and its own border is one.
        if (control == CC_ScrollBar && (option->state & State_HasFocus))
            drawFocusFrame(painter, option->rect, option->palette, 2);
        return;
    }

    // Measured by the same function that answers layout queries, so the gap, the text and the
    // reported label rectangle cannot drift apart.
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        // An etched line; the base style's own frame may keep a margin of
        // its own above it.
        painter->save();
        // The label is cut out of the clip, so the line stops on either side of the title and
        // nothing has to be painted over it. Setting the clip replaces the painter's own, hence
        // the save and restore around it; left in place it would also swallow the title drawn
        // next.
        if (!label.isEmpty())
            painter->setClipRegion(QRegion(box->rect).subtracted(label));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
            box->palette, true, 1, 0);
        painter->restore();
    }
    if ((box->subControls & SC_GroupBoxLabel) && !label.isEmpty()) {
        drawItemText(painter, label, Qt::AlignCenter | Qt::TextHideMnemonic, box->palette,
            box->state & State_Enabled, box->text, QPalette::WindowText);
    }
}

void TemplateStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    // The base style paints first; the focus frame goes over its frame and would be hidden in the
    // other order.
    QProxyStyle::drawControl(element, option, painter, widget);
    // The frame of a multi-line box; its viewport covers all but the frame.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus)
        && qobject_cast<const QAbstractScrollArea *>(widget)) {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        // At least one pixel, so that a box with a line width of 0 still shows its focus.
        const int width = frame ? std::max(1, frame->lineWidth) : 1;
        drawFocusFrame(painter, option->rect, option->palette, width);
    }
}

void TemplateStyle::drawFocusFrame(
    QPainter *painter, const QRect &rect, const QPalette &palette, int width)
{
    // Taken from the active group whatever the state of the window, so the frame has one colour.
    const QColor colour = palette.color(QPalette::Active, QPalette::Highlight);
    // Held to half of each side so that opposite strips do not cross: a 10 x 3 rectangle with
    // width 2 gives min(2, 5, 1) = 1. A side of 1 px or less gives 0, and nothing is drawn.
    const int w = std::min({width, rect.width() / 2, rect.height() / 2});
    if (w <= 0)
        return;
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: for top 0, height 20
    // and w 2 it is 19, and the strip covers rows 18 and 19. The right edge works the same way.
    painter->fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter->fillRect(QRect(rect.left(), rect.top(), w, rect.height()), colour);
    painter->fillRect(QRect(rect.right() - w + 1, rect.top(), w, rect.height()), colour);
}

int TemplateStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int TemplateStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_ScrollBarSliderMin) {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        // The bar's thickness is its height when horizontal and its width when vertical: a
        // vertical bar of 17 x 60 px gets a thumb of at least 17 px. With neither an option nor a
        // widget to measure, the base style's value stands.
        const QRect area = bar ? bar->rect : widget ? widget->rect() : QRect();
        if (!area.isEmpty())
            return bar && bar->orientation == Qt::Horizontal ? area.height() : area.width();
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
