// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/css_colour_value.h"

#include "core/ascii.h"
#include "core/css_colour.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Sorted for the binary search.
constexpr std::array<std::string_view, 46> kSystemColours {
    "-webkit-activelink",
    "-webkit-focus-ring-color",
    "-webkit-link",
    "-webkit-text",
    "accentcolor",
    "accentcolortext",
    "activeborder",
    "activecaption",
    "activetext",
    "appworkspace",
    "background",
    "buttonborder",
    "buttonface",
    "buttonhighlight",
    "buttonshadow",
    "buttontext",
    "canvas",
    "canvastext",
    "captiontext",
    "field",
    "fieldtext",
    "graytext",
    "highlight",
    "highlighttext",
    "inactiveborder",
    "inactivecaption",
    "inactivecaptiontext",
    "infobackground",
    "infotext",
    "linktext",
    "mark",
    "marktext",
    "menu",
    "menutext",
    "scrollbar",
    "selecteditem",
    "selecteditemtext",
    "threeddarkshadow",
    "threedface",
    "threedhighlight",
    "threedlightshadow",
    "threedshadow",
    "visitedtext",
    "window",
    "windowframe",
    "windowtext",
};

// Expects lower case: "A" to "F" fail here, so callers lower the text first.
bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Tracks the nesting depth and stops as soon as a ")" comes without its "(", so ")(" fails
// although its counts match.
bool balanced(std::string_view text)
{
    int depth = 0;
    for (char c : text) {
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

} // namespace

bool IsCssSystemColourName(std::string_view name)
{
    // The table holds lower-case names and the search compares bytes, so the name is lowered in a
    // copy first. A new table entry must be lower case and in sorted place, or the search can miss
    // names.
    std::string lower(name);
    ascii::makeLower(lower);
    return std::binary_search(kSystemColours.begin(), kSystemColours.end(), lower);
}

CssColourValue ClassifyCssColour(std::string_view text, bool quirks)
{
    CssColourValue value;
    text = ascii::trimmed(text);
    // Empty or overlong text leaves with the value as constructed, before anything is copied.
    if (text.empty() || text.size() > 4096)
        return value;
    std::string lower(text);
    ascii::makeLower(lower);

    if (lower == "currentcolor") {
        value.kind = CssColourKind::CurrentColour;
        return value;
    }
    if (IsCssSystemColourName(lower)) {
        value.kind = CssColourKind::NotComputed;
        value.reason = NotComputedReason::System;
        return value;
    }
    if (const std::size_t open = lower.find('(');
        open != std::string::npos && lower.back() == ')' && balanced(lower)) {
        const std::string_view name = std::string_view(lower).substr(0, open);
        // For "lab(50% 40 20)", open is 3 and the size 14, so 9 characters from index 4 are taken:
        // "50% 40 20". The length can't wrap below zero, as the last character is a ")" and so
        // stands after open.
        const std::string_view inside
            = ascii::trimmed(std::string_view(lower).substr(open + 1, lower.size() - open - 2));
        // Empty parentheses, as in "lab()", make the value Invalid instead of NotComputed; the
        // reason is set either way.
        const auto notComputed = [&](NotComputedReason reason) {
            value.kind = inside.empty() ? CssColourKind::Invalid : CssColourKind::NotComputed;
            value.reason = reason;
            return value;
        };
        // Tested before the function names, so "lab(from red l a b)" is reported as Relative and
        // not as ColourSpace.
        if (inside.starts_with("from ") || inside.starts_with("from\t"))
            return notComputed(NotComputedReason::Relative);
        if (name == "color-mix")
            return notComputed(NotComputedReason::Mix);
        if (name == "light-dark")
            return notComputed(NotComputedReason::LightDark);
        // A function not named here, such as rgb(), falls through to the parser below.
        for (std::string_view space : {"lab", "lch", "oklab", "oklch", "color", "hwb"}) {
            if (name == space)
                return notComputed(NotComputedReason::ColourSpace);
        }
    }
    // In quirks mode "ffcc00" becomes "#ffcc00" and "123" becomes "#123", while "red" stays a name
    // because "r" is no hex digit.
    if (quirks && (lower.size() == 3 || lower.size() == 6)
        && std::all_of(lower.begin(), lower.end(), isHexDigit))
        lower.insert(lower.begin(), '#');
    // When the parser finds no colour, the value goes back as constructed.
    if (const auto colour = ParseCssColourWithAlpha(lower)) {
        value.kind = CssColourKind::Colour;
        value.colour = colour->colour;
        value.alpha = colour->alpha;
    }
    return value;
}
