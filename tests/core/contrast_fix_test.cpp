// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast_fix.h"

#include "core/contrast.h"
#include "core/oklab.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A colour as it is written, #RRGGBB, to the COLORREF that holds it.
constexpr COLORREF written(std::uint32_t rrggbb)
{
    // Each cast keeps the low byte of its shift: 0x3366CC gives red 33, green 66 and blue CC, held
    // as 0x00CC6633.
    return makeColour(static_cast<std::uint8_t>(rrggbb >> 16),
        static_cast<std::uint8_t>(rrggbb >> 8), static_cast<std::uint8_t>(rrggbb));
}

constexpr auto kRaised = ContrastFixResult::Raised;
constexpr auto kReached = ContrastFixResult::AlreadyReached;
constexpr auto kUnreachable = ContrastFixResult::Unreachable;

struct FixCase
{
    // Shown only as a trace message, so blanks and punctuation are allowed, unlike in the name of
    // a parameterised test.
    const char *name;
    std::uint32_t colour, against; // #RRGGBB
    double target;
    ContrastFixResult result;
    std::uint32_t raised, webSafe; // #RRGGBB, when raised
};

// Computed apart from this code by tests/core/data/contrast_fix_figures.py.
const FixCase kFixCases[] = {
    {"grey on white, darker", 0x777777, 0xFFFFFF, kContrastAA, kRaised, 0x767676, 0x666666},
    {"the same grey to AAA", 0x777777, 0xFFFFFF, kContrastAAA, kRaised, 0x595959, 0x006633},
    {"a lighter grey meets the same grey", 0x999999, 0xFFFFFF, kContrastAA, kRaised, 0x767676,
        0x996666},
    {"grey on grey, darker", 0x888888, 0xCCCCCC, kContrastAA, kRaised, 0x565656, 0x993333},
    {"a grey on itself", 0x808080, 0x808080, kContrastAA, kRaised, 0x171717, 0x330000},
    {"grey on dark grey, lighter", 0x808080, 0x404040, kContrastAAA, kRaised, 0xD5D5D5, 0xFFCC99},
    {"grey on blue, lighter", 0xCCCCCC, 0x0000FF, kContrastAAA, kRaised, 0xE8E8E8, 0xCCFFFF},
    {"red on white, darker", 0xFF0000, 0xFFFFFF, kContrastAA, kRaised, 0xEE0000, 0xCC3333},
    {"red on the default background", 0xFF0000, 0xCCCCCC, kContrastAA, kRaised, 0xB20000, 0x993333},
    {"red on black, lighter: chroma gives way", 0xFF0000, 0x000000, kContrastAAA, kRaised, 0xFF604E,
        0xFF6633},
    {"blue on black, lighter", 0x0000FF, 0x000000, kContrastAA, kRaised, 0x2C68FF, 0x6666FF},
    {"green on white, darker", 0x00FF00, 0xFFFFFF, kContrastAA, kRaised, 0x008A00, 0x996600},
    {"magenta on grey, darker", 0xFF00FF, 0xCCCCCC, kContrastAAA, kRaised, 0x6C006C, 0x660066},
    {"purple on dark grey, lighter", 0x990099, 0x333333, kContrastAA, kRaised, 0xE966E7, 0xFF66CC},
    {"yellow on white, darker", 0xFFFF00, 0xFFFFFF, kContrastAAA, kRaised, 0x5C5C00, 0x006600},
    {"blue on navy, lighter", 0x3366CC, 0x000080, kContrastAA, kRaised, 0x4F85EE, 0x0099CC},
    // Against #767676 both black and white reach 4.5:1; the nearer way wins.
    {"both ways, red goes lighter", 0xFF0000, 0x767676, kContrastAA, kRaised, 0xFFFEFD, 0xFFFFFF},
    {"both ways, blue goes darker", 0x0000FF, 0x767676, kContrastAA, kRaised, 0x00021D, 0x000000},
    {"both ways, a darker grey goes darker", 0x707070, 0x767676, kContrastAA, kRaised, 0x040404,
        0xFFFFFF},
    {"both ways, a lighter grey goes lighter", 0x7A7A7A, 0x767676, kContrastAA, kRaised, 0xFEFEFE,
        0xFFFFFF},
    {"already reached", 0x999999, 0x000000, kContrastAAA, kReached, 0, 0},
    {"already reached, the defaults", 0xCCCCCC, 0x000000, kContrastAAA, kReached, 0, 0},
    {"no colour reaches 7:1 on mid grey", 0x777777, 0x777777, kContrastAAA, kUnreachable, 0, 0},
};

