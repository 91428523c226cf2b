// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Contrast figures of the WCAG 2 definition, for the preview's tooltips.

#include "core/colour.h"
#include "core/core_translate.h"
#include "core/srgb.h"

#include <functional>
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

// The least ratios normal text needs at levels AA and AAA, and large text
// at AA.
inline constexpr double kContrastAA = 4.5;
inline constexpr double kContrastAAA = 7.0;
inline constexpr double kContrastAALargeText = 3.0;

// "4.5:1", "7:1": a threshold as the texts write it.
std::string FormatContrastThreshold(double threshold);

enum class ContrastLevel { Fails, AALargeText, AA, AAA };

// The level normal text reaches; "at least" is >= on the unrounded ratio.
ContrastLevel ContrastLevelOf(double ratio);

// The ratio as it is written, to two decimals, beside the least ratio that
// a check needs: rounded when it passes, rounded down when it fails, so
// that a figure just under the threshold never shows as the threshold
// ("4.49:1, fails", never "4.50:1, fails").
double ShownContrastRatio(double ratio, double needed = kContrastAA);

// "4.50:1", of ShownContrastRatio().
std::string FormatContrastRatio(double ratio, double needed = kContrastAA);

// The texts of the preview's tooltips, English by default; the program may
// give them in the user's language, with %1 for the ratio, and the ratio in
// the form of the user's locale ("4,50:1").
struct ContrastTexts
{
    std::string withBackground
        = CORE_TRANSLATE_NOOP("Contrast", "Contrast with the background: %1");
    std::string withPlainText = CORE_TRANSLATE_NOOP("Contrast", "Contrast with the plain text: %1");
    // The thresholds (%1, %2) are written by formatThreshold, in the same
    // form as the ratios.
    std::string passesAAA
        = CORE_TRANSLATE_NOOP("Contrast", "Normal text: passes AAA (at least %1)");
    std::string passesAA = CORE_TRANSLATE_NOOP("Contrast", "Normal text: passes AA (at least %1)");
    std::string largeTextOnly = CORE_TRANSLATE_NOOP(
        "Contrast", "Normal text: fails (below %1)\nLarge text: passes AA (at least %2)");
    std::string fails
        = CORE_TRANSLATE_NOOP("Contrast", "Normal text: fails, also as large text (below %1)");
    std::string linkNote
        = CORE_TRANSLATE_NOOP("Contrast", "(links told apart by colour alone need at least %1)");
    // The same figures for a screen reader: %1 the figure ("8.59"), then the
    // spoken ratio (%1) with its verdict (%2).
    std::string spokenRatio = CORE_TRANSLATE_NOOP("Contrast", "%1 to 1");
    std::string spokenAgainstBackground
        = CORE_TRANSLATE_NOOP("Contrast", "%1 against the background, %2");
    std::string spokenAgainstText = CORE_TRANSLATE_NOOP("Contrast", "%1 against the text, %2");
    std::string spokenLargeTextOnly = CORE_TRANSLATE_NOOP("Contrast", "AA for large text only");
    std::string spokenTooLow = CORE_TRANSLATE_NOOP("Contrast", "too low");
    std::string spokenEnough = CORE_TRANSLATE_NOOP("Contrast", "enough");
    // "4.50:1" unless the program gives its own form; given the ratio as
    // it is to be written (ShownContrastRatio()).
    std::function<std::string(double)> formatRatio;
    // The spoken figure, "4.50" unless the program gives its own form.
    std::function<std::string(double)> formatFigure;
    // A threshold as written, "4.5:1" unless the program gives its own form.
    std::function<std::string(double)> formatThreshold;

    // Puts every text above through translate.
    void translateAll(const std::function<std::string(const std::string &)> &translate);
};

// The tooltip of a preview line: its contrast with the background and the
// verdict for normal text; for a link line (plainText given) also its
// contrast with the plain text.
std::string FormatLineContrastTip(
    COLORREF line, COLORREF background, const ContrastTexts &texts = ContrastTexts());
std::string FormatLinkContrastTip(COLORREF link, COLORREF background, COLORREF plainText,
    const ContrastTexts &texts = ContrastTexts());

// The same figures as a speech synthesiser reads them well: "8.59 to 1
// against the background, AAA" and for a link also "; 2.10 to 1 against the
// text, too low" (enough from 3:1, the least that tells a link by its colour
// alone).
inline constexpr double kLinkFromTextContrast = 3.0;
std::string FormatLineContrastSpeech(
    COLORREF line, COLORREF background, const ContrastTexts &texts = ContrastTexts());
std::string FormatLinkContrastSpeech(COLORREF link, COLORREF background, COLORREF plainText,
    const ContrastTexts &texts = ContrastTexts());

// The tooltip of the swatch: "#RRGGBB" and "rgb(r, g, b)" on two lines.
std::string FormatSwatchTip(COLORREF colour);
