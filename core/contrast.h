// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Contrast figures of the WCAG 2 definition, for the preview's tooltips.

#include "core/colour.h"
#include "core/srgb.h"

#include <string>

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(COLORREF colour);
// The same of an unrounded colour in linear light, inside the gamut.
double RelativeLuminance(const LinearRgb &rgb);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21, whatever the order.
double ContrastRatio(COLORREF a, COLORREF b);
// The same of two relative luminances. Not an overload of ContrastRatio(),
// where two int literals would fit either.
double ContrastRatioOfLuminances(double x, double y);

// The least ratios normal text needs at levels AA and AAA.
inline constexpr double kContrastAA = 4.5;
inline constexpr double kContrastAAA = 7.0;

enum class ContrastLevel { Fails, AALargeText, AA, AAA };

// The level normal text reaches; "at least" is >= on the unrounded ratio.
ContrastLevel ContrastLevelOf(double ratio);

// "4.50:1"
std::string FormatContrastRatio(double ratio);

// The tooltip of a preview line: its contrast with the background and the
// verdict for normal text; for a link line (plainText given) also its
// contrast with the plain text.
std::string FormatLineContrastTip(COLORREF line, COLORREF background);
std::string FormatLinkContrastTip(COLORREF link, COLORREF background, COLORREF plainText);

// The same figures as a speech synthesiser reads them well: "8.59 to 1
// against the background, AAA" and for a link also "; 2.10 to 1 against the
// text, too low" (enough from 3:1, the least that tells a link by its colour
// alone).
inline constexpr double kLinkFromTextContrast = 3.0;
std::string FormatLineContrastSpeech(COLORREF line, COLORREF background);
std::string FormatLinkContrastSpeech(COLORREF link, COLORREF background, COLORREF plainText);

// The tooltip of the swatch: "#RRGGBB" and "rgb(r, g, b)" on two lines.
std::string FormatSwatchTip(COLORREF colour);