TEST(ContrastFix, Table)
{
    for (const FixCase &c : kFixCases) {
        SCOPED_TRACE(c.name);
        const COLORREF colour = written(c.colour);
        const COLORREF against = written(c.against);
        // The check alone must give the same verdict as the full search below.
        EXPECT_EQ(ContrastFixNeeded(colour, against, c.target), c.result);

        const ContrastFix fix = RaiseContrast(colour, against, c.target, false);
        // Snapping the unrestricted answer would not be enough: red on white is raised to EE0000,
        // which snaps back to FF0000, while the row expects CC3333.
        const ContrastFix webSafe = RaiseContrast(colour, against, c.target, true);
        EXPECT_EQ(fix.result, c.result);
        // The verdict does not depend on the web-safe limit: the highest contrast against a colour
        // comes from black or white, and both are web-safe.
        EXPECT_EQ(webSafe.result, c.result);
        if (c.result == kRaised) {
            // Compared as text so that a failure shows red-first digits, as the table writes them.
            EXPECT_EQ(FormatColourValue(fix.colour), FormatColourValue(written(c.raised)));
            EXPECT_EQ(FormatColourValue(webSafe.colour), FormatColourValue(written(c.webSafe)));
        } else {
            // Without a raise the colour must come back unchanged, whether the target was already
            // met or cannot be met.
            EXPECT_EQ(fix.colour, colour);
            EXPECT_EQ(webSafe.colour, colour);
        }
    }
}

// A ratio that would round to 4.50 but lies below 4.5 is raised; one that
// just reaches it is left alone: the ratio is compared unrounded.
TEST(ContrastFix, ThresholdIsUnrounded)
{
    const COLORREF white = written(0xFFFFFF);
    const COLORREF justBelow = makeColour(140, 112, 112);
    const COLORREF justReaches = makeColour(236, 20, 0);
    // These two assertions guard the test's own input: the ratio must lie from 4.495 to just below
    // 4.5, where two decimals would show 4.50, or the checks after them would prove nothing about
    // rounding.
    ASSERT_GE(ContrastRatio(justBelow, white), 4.495);
    ASSERT_LT(ContrastRatio(justBelow, white), kContrastAA);
    EXPECT_EQ(ContrastFixNeeded(justBelow, white, kContrastAA), kRaised);
    const ContrastFix fix = RaiseContrast(justBelow, white, kContrastAA, false);
    EXPECT_EQ(fix.result, kRaised);
    EXPECT_GE(ContrastRatio(fix.colour, white), kContrastAA);
    EXPECT_EQ(ContrastFixNeeded(justReaches, white, kContrastAA), kReached);
}

// The hue line of a colour: lightness from 0 to 1 at the colour's OKLCH
// hue, its chroma lowered only where sRGB needs it.
OkLab onHueLine(const OkLch &origin, double L)
{
    return ReduceChromaToGamut(OkLch {L, origin.C, origin.h});
}

// How far one 8-bit step of each channel moves the colour in OKLab: the
// room that rounding to 8 bits needs.
double eightBitStep(COLORREF colour)
{
    // Steps towards the middle of the range, so 0 goes to 1 and 255 to 254 and neither end wraps
    // round.
    const auto step
        = [](std::uint8_t v) { return static_cast<std::uint8_t>(v < 128 ? v + 1 : v - 1); };
    const COLORREF next = makeColour(
        step(redChannel(colour)), step(greenChannel(colour)), step(blueChannel(colour)));
    // All three channels move at once.
    return OkLabDistance(ToOkLab(colour), ToOkLab(next));
}

