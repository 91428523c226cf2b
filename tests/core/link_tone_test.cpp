// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link_tone.h"

#include "core/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The hue of a colour in degrees, for colours that have one.
double hueOf(COLORREF c)
{
    // The hue is the angle of the colour around the grey axis: red lies at 0 degrees and blue at
    // 240. For blue, atan2 gets two negative values and gives -120; adding 360 and taking the
    // remainder brings that into the range from 0 up to 360. A grey has both arguments at zero, so
    // its angle tells nothing.
    const double r = redChannel(c), g = greenChannel(c), b = blueChannel(c);
    return std::fmod(
        std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi + 360, 360);
}

// A COLORREF holds red in its lowest byte and blue in its third, so these values read backwards
// beside the #RRGGBB forms.
constexpr COLORREF kBlue = 0x00FF0000; // #0000FF
constexpr COLORREF kTeal = 0x00808000; // #008080
constexpr COLORREF kPurple = 0x00800080; // #800080
constexpr COLORREF kRed = 0x000000FF; // #FF0000

struct DarkCase
{
    const char *name;
    COLORREF background;
};

const DarkCase kDarkCases[] = {
    {"Fusion's dark window", makeColour(0x35, 0x35, 0x35)},
    {"a near-black box", makeColour(0x1E, 0x1E, 0x1E)},
    {"black", makeColour(0, 0, 0)},
    {"a dark blue box", makeColour(0x10, 0x18, 0x40)},
    {"a dark grey", makeColour(0x50, 0x50, 0x50)},
};

} // namespace

// White has a contrast of about 4.67:1 on #747474 and about 4.48:1 on #777777, so the change from
// dark to light is pinned to the greys where white stops reaching 4.5:1.
TEST(LinkTone, WhichBackgroundsAreDark)
{
    EXPECT_TRUE(IsDarkBackground(makeColour(0x35, 0x35, 0x35)));
    EXPECT_TRUE(IsDarkBackground(makeColour(0x74, 0x74, 0x74)));
    EXPECT_FALSE(IsDarkBackground(makeColour(0x77, 0x77, 0x77)));
    EXPECT_FALSE(IsDarkBackground(makeColour(0xEF, 0xEF, 0xEF)));
    EXPECT_FALSE(IsDarkBackground(0x00FFFFFF));
}

// On a light box the colours stay exactly as they are, also teal on a grey
// that gives it less than 4.5:1.
TEST(LinkTone, LightBackgroundsKeepTheColours)
{
    // The elements of a braced list in a range for must share one type, hence the cast of the
    // plain number beside the makeColour results.
    for (COLORREF background : {COLORREF(0x00FFFFFF), makeColour(0xEF, 0xEF, 0xEF),
             makeColour(0xC0, 0xC0, 0xC0), makeColour(0x80, 0x80, 0x80)}) {
        // Teal on #808080 has only about 1.2:1, and even that pair must come back untouched.
        for (COLORREF colour : {kBlue, kTeal, kPurple, kRed}) {
            SCOPED_TRACE(testing::Message() << std::hex << background << " " << colour);
            EXPECT_EQ(LinkToneOn(colour, background), colour);
        }
    }
}

TEST(LinkTone, DarkBackgroundsGetReadableTonesOfTheSameHue)
{
    for (const DarkCase &c : kDarkCases) {
        for (COLORREF colour : {kBlue, kTeal, kPurple, kRed}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << std::hex << colour);
            const COLORREF tone = LinkToneOn(colour, c.background);
            EXPECT_GE(ContrastRatio(tone, c.background), kReadableContrast);
            EXPECT_NEAR(hueOf(tone), hueOf(colour), 2.0);
            // Both branches are reached. On black, red has about 5.25:1 and must stay, while teal
            // has 4.4:1 and must come back lighter.
            if (ContrastRatio(colour, c.background) >= kReadableContrast)
                EXPECT_EQ(tone, colour);
            else
                EXPECT_GT(RelativeLuminance(tone), RelativeLuminance(colour));
        }
    }
}

// On a grey just on the dark side only white reaches 4.5:1.
TEST(LinkTone, AMidGreyBoxEndsAtWhite)
{
    // White has about 4.67:1 here, so a saturated colour has to be lightened nearly all the way
    // before it can be read.
    const COLORREF grey = makeColour(0x74, 0x74, 0x74);
    EXPECT_EQ(LinkToneOn(kBlue, grey), 0x00FFFFFFu);
    EXPECT_GE(ContrastRatio(LinkToneOn(kPurple, grey), grey), kReadableContrast);
}

TEST(LinkTone, ADarkBoxTonesTheFourLinkColoursApart)
{
    const COLORREF box = makeColour(0x35, 0x35, 0x35);
    const COLORREF tones[] = {LinkToneOn(kBlue, box), LinkToneOn(kTeal, box),
        LinkToneOn(kPurple, box), LinkToneOn(kRed, box)};
    // Starting j after i compares each of the six pairs once and no tone with itself.
    for (std::size_t i = 0; i < std::size(tones); ++i) {
        for (std::size_t j = i + 1; j < std::size(tones); ++j)
            EXPECT_NE(tones[i], tones[j]);
    }
}

TEST(LinkTone, AColourReadableOnTheDarkBoxStays)
{
    const COLORREF box = makeColour(0x20, 0x20, 0x20);
    const COLORREF lightBlue = makeColour(0x80, 0xA0, 0xFF);
    // This guards the premise: if the light blue were not readable here, the next line would ask
    // for the wrong thing.
    ASSERT_GE(ContrastRatio(lightBlue, box), kReadableContrast);
    EXPECT_EQ(LinkToneOn(lightBlue, box), lightBlue);
    // Grey has no hue: it only gets lighter.
    const COLORREF tone = LinkToneOn(makeColour(0x40, 0x40, 0x40), box);
    // Equal channels are what makes a grey, so these two comparisons stand in for hueOf, which has
    // no meaning for one.
    EXPECT_EQ(redChannel(tone), greenChannel(tone));
    EXPECT_EQ(greenChannel(tone), blueChannel(tone));
    EXPECT_GE(ContrastRatio(tone, box), kReadableContrast);
}
