// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/palette_outline.h"

#include "core/outline_colour.h"
#include "ui/common/colour_conversion.h"

namespace {

COLORREF toColourRef(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return makeColour(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
        static_cast<std::uint8_t>(rgb.blue()));
}

} // namespace

QColor paletteOutlineColour(const QPalette &palette)
{
    return toQColor(OutlineColour(toColourRef(palette.color(QPalette::Window)),
        toColourRef(palette.color(QPalette::WindowText))));
}
