// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"

#include "core/srgb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// The template with its one %1 replaced.
std::string withRatio(const std::string &text, const std::string &ratio)
{
    // A template without %1 comes back unchanged, and a second %1 would stay as written, since the
    // search stops at the first.
    std::string out = text;
    const std::size_t at = out.find("%1");
    if (at != std::string::npos)
        out.replace(at, 2, ratio);
    return out;
}

// The figure is cut to two decimals before formatRatio sees it, so a caller's formatter can't turn
// a failing 4.498 into 4.50. The default branch passes it through ShownContrastRatio() a second
// time, which leaves a two-decimal figure as it is.
std::string shownRatio(double ratio, double needed, const ContrastTexts &texts)
{
    const double shown = ShownContrastRatio(ratio, needed);
    return texts.formatRatio ? texts.formatRatio(shown) : FormatContrastRatio(shown, needed);
}

// Each %N of the template replaced by the Nth of values, in one pass, so
// that a value holding "%2" stays as it is.
std::string withValues(const std::string &text, std::initializer_list<std::string> values)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The last character has no follower; '\0' stands in for it, so a trailing '%' is copied
        // as plain text.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Characters below '1' wrap to a huge index, and the test on next in the condition below
        // rejects them.
        const auto n = static_cast<std::size_t>(next - '1');
        // A placeholder beyond the list, such as %3 with two values, is copied as it stands.
        if (text[i] == '%' && next >= '1' && n < values.size()) {
            out += *(values.begin() + n);
            // Steps over the digit; the loop's own increment then moves past the '%'.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string threshold(double value, const ContrastTexts &texts)
{
    return texts.formatThreshold ? texts.formatThreshold(value) : FormatContrastThreshold(value);
}

// The thresholds are passed in the order the template numbers them: largeTextOnly takes the missed
// 4.5 as %1 and the reached 3 as %2. Fails leaves the switch and uses the return at the end.
std::string verdictLine(double ratio, const ContrastTexts &texts)
{
    switch (ContrastLevelOf(ratio)) {
    case ContrastLevel::AAA:
        return withValues(texts.passesAAA, {threshold(kContrastAAA, texts)});
    case ContrastLevel::AA:
        return withValues(texts.passesAA, {threshold(kContrastAA, texts)});
    case ContrastLevel::AALargeText:
        return withValues(texts.largeTextOnly,
            {threshold(kContrastAA, texts), threshold(kContrastAALargeText, texts)});
    case ContrastLevel::Fails:
        break;
    }
    return withValues(texts.fails, {threshold(kContrastAALargeText, texts)});
}

// "8.59 to 1": a speech synthesiser reads "8.59:1" as a time of day.
std::string spokenRatio(double ratio, double needed, const ContrastTexts &texts)
{
    // Rounded here for the same reason as in shownRatio(): formatFigure gets the figure to be
    // written, not the raw ratio.
    const double shown = ShownContrastRatio(ratio, needed);
    std::string figure;
    if (texts.formatFigure) {
        figure = texts.formatFigure(shown);
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", shown);
        figure = text;
    }
    return withValues(texts.spokenRatio, {figure});
}

// The level names AAA and AA are fixed here and not part of ContrastTexts, so translateAll() does
// not reach them.
std::string spokenVerdict(double ratio, const ContrastTexts &texts)
{
    switch (ContrastLevelOf(ratio)) {
    case ContrastLevel::AAA:
        return "AAA";
    case ContrastLevel::AA:
        return "AA";
    case ContrastLevel::AALargeText:
        return texts.spokenLargeTextOnly;
    case ContrastLevel::Fails:
        break;
    }
    return texts.spokenTooLow;
}

} // namespace

double RelativeLuminance(COLORREF colour)
{
    return RelativeLuminance(ToLinearRgb(colour));
}

double RelativeLuminance(const LinearRgb &c)
{
    // The weights add up to 1, so three channels at 1 give 1, while full green alone gives 0.7152.
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    return ContrastRatioOfLuminances(RelativeLuminance(a), RelativeLuminance(b));
}

