// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tone a link colour takes on a given background, so that link text
// stays readable on a dark one.

#include "core/colour.h"
#include "core/contrast.h"

// The least contrast normal text needs (WCAG 2, level AA).
inline constexpr double kReadableContrast = kContrastAA;

// True when the background is dark: white text stands out from it more than
// black text does.
bool IsDarkBackground(COLORREF background) noexcept;

// On a light background the colour itself, whatever its contrast. On a dark
// one the colour if it reaches kReadableContrast against the background,
// otherwise the least lighter tone of the same hue and saturation (HSL
// lightness raised in steps of 1 %) that does; white at the latest.
COLORREF LinkToneOn(COLORREF colour, COLORREF background) noexcept;
