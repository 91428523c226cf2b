// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/palette_outline.h"

#include "core/outline_colour.h"
#include "ui/common/colour_conversion.h"

// Passes both palette colours to OutlineColour as COLORREFs, which drops their alpha, and converts
// the result back.
QColor paletteOutlineColour(const QPalette &palette)
{
    return toQColor(OutlineColour(toColourRef(palette.color(QPalette::Window)),
        toColourRef(palette.color(QPalette::WindowText))));
}
