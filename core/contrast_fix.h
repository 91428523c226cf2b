// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colour nearest to a given one that reaches a WCAG contrast ratio
// against another colour: "Raise contrast to 4.5:1 (AA)" and "to 7:1 (AAA)".

#include "core/colour.h"
#include "core/contrast.h"

enum class ContrastFixResult {
    Raised, // a new colour was found
    AlreadyReached, // the colour reaches the target as it is
    Unreachable, // no colour reaches it against this one: neither black nor white does
};

struct ContrastFix
{
    ContrastFixResult result = ContrastFixResult::AlreadyReached;
    COLORREF colour = 0; // the new colour when Raised, otherwise the one given
};

// What RaiseContrast() answers, without the search. Black and white are
// web-safe colours, so the answer is the same in web-safe mode.
ContrastFixResult ContrastFixNeeded(COLORREF colour, COLORREF against, double target);

// The colour nearest to `colour` (Euclidean distance in OKLab) whose contrast
// with `against` is at least `target`, compared unrounded. It keeps the
// OKLCH hue of `colour` and moves its lightness, lowering the chroma only as
// far as sRGB needs at the new lightness; of the two ways, darker and
// lighter, the nearer wins. The colour is the 8-bit one, and it is that one
// that reaches the target. With webSafe, the nearest of the 216 web-safe
// colours that reaches it.
ContrastFix RaiseContrast(COLORREF colour, COLORREF against, double target, bool webSafe);
