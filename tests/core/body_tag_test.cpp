// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_tag.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using E = ColourElement;
using namespace std::string_view_literals;

// Defaults with some elements changed.
BodyColours defaultsWith(std::initializer_list<std::pair<E, COLORREF>> changes)
{
    BodyColours colours;
    // An element listed twice keeps its last value.
    for (auto [element, value] : changes)
        colours[element] = value;
    return colours;
}

// Maps only A to Z and ignores the locale, so digits, quotes, '#' and line breaks stay as they
// are.
std::string lowerCase(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

TEST(FormatBodyTag, DefaultColours)
{
    EXPECT_EQ(FormatBodyTag(BodyColours {}),
        R"(<BODY BGCOLOR="#CCCCCC" TEXT="#000000" LINK="#0000FF" VLINK="#990099" ALINK="#FF0000">)");
}

TEST(FormatBodyTag, LeadingZerosAndHighBits)
{
    BodyColours colours;
    // Red sits in the low byte: red 0C, green 0B and blue 0A, each written with its leading zero.
    colours[E::BGCOLOR] = 0x000A0B0C;
    colours[E::TEXT] = 0xFF000000;
    colours[E::LINK] = 0x12FFFFFF;
    EXPECT_EQ(FormatBodyTag(colours),
        R"(<BODY BGCOLOR="#0C0B0A" TEXT="#000000" LINK="#FFFFFF" VLINK="#990099" ALINK="#FF0000">)");
}

// Every tag the writer makes reads back to its colours: in upper case, in
// lower case, and spread over CR LF lines before each attribute.
TEST(BodyTagRoundTrip, EveryWrittenTagReadsBack)
{
    std::vector<BodyColours> sets;
    // Red runs up, blue runs down, and green adds the element's index, so the five elements of a
    // set differ. Green is cut to its low byte: v = 100 and e = 2 give 702, which becomes 190. As
    // 7 is odd, green still takes all 256 values for each element.
    for (int v = 0; v < 256; ++v) {
        BodyColours colours;
        for (int e = 0; e < kColourElementCount; ++e)
            colours.values[e]
                = makeColour(std::uint8_t(v), std::uint8_t(v * 7 + e), std::uint8_t(255 - v));
        sets.push_back(colours);
    }
    // The fixed seed gives the same colours on each run, so a failure can be repeated.
    std::mt19937 random(20240601);
    for (int i = 0; i < 2000; ++i) {
        BodyColours colours;
        for (COLORREF &value : colours.values)
            value = random(); // bits 24 to 31 as well: the writer drops them
        sets.push_back(colours);
    }

    for (const BodyColours &written : sets) {
        const std::string tag = FormatBodyTag(written);
        SCOPED_TRACE(tag);
        // Five attributes, each a blank, a name and 10 more characters, make 80; the start and the
        // '>' add 6. Zero padding keeps this length the same for every colour.
        ASSERT_EQ(tag.size(), 86u);
        // Bits 24 to 31 are not in the text, so the colours read back must have them clear.
        BodyColours expected = written;
        for (COLORREF &value : expected.values)
            value &= 0x00FFFFFF;

        std::string spread = tag;
        // Searching on from the same position is enough: the CR LF put there holds no blank, so
        // the loop ends once the tag's five blanks are replaced.
        for (std::size_t at = spread.find(' '); at != std::string::npos; at = spread.find(' ', at))
            spread.replace(at, 1, "\r\n");

        for (const std::string &text : {tag, lowerCase(tag), spread, lowerCase(spread)}) {
            BodyColours read;
            // Filled with a value that is no default, so nothing held before the call can pass for
            // a colour that was read.
            read.values.fill(0x00123456);
            ASSERT_TRUE(ParseBodyTag(text, read)) << text;
            ASSERT_EQ(read, expected) << text;
        }
    }
}

struct ParseCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    // A view carries its length, which the row with a NUL byte inside its text needs.
    std::string_view text;
    // True when at least one colour was read. A closed tag without a readable colour gives false
    // but still sets the colours to the defaults.
    bool result;
    // nullopt: not a tag, the colours are left as they were.
    std::optional<BodyColours> colours;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the bytes of
// the struct.
void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << c.name;
}

class ParseBodyTagTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseBodyTagTest, Reads)
{
    const ParseCase &c = GetParam();
    BodyColours untouched;
    // The marker tells the two kinds of failure apart: text that is no tag keeps 0x00123456 in all
    // elements, while a tag without a readable colour leaves the defaults.
    untouched.values.fill(0x00123456);
    BodyColours colours = untouched;
    EXPECT_EQ(ParseBodyTag(c.text, colours), c.result);
    EXPECT_EQ(colours, c.colours.value_or(untouched));
}

// The rows fix how names and values are matched. A name needs a blank, tab or line feed before it;
// a lone CR or a high byte does not count. Only the first match is tried, so TEXTCOLOR hides a
// later TEXT. Without quotes, six digits are read and the rest ignored: #1234567 gives 0x00563412.
// With quotes, the seventh digit stands where the closing quote must be, so the value is refused.
const ParseCase kParseCases[] = {
    {"lower_case_unquoted", "<body text=#ff0000>", true, defaultsWith({{E::TEXT, 0x000000FF}})},
    {"blanks_around_tag_equals_and_close", "  <BODY BGCOLOR = \"#336699\" >  ", true,
        defaultsWith({{E::BGCOLOR, 0x00996633}})},
    {"white_space_9_to_13_around_tag", "\v\f\t<BODY TEXT=#FF0000>\r\n", true,
        defaultsWith({{E::TEXT, 0x000000FF}})},
    {"all_five_any_spelling",
        "<body bgcolor = #010203 text\t=\t\"#040506\" link=\"070809\" vlink=#0a0b0c "
        "alink=\"#0D0E0F\">",
        true, BodyColours {{0x00030201, 0x00060504, 0x00090807, 0x000C0B0A, 0x000F0E0D}}},
    {"quoted", "<BODY TEXT=\"#FF0000\">", true, defaultsWith({{E::TEXT, 0x000000FF}})},
    {"unquoted_right_before_close", "<BODY TEXT=#FF0000>", true,
        defaultsWith({{E::TEXT, 0x000000FF}})},
    {"no_hash", "<BODY TEXT=FF0000 LINK=\"00FF00\">", true,
        defaultsWith({{E::TEXT, 0x000000FF}, {E::LINK, 0x0000FF00}})},
    {"bare_tag", "<BODY>", false, BodyColours {}},
    {"colour_name", "<BODY TEXT=\"RED\">", false, BodyColours {}},
    {"letters_after_body", "<BODYFOO>", false, BodyColours {}},
    {"letters_after_body_then_attribute", "<BODYFOO TEXT=#FF0000>", true,
        defaultsWith({{E::TEXT, 0x000000FF}})},
    {"text_before_tag", "<HTML><BODY TEXT=#000000>", false, std::nullopt},
    {"not_closed", "<BODY TEXT=#000000", false, std::nullopt},
    {"text_after_close", "<BODY TEXT=#000000> ", true, defaultsWith({{E::TEXT, 0}})},
    {"words_after_close", "<BODY TEXT=#000000> X", false, std::nullopt},
    {"empty", "", false, std::nullopt},
    {"only_blanks", " \t\r\n", false, std::nullopt},
    {"start_without_close", "<body", false, std::nullopt},
    {"too_short", "<BO>", false, std::nullopt},
    {"other_tag", "<HEAD TEXT=#000000>", false, std::nullopt},
    {"opening_quote_only", "<BODY TEXT=\"#FF0000>", false, BodyColours {}},
    {"closing_quote_only", "<BODY TEXT=#FF0000\">", false, BodyColours {}},
    {"single_quotes", "<BODY TEXT='#FF0000'>", false, BodyColours {}},
    {"three_digits", "<BODY TEXT=\"#F00\">", false, BodyColours {}},
    {"bad_digit", "<BODY TEXT=\"#GG0000\">", false, BodyColours {}},
    {"bad_digit_in_blue", "<BODY TEXT=#0000FG>", false, BodyColours {}},
    {"seven_digits_unquoted", "<BODY TEXT=#1234567>", true, defaultsWith({{E::TEXT, 0x00563412}})},
    {"seven_digits_quoted", "<BODY TEXT=\"#1234567\">", false, BodyColours {}},
    {"six_digits_need_one_more_character", "<BODY TEXT=#FF000>", false, BodyColours {}},
    {"equals_at_the_end", "<BODY TEXT=>", false, BodyColours {}},
    {"name_at_the_end", "<BODY TEXT>", false, BodyColours {}},
    {"crlf_lines", "<BODY\r\nBGCOLOR=\"#FFFFFF\"\r\nTEXT=\"#000000\">", true,
        defaultsWith({{E::BGCOLOR, 0x00FFFFFF}, {E::TEXT, 0}})},
    {"tab_before_name", "<BODY\tVLINK=#00FF00>", true, defaultsWith({{E::VLINK, 0x0000FF00}})},
    {"space_wins_over_earlier_tab", "<BODY\tTEXT=#FF0000 TEXT=#00FF00>", true,
        defaultsWith({{E::TEXT, 0x0000FF00}})},
    {"line_break_before_equals", "<BODY TEXT\r\n=#FF0000>", false, BodyColours {}},
    {"line_break_after_equals", "<BODY TEXT=\n#FF0000>", false, BodyColours {}},
    {"cr_is_no_lead", "<BODY\rTEXT=#FF0000>", false, BodyColours {}},
    {"vlink_is_not_link", "<BODY VLINK=\"#00FF00\">", true, defaultsWith({{E::VLINK, 0x0000FF00}})},
    {"first_occurrence_only", "<BODY TEXTCOLOR=\"#123456\" TEXT=\"#654321\">", false,
        BodyColours {}},
    {"name_inside_other_value", "<BODY ONLOAD=\"SHOW LINK\" LINK=\"#00FF00\">", false,
        BodyColours {}},
    {"one_good_one_bad", "<BODY TEXT=#XYZ123 ALINK=#00FF00>", true,
        defaultsWith({{E::ALINK, 0x0000FF00}})},
    {"high_bytes_are_no_blanks", "<BODY\xA0TEXT=#FF0000>", false, BodyColours {}},
    {"high_bytes_pass", "<BODY TITLE=\"caf\xC3\xA9\" TEXT=#FF0000>", true,
        defaultsWith({{E::TEXT, 0x000000FF}})},
    {"nul_bytes_are_text", "<BODY TEXT=#FF0000\0>"sv, true, defaultsWith({{E::TEXT, 0x000000FF}})},
};

// Names each test after its row; without this function GoogleTest would only number them.
INSTANTIATE_TEST_SUITE_P(Cases, ParseBodyTagTest, testing::ValuesIn(kParseCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FindColourAttribute, LeavesTheColourAloneOnFailure)
{
    // Each text fails at a different point: no name, a bad digit, no closing quote, and nothing
    // after the equals sign.
    const std::string_view texts[]
        = {"<BODY>", "<BODY TEXT=#GG0000>", "<BODY TEXT=\"#FF0000>", "<BODY TEXT="};
    for (std::string_view text : texts) {
        SCOPED_TRACE(text);
        COLORREF colour = 0x00ABCDEF;
        EXPECT_FALSE(FindColourAttribute(text, "TEXT", colour));
        EXPECT_EQ(colour, 0x00ABCDEFu);
    }
    COLORREF colour = 0;
    EXPECT_TRUE(FindColourAttribute("<BODY LINK=#102030>", "LINK", colour));
    // Red 10 goes to the low byte and blue 30 to bits 16 to 23.
    EXPECT_EQ(colour, 0x00302010u);
}

} // namespace
