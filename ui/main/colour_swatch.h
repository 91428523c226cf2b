// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main/focusable_part.h"

class ColourEditor;

// The swatch of the current colour, inside "Colour Values". A screen reader
// meets it as an image named after the colour ("Current colour #C86432"),
// described by its tooltip.
class ColourSwatch : public FocusablePart
{
    Q_OBJECT

public:
    // The outline and the fill inside it, in the window's pixels; right and
    // bottom edges lie outside.
    static constexpr QRect kFrame {312, 33, 339 - 312, 130 - 33};
    static constexpr QRect kFill {313, 34, 339 - 313, 130 - 34};

    ColourSwatch(const ColourEditor &state, QWidget *window);

    // "#RRGGBB" and "rgb(r, g, b)" of the current colour.
    QString tip() const;
    // "Current colour #RRGGBB"
    QString accessibleNameText() const;

    // Repaints the swatch and tells screen readers of a new name.
    void showColour();

    QString tipAt(QPoint pos, QRect *area) const override;

protected:
    QString focusTip(QRect *area) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    const ColourEditor &m_state;
    QString m_nameShown;
};
