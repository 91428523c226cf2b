// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"

#include <QColor>

// A COLORREF (red in the low byte) as Qt's colour; bits 24 to 31 never show.
inline QColor toQColor(COLORREF colour)
{
    return QColor(redChannel(colour), greenChannel(colour), blueChannel(colour));
}