double ContrastRatioOfLuminances(double x, double y)
{
    // The 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21, and two
    // equal luminances give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

ContrastLevel ContrastLevelOf(double ratio)
{
    // Tested from the strictest level down, so the first match is the highest level reached: 4.5
    // gives AA, 4.499 only AALargeText.
    if (ratio >= kContrastAAA)
        return ContrastLevel::AAA;
    if (ratio >= kContrastAA)
        return ContrastLevel::AA;
    if (ratio >= kContrastAALargeText)
        return ContrastLevel::AALargeText;
    return ContrastLevel::Fails;
}

double ShownContrastRatio(double ratio, double needed)
{
    // With needed at 4.5, a ratio of 4.498 becomes 449.8, is floored to 449 and shows as 4.49;
    // rounding would have shown 4.50.
    if (ratio < needed) {
        // A little slack below the next hundredth: 4.49 kept in binary may
        // lie a hair under 4.49, which is still 4.49.
        return std::floor(ratio * 100.0 + 1e-9) / 100.0;
    }
    return std::round(ratio * 100.0) / 100.0;
}

std::string FormatContrastThreshold(double threshold)
{
    char text[32];
    // %g drops trailing zeros, which gives "7:1" for 7.0 and "4.5:1" for 4.5.
    std::snprintf(text, sizeof text, "%g:1", threshold);
    return text;
}

std::string FormatContrastRatio(double ratio, double needed)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", ShownContrastRatio(ratio, needed));
    return text;
}

void ContrastTexts::translateAll(const std::function<std::string(const std::string &)> &translate)
{
    // Each text is overwritten in place, so a second call would translate the translations. A text
    // added to the struct has to be listed here too, or it stays in English.
    for (std::string *text : {&withBackground, &withPlainText, &passesAAA, &passesAA,
             &largeTextOnly, &fails, &linkNote, &spokenRatio, &spokenAgainstBackground,
             &spokenAgainstText, &spokenLargeTextOnly, &spokenTooLow, &spokenEnough})
        *text = translate(*text);
}

std::string FormatLineContrastTip(COLORREF line, COLORREF background, const ContrastTexts &texts)
{
    const double ratio = ContrastRatio(line, background);
    // The level is judged on the unrounded ratio; only the figure in the first line is rounded.
    return withRatio(texts.withBackground, shownRatio(ratio, kContrastAA, texts)) + '\n'
        + verdictLine(ratio, texts);
}

std::string FormatLinkContrastTip(
    COLORREF link, COLORREF background, COLORREF plainText, const ContrastTexts &texts)
{
    // Builds on the line tip and adds the contrast with the plain text and the note below it. That
    // second figure is rounded against the link threshold of 3, so 2.996 shows as 2.99.
    return FormatLineContrastTip(link, background, texts) + '\n'
        + withRatio(texts.withPlainText,
            shownRatio(ContrastRatio(link, plainText), kLinkFromTextContrast, texts))
        + '\n' + withValues(texts.linkNote, {threshold(kLinkFromTextContrast, texts)});
}

std::string FormatLineContrastSpeech(COLORREF line, COLORREF background, const ContrastTexts &texts)
{
    const double ratio = ContrastRatio(line, background);
    return withValues(texts.spokenAgainstBackground,
        {spokenRatio(ratio, kContrastAA, texts), spokenVerdict(ratio, texts)});
}

std::string FormatLinkContrastSpeech(
    COLORREF link, COLORREF background, COLORREF plainText, const ContrastTexts &texts)
{
    // The same threshold picks the rounding and the word, so a ratio of 2.996 is spoken as 2.99
    // and "too low".
    const double ratio = ContrastRatio(link, plainText);
    return FormatLineContrastSpeech(link, background, texts) + "; "
        + withValues(texts.spokenAgainstText,
            {spokenRatio(ratio, kLinkFromTextContrast, texts),
                ratio >= kLinkFromTextContrast ? texts.spokenEnough : texts.spokenTooLow});
}

std::string FormatSwatchTip(COLORREF colour)
{
    // The longest text, "#RRGGBB", a line break and "rgb(255, 255, 255)", takes 26 characters and
    // the closing zero.
    char text[48];
    std::snprintf(text, sizeof text, "#%s\nrgb(%d, %d, %d)", FormatColourValue(colour).c_str(),
        redChannel(colour), greenChannel(colour), blueChannel(colour));
    return text;
}
