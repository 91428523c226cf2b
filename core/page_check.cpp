// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check.h"

#include "core/ascii.h"
#include "core/body_tag.h"
#include "core/contrast.h"

#include <algorithm>
#include <string>

namespace {

struct CheckPair
{
    ColourElement element;
    ColourElement against;
};

constexpr std::array<CheckPair, kPageCheckCount> kCheckPairs {{
    {ColourElement::TEXT, ColourElement::BGCOLOR},
    {ColourElement::LINK, ColourElement::BGCOLOR},
    {ColourElement::VLINK, ColourElement::BGCOLOR},
    {ColourElement::ALINK, ColourElement::BGCOLOR},
    {ColourElement::LINK, ColourElement::TEXT},
    {ColourElement::VLINK, ColourElement::TEXT},
    {ColourElement::ALINK, ColourElement::TEXT},
}};

} // namespace

double CheckLevelRatio(CheckLevel level)
{
    return level == CheckLevel::AAA ? kContrastAAA : kContrastAA;
}

std::string_view CheckLevelName(CheckLevel level)
{
    return level == CheckLevel::AAA ? "AAA" : "AA";
}

bool PageCheck::passes() const
{
    return failures() == 0;
}

int PageCheck::failures() const
{
    return int(std::count_if(
        checks.begin(), checks.end(), [](const ContrastCheck &c) { return !c.passes; }));
}

PageCheck CheckPageColours(const BodyColours &colours,
    const std::array<bool, kColourElementCount> &fromPage, const PageCheckOptions &options)
{
    PageCheck page;
    page.colours = colours;
    page.fromPage = fromPage;
    for (std::size_t i = 0; i < kCheckPairs.size(); ++i) {
        ContrastCheck &c = page.checks[i];
        c.element = kCheckPairs[i].element;
        c.against = kCheckPairs[i].against;
        c.colour = colours[c.element] & 0x00FFFFFF;
        c.againstColour = colours[c.against] & 0x00FFFFFF;
        c.seen = SimulateVision(c.colour, options.vision);
        c.seenAgainst = SimulateVision(c.againstColour, options.vision);
        c.luminance = RelativeLuminance(c.seen);
        c.againstLuminance = RelativeLuminance(c.seenAgainst);
        c.ratio = ContrastRatioOfLuminances(c.luminance, c.againstLuminance);
        c.needed
            = c.against == ColourElement::TEXT ? kLinkTextContrast : CheckLevelRatio(options.level);
        c.passes = c.ratio >= c.needed;
    }
    return page;
}

bool CheckBodyTag(std::string_view tag, const PageCheckOptions &options, PageCheck &check)
{
    BodyColours colours;
    if (!ParseBodyTag(tag, colours))
        return false;

    // Which colours the tag gave, read again the way the reader reads them.
    std::string text(ascii::trimmed(tag));
    ascii::makeUpper(text);
    std::array<bool, kColourElementCount> fromPage {};
    for (int e = 0; e < kColourElementCount; ++e) {
        COLORREF ignored = 0;
        fromPage[std::size_t(e)]
            = FindColourAttribute(text, attributeName(static_cast<ColourElement>(e)), ignored);
    }
    check = CheckPageColours(colours, fromPage, options);
    return true;
}
