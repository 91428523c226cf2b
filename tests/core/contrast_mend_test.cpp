// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"
#include "core/contrast_fix.h"
#include "core/page_check.h"
#include "core/page_edit/contrast_mend.h"

#include <gtest/gtest.h>

namespace {

// Runs sets of page colours through CheckPageColours, hands the result to MendPageCheck, and
// compares which colours were replaced and which were given up with a table. A replaced text or
// link colour is measured again with ContrastRatio, so the table need not name the shade the mend
// picks. Colours, flag arrays and result share one index order: BGCOLOR, TEXT, LINK, VLINK, ALINK.
struct MendCase
{
    const char *name;
    BodyColours colours;
    CheckLevel level;
    // What moves, and whether each element is past mending.
    std::array<bool, kColourElementCount> moves;
    std::array<bool, kColourElementCount> unmendable;
};

BodyColours colours(COLORREF bg, COLORREF text, COLORREF link, COLORREF vlink, COLORREF alink)
{
    BodyColours c;
    c[ColourElement::BGCOLOR] = bg;
    c[ColourElement::TEXT] = text;
    c[ColourElement::LINK] = link;
    c[ColourElement::VLINK] = vlink;
    c[ColourElement::ALINK] = alink;
    return c;
}

constexpr COLORREF kWhite = makeColour(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = 0;
constexpr COLORREF kNavy = makeColour(0, 0, 0x80);
// Passes against white and against black text.
constexpr COLORREF kBlue = makeColour(0, 0x66, 0xCC);

TEST(ContrastMend, MovesWhatFailsAndOnlyThat)
{
    // An empty {} leaves all five flags false. On grey 0x77 (luminance about 0.184) white reaches
    // only 4.48:1, and a shade dark enough for 4.5:1 is far too close to black text, so no link
    // colour can satisfy both checks. In the AAA case a text that just reaches 7:1 on white leaves
    // black at most 0.15 / 0.05 = 3:1 against it, and the links are given up.
    const MendCase cases[] = {
        {"all pass: nothing moves", colours(kWhite, kBlack, kBlue, kBlue, kBlue), CheckLevel::AA,
            {}, {}},
        {"pale text moves, the links pass against it",
            colours(kWhite, makeColour(0x99, 0x99, 0x99), kNavy, kNavy, kNavy), CheckLevel::AA,
            {false, true, false, false, false}, {}},
        {"a pale link moves", colours(kWhite, kBlack, makeColour(0xAA, 0xCC, 0xFF), kBlue, kBlue),
            CheckLevel::AA, {false, false, true, false, false}, {}},
        {"on mid-grey no link passes against black text",
            colours(makeColour(0x77, 0x77, 0x77), kBlack, kBlack, kBlack, kBlack), CheckLevel::AA,
            {}, {false, false, true, true, true}},
        {"AAA asks more of the text",
            colours(kWhite, makeColour(0x76, 0x76, 0x76), kBlack, kBlack, kBlack), CheckLevel::AAA,
            {false, true, false, false, false}, {false, false, true, true, true}},
    };
    for (const MendCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PageCheck check = CheckPageColours(
            c.colours, {true, true, true, true, true}, PageCheckOptions {c.level});
        const ContrastMend mend = MendPageCheck(check, c.level);
        const double needed = CheckLevelRatio(c.level);
        // Links are measured against the text as it will be after the mend, so a moved text
        // replaces the original here.
        COLORREF text = mend.colours[1].value_or(c.colours[ColourElement::TEXT]);
        for (int e = 0; e < kColourElementCount; ++e) {
            EXPECT_EQ(bool(mend.colours[std::size_t(e)]), c.moves[std::size_t(e)]) << e;
            EXPECT_EQ(mend.unmendable[std::size_t(e)], c.unmendable[std::size_t(e)]) << e;
            // Without a replacement there is nothing to dereference below, and the background has
            // no contrast with itself to measure.
            if (!mend.colours[std::size_t(e)] || e == 0)
                continue;
            // What moves passes all its checks.
            const COLORREF moved = *mend.colours[std::size_t(e)];
            EXPECT_GE(ContrastRatio(moved, c.colours[ColourElement::BGCOLOR]), needed);
            // The text has only the background to stand out from; the links must also differ from
            // the text.
            if (e != 1) {
                EXPECT_GE(ContrastRatio(moved, text), kLinkTextContrast);
            }
        }
        // The background never moves.
        EXPECT_FALSE(mend.colours[0]);
    }
}

// The text moves exactly as "Raise contrast" moves it.
TEST(ContrastMend, TextMovesAsRaiseContrastDoes)
{
    const BodyColours c = colours(kWhite, makeColour(0x99, 0x99, 0x99), kNavy, kNavy, kNavy);
    const PageCheck check = CheckPageColours(c, {true, true, true, true, true}, {});
    const ContrastMend mend = MendPageCheck(check, CheckLevel::AA);
    ASSERT_TRUE(mend.colours[1]);
    EXPECT_EQ(*mend.colours[1],
        RaiseContrast(c[ColourElement::TEXT], kWhite, CheckLevelRatio(CheckLevel::AA), false)
            .colour);
}

} // namespace
