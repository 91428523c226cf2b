// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/outline_colour.h"

#include "core/contrast.h"

// Keeps black for outlines down to and including the minimum contrast, then switches to
// windowText.
COLORREF OutlineColour(COLORREF window, COLORREF windowText)
{
    constexpr COLORREF kBlack = makeColour(0, 0, 0);
    return ContrastRatio(window, kBlack) >= kOutlineMinimumContrast ? kBlack : windowText;
}
