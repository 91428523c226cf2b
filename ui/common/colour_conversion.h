// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"

#include <QColor>

// A COLORREF (red in the low byte) as Qt's colour; bits 24 to 31 never show.
inline QColor toQColor(COLORREF colour)
{
    return QColor(redChannel(colour), greenChannel(colour), blueChannel(colour));
}

// Qt's colour, in any spec, as a COLORREF; the alpha channel is dropped.
inline COLORREF toColourRef(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return makeColour(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
        static_cast<std::uint8_t>(rgb.blue()));
}
