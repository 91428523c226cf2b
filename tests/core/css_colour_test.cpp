// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css_colour.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>

namespace {

// Tests reading CSS colour texts into COLORREF values and writing them back as hex, rgb() and
// hsl(). A table of texts drives the parser, with an empty optional standing for a refusal;
// IsTranslucentCssColour then has to tell a refusal for transparency from one for bad syntax. The
// last tests compare the written forms with fixed texts and feed them back to the parser. One test
// changes the global locale for the whole process and has to put it back before it ends.
struct ParseCase
{
    const char *name;
    const char *text;
    std::optional<COLORREF> expected; // nothing: the text is refused
};

// makeColour takes red, green, blue; the written forms hold the same order.
constexpr COLORREF rgb(int r, int g, int b)
{
    // The casts keep only the low eight bits, so expected values must already lie within 0 to 255:
    // 256 would silently become 0.
    return makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

// Some expected values are worked out rather than copied: 50% of 255 is 127.5 and rounds up to
// 128, 400grad is 360 degrees and wraps to red, and a hue of -120 wraps to 240, blue. Rows that
// differ only in commas or blanks pin down the two syntaxes, which must not be mixed and do not
// accept the same kinds of numbers.
const ParseCase kCases[] = {
    {"six digits", "#1a2b3c", rgb(0x1A, 0x2B, 0x3C)},
    {"six digits in capitals", "#1A2B3C", rgb(0x1A, 0x2B, 0x3C)},
    {"three digits double up", "#abc", rgb(0xAA, 0xBB, 0xCC)},
    {"bare six digits", "1a2b3c", rgb(0x1A, 0x2B, 0x3C)},
    {"bare three digits are no colour", "abc", std::nullopt},
    {"four digits, opaque", "#abcf", rgb(0xAA, 0xBB, 0xCC)},
    {"four digits, not opaque", "#abce", std::nullopt},
    {"eight digits, opaque", "#102030FF", rgb(0x10, 0x20, 0x30)},
    {"eight digits, not opaque", "#102030fe", std::nullopt},
    {"five digits", "#12345", std::nullopt},
    {"not a hex digit", "#12345g", std::nullopt},
    {"blanks and a semicolon", " \t#1a2b3c ;\n", rgb(0x1A, 0x2B, 0x3C)},
    {"two semicolons", "#1a2b3c;;", std::nullopt},
    {"rgb with commas", "rgb(26, 43, 60)", rgb(26, 43, 60)},
    {"rgb with blanks", "rgb(26 43 60)", rgb(26, 43, 60)},
    {"rgb in capitals", "RGB(26 43 60)", rgb(26, 43, 60)},
    {"rgb, blanks inside the parentheses", "rgb(  26 ,43,  60 )", rgb(26, 43, 60)},
    {"rgb percentages", "rgb(100%, 50%, 0%)", rgb(255, 128, 0)},
    {"rgb, mixed kinds with blanks", "rgb(100% 128 0%)", rgb(255, 128, 0)},
    {"rgb, mixed kinds with commas", "rgb(100%, 128, 0%)", std::nullopt},
    {"rgb clamps", "rgb(300, -20, 256)", rgb(255, 0, 255)},
    {"rgb rounds halves up", "rgb(0.5, 1.49, 254.5)", rgb(1, 1, 255)},
    {"rgb with exponents", "rgb(1e2 .5e1 +2E1)", rgb(100, 5, 20)},
    {"rgb alpha 1 after a slash", "rgb(1 2 3 / 1)", rgb(1, 2, 3)},
    {"rgb alpha 100% after a slash", "rgb(1 2 3 / 100%)", rgb(1, 2, 3)},
    {"rgb alpha above 1 is clamped", "rgb(1 2 3 / 2)", rgb(1, 2, 3)},
    {"rgb alpha 0.5", "rgb(1 2 3 / 0.5)", std::nullopt},
    {"rgba, fourth comma", "rgba(1, 2, 3, 1)", rgb(1, 2, 3)},
    {"rgba, fourth comma, 99%", "rgba(1, 2, 3, 99%)", std::nullopt},
    {"rgba without alpha", "rgba(1, 2, 3)", rgb(1, 2, 3)},
    {"slash in the comma syntax", "rgb(1, 2, 3 / 1)", std::nullopt},
    {"comma in the blank syntax", "rgb(1 2 3, 1)", std::nullopt},
    {"two components", "rgb(1, 2)", std::nullopt},
    {"four components with blanks", "rgb(1 2 3 4)", std::nullopt},
    {"a unit on a channel", "rgb(1px 2 3)", std::nullopt},
    {"blank before the parenthesis", "rgb (1 2 3)", std::nullopt},
    {"no closing parenthesis", "rgb(1 2 3", std::nullopt},
    {"text after the colour", "rgb(1 2 3) x", std::nullopt},
    {"an unknown function", "lab(50 20 30)", std::nullopt},
    {"hsl grey", "hsl(0, 0%, 80%)", rgb(204, 204, 204)},
    {"hsl red", "hsl(0 100% 50%)", rgb(255, 0, 0)},
    {"hsl, hue in turns", "hsl(0.5turn 100% 50%)", rgb(0, 255, 255)},
    {"hsl, hue in degrees", "hsl(120deg 100% 25%)", rgb(0, 128, 0)},
    {"hsl, hue in radians", "hsl(3.14159265rad 100% 50%)", rgb(0, 255, 255)},
    {"hsl, hue in gradians", "hsl(400grad 100% 50%)", rgb(255, 0, 0)},
    {"hsl, negative hue wraps", "hsl(-120, 100%, 50%)", rgb(0, 0, 255)},
    {"hsl clamps", "hsl(0, 150%, -10%)", rgb(0, 0, 0)},
    {"hsl, numbers with blanks", "hsl(240 100 50)", rgb(0, 0, 255)},
    {"hsl, numbers with commas", "hsl(240, 100, 50)", std::nullopt},
    {"hsl, a percentage for the hue", "hsl(50%, 100%, 50%)", std::nullopt},
    {"hsl, a unit on the saturation", "hsl(0 100deg 50%)", std::nullopt},
    {"hsla opaque", "HSLA(270, 50%, 40%, 1)", rgb(102, 51, 153)},
    {"hsla not opaque", "hsla(270 50% 40% / 0.9)", std::nullopt},
    {"named colour", "rebeccapurple", rgb(0x66, 0x33, 0x99)},
    {"named colour in mixed case", "  AliceBlue;", rgb(0xF0, 0xF8, 0xFF)},
    {"grey spelt with e", "darkslategrey", rgb(0x2F, 0x4F, 0x4F)},
    {"the last named colour", "yellowgreen", rgb(0x9A, 0xCD, 0x32)},
    {"transparent is not opaque", "transparent", std::nullopt},
    {"an unknown name", "notacolour", std::nullopt},
    {"empty", "", std::nullopt},
    {"only blanks and a semicolon", "  ;", std::nullopt},
    {"a body tag", "<BODY BGCOLOR=\"#CCCCCC\">", std::nullopt},
};

// Holds no state; it exists to give TEST_P its parameter type and the suite its name.
class CssColourParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(CssColourParse, Reads)
{
    const ParseCase &c = GetParam();
    const std::optional<COLORREF> got = ParseCssColour(c.text);
    // A fatal check: once it has passed, a value in got means that expected holds one too, so both
    // can be dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    if (got) {
        // Compared as formatted texts, so a failure prints readable colours instead of decimal
        // integers.
        EXPECT_EQ(FormatColourValue(*got), FormatColourValue(*c.expected)) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CssColourParse, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<ParseCase> &info) {
        std::string name;
        // GoogleTest allows only letters, digits and underscores in a parameter name and needs the
        // names to be unique. Two rows whose names differ only in punctuation would therefore
        // clash. The cast is needed because isalnum is undefined for negative char values.
        for (const char *p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Why a refused text was refused: transparency, or no colour at all.
// CSS writes its numbers with a point whatever the program's locale says,
// here one with a decimal comma and points between thousands.
TEST(CssColourParse, NumbersDoNotFollowTheLocale)
{
    struct CommaPoint : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with value 3, not the digit: groups of three digits.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it with its last reference, so there is no delete
    // here. The call returns the previous global locale, kept for restoring.
    const std::locale before
        = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::optional<COLORREF> halves = ParseCssColour("rgb(0.5, 1.49, 254.5)");
    const std::optional<COLORREF> turn = ParseCssColour("hsl(0.5turn 100% 50%)");
    // Restored before the comparisons, so the results are checked and any failure is printed under
    // the usual locale, and later tests do not inherit the comma.
    std::locale::global(before);
    // A parser that followed the locale would not take the point in 0.5 as a decimal sign. Read
    // properly, the channels 0.5, 1.49 and 254.5 round to 1, 1 and 255.
    EXPECT_EQ(halves, rgb(1, 1, 255));
    EXPECT_EQ(turn, rgb(0, 255, 255));
}

TEST(CssColourTranslucent, TellsTransparencyFromNoColour)
{
    struct Case
    {
        const char *text;
        bool translucent;
    };
    // An alpha below 1 is not enough by itself: "rgb(0 0 / 50%)" lacks a channel, so it counts as
    // no colour and not as a translucent one.
    const Case cases[] = {
        {"#1a2b3c80", true},
        {"#abc8", true},
        {"rgb(0 0 0 / 50%)", true},
        {"rgba(10, 20, 30, 0.5)", true},
        {"hsla(120, 100%, 50%, 0)", true},
        {" Transparent; ", true},
        {"#1a2b3c", false}, // opaque: taken, not refused
        {"rgb(0 0 0 / 100%)", false},
        {"banana", false},
        {"#12345", false},
        {"rgb(0 0 / 50%)", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsTranslucentCssColour(c.text), c.translucent);
    }
}

TEST(CssColourFormat, ThreeForms)
{
    // The literals run blue, green, red, the written forms red, green, blue: 0x00993366 is
    // #663399. Its channels span 20% to 60%, which gives lightness 40%, saturation 0.4 / 0.8 = 50%
    // and hue 270.
    const struct
    {
        COLORREF colour;
        const char *hex;
        const char *rgbText;
        const char *hsl;
    } cases[] = {
        {0x00CCCCCC, "#CCCCCC", "rgb(204, 204, 204)", "hsl(0, 0%, 80%)"},
        {0x00FF0000, "#0000FF", "rgb(0, 0, 255)", "hsl(240, 100%, 50%)"},
        {0x00993366, "#663399", "rgb(102, 51, 153)", "hsl(270, 50%, 40%)"},
        {0x000000FF, "#FF0000", "rgb(255, 0, 0)", "hsl(0, 100%, 50%)"},
        {0x007F00FF, "#FF007F", "rgb(255, 0, 127)", "hsl(330, 100%, 50%)"}, // 330.1 rounds down
        {0x12FFFFFF, "#FFFFFF", "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"}, // high byte ignored
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(FormatCssHex(c.colour), c.hex);
        EXPECT_EQ(FormatCssRgb(c.colour), c.rgbText);
        EXPECT_EQ(FormatCssHsl(c.colour), c.hsl);
    }
}

// Every colour written as #RRGGBB or rgb() reads back exactly; written as
// hsl() with whole numbers it reads back to a neighbour: no channel is more
// than 5 away (the worst case over all colours, #02E4E6).
TEST(CssColourFormat, ReadsBack)
{
    // The step adds 7 to red, 3 to green and 1 to blue, with carries, so all three channels vary
    // over 254 samples without visiting all 16.7 million colours.
    for (COLORREF colour = 0; colour <= 0xFFFFFF; colour += 0x010307) {
        SCOPED_TRACE(FormatColourValue(colour));
        // Compares an optional with a plain value; a refused text is unequal to any colour, so no
        // separate check for a value is needed.
        EXPECT_EQ(ParseCssColour(FormatCssHex(colour)), colour);
        EXPECT_EQ(ParseCssColour(FormatCssRgb(colour)), colour);
        const std::optional<COLORREF> near = ParseCssColour(FormatCssHsl(colour));
        ASSERT_TRUE(near);
        // The shifts pick red, green and blue in turn. Both sides become int before the
        // subtraction, since an unsigned difference would wrap instead of going negative.
        for (int shift : {0, 8, 16})
            EXPECT_LE(std::abs(int((*near >> shift) & 0xFF) - int((colour >> shift) & 0xFF)), 5);
    }
}

} // namespace
