// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour of the outlines that the main window draws straight on its own
// background, around the swatch and the preview.

#include "core/colour.h"

// Black while black stands out against the window, that is at a contrast of
// 3:1 or more (what a graphical object needs); on a window too dark for that,
// the window's text colour, which the theme made to stand out against it.
COLORREF OutlineColour(COLORREF window, COLORREF windowText);

// The least contrast with the window at which black is kept.
inline constexpr double kOutlineMinimumContrast = 3.0;
