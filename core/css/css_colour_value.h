// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a colour value of a style sheet says, once custom properties are put
// in: a colour this program works out, currentcolor, a valid colour that it
// does not work out (and why), or no colour at all.

#include "core/colour.h"

#include <string_view>

enum class NotComputedReason {
    None,
    ColourSpace, // lab(), lch(), oklab(), oklch(), color(), hwb()
    Mix, // color-mix()
    Relative, // rgb(from ...) and the like
    LightDark, // light-dark()
    System, // Canvas, LinkText, -webkit-link...
};

enum class CssColourKind { Invalid, Colour, CurrentColour, NotComputed };

struct CssColourValue
{
    CssColourKind kind = CssColourKind::Invalid;
    COLORREF colour = 0;
    double alpha = 1;
    NotComputedReason reason = NotComputedReason::None;
};

// Reads a value's text, blanks around it allowed. With quirks, three or six
// bare hexadecimal digits are a colour too, as in a page without a doctype.
CssColourValue ClassifyCssColour(std::string_view text, bool quirks);

// The browser's system colours by their names, in either case.
bool IsCssSystemColourName(std::string_view name);
