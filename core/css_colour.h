// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours written as CSS writes them, in the sRGB forms: "#1a2b3c", "#abc",
// six bare hexadecimal digits, rgb()/rgba() and hsl()/hsla() in the comma and
// the space syntax, and the 148 named colours. Only opaque colours are
// accepted: this program's colours have no alpha.

#include "core/colour.h"

#include <optional>
#include <string>
#include <string_view>

// The colour that text names, letter case aside, with blanks around it and
// one trailing ';' ignored. Channels outside their range are clamped and
// fractions rounded to the nearest whole channel, as CSS does. A colour that
// is not opaque, and anything that is no colour, gives nothing.
std::optional<COLORREF> ParseCssColour(std::string_view text);

// Whether text is a colour that ParseCssColour() refuses only for its
// transparency: "#1a2b3c80", "rgb(0 0 0 / 50%)", "transparent".
bool IsTranslucentCssColour(std::string_view text);

// A colour of a style sheet, which may let what is behind it show through:
// alpha from 0 (transparent) to 1 (opaque).
struct CssColourWithAlpha
{
    COLORREF colour = 0;
    double alpha = 1;
};

// The forms ParseCssColour() reads, translucent ones and "transparent" too,
// but never bare digits without '#', which only a page's oldest mode reads.
std::optional<CssColourWithAlpha> ParseCssColourWithAlpha(std::string_view text);

// "#CCCCCC": upper-case digits, red first.
std::string FormatCssHex(COLORREF colour);
// "rgb(204, 204, 204)".
std::string FormatCssRgb(COLORREF colour);
// "hsl(0, 0%, 80%)": the hue in degrees and the two percentages as whole
// numbers, so it reads back to a colour near this one, not always to it.
std::string FormatCssHsl(COLORREF colour);
