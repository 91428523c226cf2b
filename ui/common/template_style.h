// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style with two changes that the templates' geometry
// relies on: a group box draws its frame through the middle of its title, so
// that the frame begins half a text line below the box's top as the
// templates expect, and a scroll bar's thumb is never shorter than the bar
// is wide, which leaves the thumb of a short bar room to travel.
// A third change is for the keyboard: a focused scroll bar and a focused
// multi-line box get a frame in the palette's highlight colour, which many
// base styles leave out; nothing changes while they lack the focus. And a
// menu given this style lets the keyboard reach its disabled entries, so
// that a screen reader reads why an entry is off.
// TemplateDialog gives it to the group boxes, scroll bars and multi-line
// boxes it makes.
class TemplateStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The one instance of the application, owned by it.
    static TemplateStyle *instance();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
        SubControl subControl, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override;

    // The focus frame: width logical pixels inside rect, in the highlight
    // colour of palette.
    static void drawFocusFrame(
        QPainter *painter, const QRect &rect, const QPalette &palette, int width);

private:
    TemplateStyle() = default;
};
