// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check.h"

#include "tests/core/wcag_reference.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// 0xRRGGBB as the page writes it.
unsigned written(COLORREF colour)
{
    // The channels are taken out one by one because a COLORREF holds red in its lowest byte, while
    // the reference functions are given red in the highest. makeColour(255, 0, 0) therefore comes
    // out as 0xFF0000.
    return (unsigned(redChannel(colour)) << 16) | (unsigned(greenChannel(colour)) << 8)
        | blueChannel(colour);
}

struct TagCase
{
    const char *name;
    const char *tag;
    CheckLevel level;
    // Which of the seven checks pass, in their order.
    std::array<bool, kPageCheckCount> passes;
    // In the order BGCOLOR, TEXT, LINK, VLINK, ALINK: a tag with only bgcolor and text gives two
    // true values, then three false ones.
    std::array<bool, kColourElementCount> fromPage;
};

// In the AAA row the red active link reaches about 4.0:1 on white, under the 7 needed, but 5.25:1
// against black text, over the 3 needed there. So its fourth check fails and its last one passes.
const TagCase kTagCases[] = {
    {"the defaults pass on grey, the links fail against black text", "<body>", CheckLevel::AA, {},
        {}},
    {"dark page, light text, dull links",
        R"(<BODY BGCOLOR="#223344" TEXT="#FFFFFF" LINK="#3366CC" VLINK="#990099" ALINK="#FF0000">)",
        CheckLevel::AA, {true, false, false, false, true, true, true},
        {true, true, true, true, true}},
    {"black on white passes AAA, the red active link fails it",
        R"(<body bgcolor=#ffffff text=#000000>)", CheckLevel::AAA,
        {true, true, true, false, false, false, true}, {true, true, false, false, false}},
    {"light links pass against the text, light text fails the background",
        R"(<BODY BGCOLOR="#FFFFFF" TEXT="#777777" LINK="#000000" VLINK="#000000" ALINK="#000000">)",
        CheckLevel::AA, {false, true, true, true, true, true, true},
        {true, true, true, true, true}},
};

TEST(PageCheck, ChecksTheTagsColours)
{
    for (const TagCase &c : kTagCases) {
        SCOPED_TRACE(c.name);
        PageCheck page;
        const bool read = CheckBodyTag(c.tag, {c.level, Vision::Normal}, page);
        if (std::string_view(c.tag) == "<body>") {
            // No colour at all: the import refuses it, and so does the check.
            EXPECT_FALSE(read);
            continue;
        }
        // A failed read leaves nothing worth comparing, so this ends the whole test, not just the
        // row.
        ASSERT_TRUE(read);
        EXPECT_EQ(page.fromPage, c.fromPage);
        for (std::size_t i = 0; i < page.checks.size(); ++i) {
            SCOPED_TRACE(i);
            const ContrastCheck &check = page.checks[i];
            EXPECT_EQ(check.colour, page.colours[check.element]);
            EXPECT_EQ(check.againstColour, page.colours[check.against]);
            // The expected ratio comes from a separate implementation, so the two may differ in
            // the last digits of a double.
            EXPECT_NEAR(check.ratio,
                wcag::ratio(written(check.colour), written(check.againstColour)), 1e-9);
            // A link beside text needs 3:1 at either level; only the checks against the background
            // grow stricter, from 4.5 to 7.
            const double needed = check.against == ColourElement::TEXT
                ? 3.0
                : (c.level == CheckLevel::AAA ? 7.0 : 4.5);
            EXPECT_EQ(check.needed, needed);
            EXPECT_EQ(check.passes, c.passes[i]);
        }
        EXPECT_EQ(page.failures(), int(std::count(c.passes.begin(), c.passes.end(), false)));
    }
}

TEST(PageCheck, OrderOfTheChecks)
{
    const PageCheck page = CheckPageColours(BodyColours {}, {}, {});
    using E = ColourElement;
    const std::pair<E, E> expected[]
        = {{E::TEXT, E::BGCOLOR}, {E::LINK, E::BGCOLOR}, {E::VLINK, E::BGCOLOR},
            {E::ALINK, E::BGCOLOR}, {E::LINK, E::TEXT}, {E::VLINK, E::TEXT}, {E::ALINK, E::TEXT}};
    // The loop runs over the page's checks, so the expected list must have an entry for each of
    // them.
    for (std::size_t i = 0; i < page.checks.size(); ++i) {
        EXPECT_EQ(page.checks[i].element, expected[i].first);
        EXPECT_EQ(page.checks[i].against, expected[i].second);
    }
}

// A ratio is never rounded before it is compared: #767676 on white is
// 4.54:1 and passes, #777777 is 4.48:1 and fails, though both round near 4.5.
TEST(PageCheck, ThresholdOnTheUnroundedRatio)
{
    for (const auto &[grey, passes] : {std::pair {0x76u, true}, std::pair {0x77u, false}}) {
        SCOPED_TRACE(grey);
        BodyColours colours;
        // White reads the same in either byte order, so a plain literal will do here; other
        // colours go through makeColour.
        colours[ColourElement::BGCOLOR] = 0xFFFFFF;
        colours[ColourElement::TEXT] = makeColour(grey, grey, grey);
        // The first check is TEXT on BGCOLOR, the order that OrderOfTheChecks fixes.
        EXPECT_EQ(CheckPageColours(colours, {}, {}).checks[0].passes, passes);
    }
}

TEST(PageCheck, SimulatedVisionComparesTheColoursAsSeen)
{
    BodyColours colours;
    colours[ColourElement::BGCOLOR] = makeColour(0, 128, 0);
    colours[ColourElement::TEXT] = makeColour(255, 0, 0);
    // The cast needs the Vision values to run from 0 to kVisionCount - 1 without gaps.
    for (int v = 0; v < kVisionCount; ++v) {
        const auto vision = static_cast<Vision>(v);
        SCOPED_TRACE(v);
        const ContrastCheck check
            = CheckPageColours(colours, {}, {CheckLevel::AA, vision}).checks[0];
        // The check keeps the colour as the page has it beside the colour as seen; ratio and
        // luminance come from the seen one.
        EXPECT_EQ(check.colour, colours[ColourElement::TEXT]);
        EXPECT_EQ(check.seen, SimulateVision(colours[ColourElement::TEXT], vision));
        EXPECT_EQ(check.seenAgainst, SimulateVision(colours[ColourElement::BGCOLOR], vision));
        EXPECT_NEAR(
            check.ratio, wcag::ratio(written(check.seen), written(check.seenAgainst)), 1e-9);
        EXPECT_NEAR(check.luminance, wcag::luminance(written(check.seen)), 1e-12);
    }
}

} // namespace