// Holds the search against a plain walk along the hue line: for each raised colour, 1001 evenly
// spaced lightness values are tried, and no point clearly nearer to the starting colour may reach
// the target.
TEST(ContrastFix, NoNearerColourOnTheHueLineReachesTheTarget)
{
    // The standard fixes the engine's sequence but not the distribution's, so another standard
    // library may draw other colours from the same seed.
    std::mt19937 random(20091115);
    std::uniform_int_distribution<std::uint32_t> anyColour(0, 0xFFFFFF);
    int raised = 0;
    for (int i = 0; i < 400; ++i) {
        const COLORREF colour = anyColour(random);
        const COLORREF against = anyColour(random);
        for (const double target : {kContrastAA, kContrastAAA}) {
            const ContrastFix fix = RaiseContrast(colour, against, target, false);
            if (fix.result != kRaised)
                continue;
            ++raised;
            SCOPED_TRACE(FormatColourValue(colour) + " against " + FormatColourValue(against)
                + " to " + std::to_string(target) + " gave " + FormatColourValue(fix.colour));
            // Measured on the 8-bit result, so rounding must not have pulled it below the target.
            ASSERT_GE(ContrastRatio(fix.colour, against), target);

            const OkLab origin = ToOkLab(colour);
            const OkLch line = ToOkLch(origin);
            const double distance = OkLabDistance(ToOkLab(fix.colour), origin);
            // The result is rounded to 8 bits and may lie slightly further out than the exact
            // answer; this is the slack allowed for that.
            const double room = eightBitStep(fix.colour);
            const double otherLuminance = RelativeLuminance(against);
            // Starts far above the room, so the check after the loop passes only if some sampled
            // point comes close to the result.
            double offTheLine = 1;
            for (int step = 0; step <= 1000; ++step) {
                const OkLab point = onHueLine(line, step / 1000.0);
                // Must come before the skip below: the points closest to the result are about as
                // far from the origin as it is, so they are skipped there.
                offTheLine = std::min(offTheLine, OkLabDistance(point, ToOkLab(fix.colour)));
                // Only points nearer than the result by more than the rounding slack can show that
                // the search went too far.
                if (OkLabDistance(point, origin) >= distance - room)
                    continue;
                // Uses the unrounded point. The ratio puts the lighter luminance over the darker,
                // each plus 0.05, so either colour may be the lighter: 1 and 0 give 1.05 / 0.05 =
                // 21.
                const double y = RelativeLuminance(ToLinearRgb(point));
                const double ratio
                    = (std::max(y, otherLuminance) + 0.05) / (std::min(y, otherLuminance) + 0.05);
                ASSERT_LT(ratio, target) << "L " << step / 1000.0 << " is nearer and reaches it";
            }
            // The result itself lies on the line, but for its rounding.
            EXPECT_LE(offTheLine, room);
        }
    }
    // Pairs that need no raise or cannot be raised are skipped, so this makes sure that enough of
    // the 800 attempts were really checked.
    EXPECT_GT(raised, 200);
}

TEST(ContrastFix, WebSafeResultsAreWebSafe)
{
    std::mt19937 random(216);
    // Levels 0 to 5 times 51 give the channel values 0 to 255 that are web-safe, so both input
    // colours are web-safe too.
    std::uniform_int_distribution<int> level(0, 5);
    for (int i = 0; i < 200; ++i) {
        const auto any = [&] {
            // The three draws are function arguments, whose order of evaluation C++ leaves open,
            // so compilers may assign them to different channels.
            return makeColour(static_cast<std::uint8_t>(51 * level(random)),
                static_cast<std::uint8_t>(51 * level(random)),
                static_cast<std::uint8_t>(51 * level(random)));
        };
        const COLORREF colour = any();
        const COLORREF against = any();
        const ContrastFix fix = RaiseContrast(colour, against, kContrastAA, true);
        if (fix.result != kRaised)
            continue;
        SCOPED_TRACE(FormatColourValue(colour) + " against " + FormatColourValue(against));
        // A web-safe colour is one that snapping leaves unchanged, so a snapped copy must equal
        // the result.
        COLORREF snapped = fix.colour;
        SnapColour(snapped);
        EXPECT_EQ(snapped, fix.colour);
        // Being web-safe is not enough; the returned colour itself must still reach the target.
        EXPECT_GE(ContrastRatio(fix.colour, against), kContrastAA);
    }
}

} // namespace
