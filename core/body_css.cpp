// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_css.h"

#include "core/ascii.h"

// Builds the style sheet in one string with upper-case digits, and leaves the choice of case to
// one pass at the end.
std::string FormatBodyCss(const BodyColours &colours, bool lowercase)
{
    const auto hex = [&](ColourElement e) { return '#' + FormatColourValue(colours[e]); };
    std::string css = "body { background-color: " + hex(ColourElement::BGCOLOR)
        + "; color: " + hex(ColourElement::TEXT) + "; }\n";
    css += "a:link { color: " + hex(ColourElement::LINK) + "; }\n";
    css += "a:visited { color: " + hex(ColourElement::VLINK) + "; }\n";
    css += "a:active { color: " + hex(ColourElement::ALINK) + "; }";
    // Safe on the whole text: all but the digits is lower case already, so #CCCCCC becomes #cccccc
    // and nothing else changes.
    if (lowercase)
        ascii::makeLower(css);
    return css;
}
