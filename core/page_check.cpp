// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check.h"

#include "core/ascii.h"
#include "core/body_tag.h"
#include "core/contrast.h"
#include "core/css/page_style.h"

#include <algorithm>
#include <string>

namespace {

// Measures the contrast of a page's text and link colours against the background, and of its links
// against the text. Colours come either from a computed scheme or from a BODY tag; both routes
// reduce them to arrays indexed by colour element and end in the same check, which fills one
// result per pair of the table. The flags for what the page gave and what could be computed travel
// with the colours, and the pass or fail verdict is counted from the results.
struct CheckPair
{
    ColourElement element;
    ColourElement against;
};

// The position here is the position of the result in the page's checks, so reordering the pairs
// reorders the results.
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

// Pairs that were not checked are left out, so a page where nothing could be checked has 0
// failures and passes.
int PageCheck::failures() const
{
    return int(std::count_if(checks.begin(), checks.end(),
        [](const ContrastCheck &c) { return c.checked && !c.passes; }));
}

PageCheck CheckPageColours(const BodyColours &colours,
    const std::array<bool, kColourElementCount> &fromPage, const PageCheckOptions &options,
    const std::array<bool, kColourElementCount> &computed)
{
    PageCheck page;
    page.colours = colours;
    page.fromPage = fromPage;
    page.computed = computed;
    for (std::size_t i = 0; i < kCheckPairs.size(); ++i) {
        ContrastCheck &c = page.checks[i];
        c.element = kCheckPairs[i].element;
        c.against = kCheckPairs[i].against;
        c.colour = colours[c.element] & 0x00FFFFFF;
        c.againstColour = colours[c.against] & 0x00FFFFFF;
        // Vision is simulated before luminance is taken, so the ratio is the one between the
        // colours as seen, while the unsimulated ones are kept beside them.
        c.seen = SimulateVision(c.colour, options.vision);
        c.seenAgainst = SimulateVision(c.againstColour, options.vision);
        c.luminance = RelativeLuminance(c.seen);
        c.againstLuminance = RelativeLuminance(c.seenAgainst);
        c.ratio = ContrastRatioOfLuminances(c.luminance, c.againstLuminance);
        // A link against the text has its own fixed threshold, which the chosen level does not
        // change.
        c.needed
            = c.against == ColourElement::TEXT ? kLinkTextContrast : CheckLevelRatio(options.level);
        c.passes = c.ratio >= c.needed;
        // The ratio and the pass are filled in even when a colour was not computed, so they count
        // only together with this flag.
        c.checked = computed[std::size_t(c.element)] && computed[std::size_t(c.against)];
    }
    return page;
}

PageCheck CheckSchemeColours(const SchemeColours &scheme, const PageCheckOptions &options)
{
    BodyColours colours;
    std::array<bool, kColourElementCount> fromPage {};
    std::array<bool, kColourElementCount> computed {};
    std::array<int, kColourElementCount> lines {};
    for (int e = 0; e < kColourElementCount; ++e) {
        const PageColour &c = scheme.colours[std::size_t(e)];
        colours.values[std::size_t(e)] = c.colour;
        // A colour that could not be computed still counts as given by the page; a default one is
        // the reverse, computed but not from the page.
        fromPage[std::size_t(e)] = c.state != PageColour::State::Default;
        computed[std::size_t(e)] = c.state != PageColour::State::NotComputed;
        lines[std::size_t(e)] = c.state == PageColour::State::Default ? 0 : c.source.pageLine;
    }
    PageCheck page = CheckPageColours(colours, fromPage, options, computed);
    // The shared check takes no line numbers, so they are added to its result afterwards.
    page.lines = lines;
    return page;
}

bool CheckBodyTag(std::string_view tag, const PageCheckOptions &options, PageCheck &check)
{
    BodyColours colours;
    // A tag that does not parse leaves the caller's check untouched.
    if (!ParseBodyTag(tag, colours))
        return false;

    // Which colours the tag gave, read again the way the reader reads them.
    std::string text(ascii::trimmed(tag));
    ascii::makeUpper(text);
    std::array<bool, kColourElementCount> fromPage {};
    for (int e = 0; e < kColourElementCount; ++e) {
        // Only whether the attribute is found matters here; the colour itself was already taken by
        // the parse above.
        COLORREF ignored = 0;
        fromPage[std::size_t(e)]
            = FindColourAttribute(text, attributeName(static_cast<ColourElement>(e)), ignored);
    }
    check = CheckPageColours(colours, fromPage, options);
    return true;
}
