// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"

#include <QObject>
#include <QString>

#include <array>

class CPickerDlg;
class PaintedPart;

// What a screen reader meets in the main window, beyond what Qt gives every
// control: the channel bars named "Red", "Green" and "Blue" with the channel
// (0..255, the top of the bar being 255) as their value, which can also be
// set; names for the hex boxes; the swatch as an image named after the
// current colour, and the preview with one child per line, each named by its
// text and described by its tooltip. The swatch and the preview are
// PaintedPart stand-ins over what the window paints; their interfaces, and
// the bars', come from a factory installed with QAccessible::installFactory.
class PickerAccessibility : public QObject
{
    Q_OBJECT

public:
    // Made once the window's controls exist (OnInitDialog); owned by it.
    explicit PickerAccessibility(CPickerDlg *window);

    // After every refresh: tells screen readers of a new swatch name and new
    // line descriptions. The bars report their own moves.
    void colourShown();

    // "Current colour #RRGGBB"
    static QString swatchName(COLORREF colour);
    // The text of a preview line: what CPickerDlg::paintEvent() draws and a
    // screen reader hears.
    static QString lineText(ColourElement element);

private:
    CPickerDlg *m_window;
    PaintedPart *m_swatch;
    PaintedPart *m_preview;
    QString m_swatchShown;
    std::array<QString, kColourElementCount> m_tipsShown;
};
