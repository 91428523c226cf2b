// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colour.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

namespace {

// Checks the conversions between colours and their text, and the snapping of channels to multiples
// of 51. A table drives the hexadecimal reader through accepted and refused texts, and a loop then
// sends all 256 channel values through the writer and back through the reader. The remaining tests
// compare fixed results for whole colours and for the edges of each snapping level. No test
// depends on another having run.
struct HexCase
{
    const char *name;
    std::string_view text;
    bool ok;
    // Compared only when ok is true; the refused rows just hold 0 here.
    std::uint8_t value;
};

void PrintTo(const HexCase &c, std::ostream *out)
{
    *out << c.name;
}

class ParseHexChannelTest : public testing::TestWithParam<HexCase>
{
};

TEST_P(ParseHexChannelTest, ReadsAtMostTwoDigits)
{
    const HexCase &c = GetParam();
    // No accepted row expects 99, so a call that reports success without writing a value is
    // noticed.
    std::uint8_t value = 99;
    EXPECT_EQ(ParseHexChannel(c.text, value), c.ok);
    if (c.ok) {
        EXPECT_EQ(value, c.value);
    }
}

// The last row gives its length as 1, because a view made from the bare literal would stop at the
// NUL and be empty, which is accepted as zero.
INSTANTIATE_TEST_SUITE_P(Cases, ParseHexChannelTest,
    testing::Values(HexCase {"empty_is_zero", "", true, 0},
        HexCase {"one_digit_is_low_half", "7", true, 7}, HexCase {"one_letter", "F", true, 15},
        HexCase {"lower_case", "ff", true, 255}, HexCase {"leading_zero", "0a", true, 10},
        HexCase {"mixed_case", "aB", true, 0xAB}, HexCase {"three_digits", "100", false, 0},
        HexCase {"not_a_digit", "G1", false, 0}, HexCase {"blank_before", " 1", false, 0},
        HexCase {"blank_after", "1 ", false, 0}, HexCase {"sign", "-1", false, 0},
        HexCase {"prefix", "0x", false, 0}, HexCase {"high_byte", "\xC1", false, 0},
        HexCase {"nul_byte", std::string_view("\0", 1), false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HexChannel, EveryValueRoundTripsInBothCases)
{
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        const std::string text = FormatHexChannel(std::uint8_t(v));
        ASSERT_EQ(text.size(), 2u);
        std::uint8_t value = 0;
        EXPECT_TRUE(ParseHexChannel(text, value));
        EXPECT_EQ(value, v);
        std::string lower = text;
        for (char &c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(ParseHexChannel(lower, value));
        EXPECT_EQ(value, v);
    }
}

TEST(ChannelText, FixedForms)
{
    EXPECT_EQ(FormatHexChannel(0), "00");
    EXPECT_EQ(FormatHexChannel(10), "0A");
    EXPECT_EQ(FormatHexChannel(255), "FF");
    EXPECT_EQ(FormatDecimalChannel(0), "0");
    EXPECT_EQ(FormatDecimalChannel(9), "9");
    EXPECT_EQ(FormatDecimalChannel(51), "51");
    EXPECT_EQ(FormatDecimalChannel(204), "204");
    EXPECT_EQ(FormatDecimalChannel(255), "255");
}

TEST(ColourValue, RedFirstWithoutHash)
{
    const struct
    {
        // Blue is the highest of the three channels here but comes last in the text: 0x00FF8000
        // has red 00, green 80 and blue FF, so it reads 0080FF.
        COLORREF colour;
        const char *text;
    } cases[] = {
        {0x00990099, "990099"},
        {0x00FF8000, "0080FF"},
        {0x000A0B0C, "0C0B0A"},
        {0x12345678, "785634"}, // bits 24 to 31 never show
        {0xFF000000, "000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatColourValue(c.colour), c.text);
    }
}

TEST(ColourValue, DefaultSet)
{
    const BodyColours colours;
    // Follows the index order BGCOLOR, TEXT, LINK, VLINK, ALINK.
    const char *expected[] = {"CCCCCC", "000000", "0000FF", "990099", "FF0000"};
    for (int e = 0; e < kColourElementCount; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(FormatColourValue(colours[static_cast<ColourElement>(e)]), expected[e]);
    }
}

TEST(SnapChannel, BoundariesOfEachLevel)
{
    // Each pair of rows sits on either side of a midpoint. Between 0 and 51 that is 25.5, so 25
    // goes down and 26 goes up; no whole number is ever a tie.
    const std::pair<int, int> cases[] = {{0, 0}, {25, 0}, {26, 51}, {76, 51}, {77, 102}, {127, 102},
        {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255}};
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(SnapChannel(in), out);
    }
}

TEST(SnapChannel, EveryChannelGoesToTheNearestLevel)
{
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        const int snapped = SnapChannel(v);
        EXPECT_EQ(snapped % 51, 0);
        // Levels are 51 apart, so a multiple of 51 at most 25 away can only be the nearest one.
        EXPECT_LE(std::abs(snapped - v), 25);
        EXPECT_EQ(SnapChannel(snapped), snapped);
    }
}

TEST(SnapColour, AllThreeChannelsAndTheHighBits)
{
    // In the last row 0x78 (120) and 0x56 (86) go to 102, which is 66, and 0x34 (52) goes to 51,
    // which is 33; the top byte is cleared.
    const std::pair<COLORREF, COLORREF> cases[] = {
        {0x007F7F7F, 0x00666666},
        {0x00808080, 0x00999999},
        {0x00FF8000, 0x00FF9900},
        {0x00CCCCCC, 0x00CCCCCC},
        {0x12345678, 0x00336666},
    };
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        COLORREF colour = in;
        SnapColour(colour);
        EXPECT_EQ(colour, out);
    }
}

} // namespace
