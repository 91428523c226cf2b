// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hue, saturation and lightness of an sRGB colour, as CSS defines them: the
// one conversion that hsl() colours, their text form and the link tones use.

#include "core/colour.h"

struct Hsl
{
    double hue = 0; // in degrees, 0 <= hue < 360; 0 for a grey
    double saturation = 0; // 0..1
    double lightness = 0; // 0..1
};

Hsl ToHsl(COLORREF colour) noexcept;

// The colour by CSS's formula: the hue taken modulo 360 (anything not finite
// is 0), saturation and lightness clamped to 0..1, each channel rounded to
// the nearest byte.
COLORREF FromHsl(const Hsl &hsl) noexcept;
