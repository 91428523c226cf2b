// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_name_text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A name on a terminal: no byte of it may steer the terminal or end the
// line, and the escapes read back to one name only.
TEST(FileNameText, EscapedForALine)
{
    const struct
    {
        std::string name;
        std::string shown;
    } cases[] = {
        {"index.html", "index.html"},
        {"two words & more!.html", "two words & more!.html"},
        {"a\nb.html", "a\\nb.html"},
        {"tab\there", "tab\\there"},
        {"\r\a\b\v\f", "\\r\\a\\b\\v\\f"},
        {"\x1b]0;owned\x07.html", "\\x1b]0;owned\\a.html"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        // The backslash itself, or "a\nb" written out could not be told
        // from a line break.
        {"back\\slash", "back\\\\slash"},
        {"a\\nb", "a\\\\nb"},
        // UTF-8 stays as it is, C1 controls in it do not.
        {"caf\xC3\xA9.html", "caf\xC3\xA9.html"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.html", "\xE6\x97\xA5\xE6\x9C\xAC.html"},
        {"\xF0\x9F\x8E\xA8", "\xF0\x9F\x8E\xA8"},
        {"csi\xC2\x9B"
         "31m",
            "csi\\u009b31m"},
        {"\xC2\x80\xC2\x9F\xC2\xA0", "\\u0080\\u009f\xC2\xA0"},
        // Bytes that are no UTF-8 stay bytes, but for the C1 range.
        {"lat\xE9.html", "lat\xE9.html"},
        {"csi\x9B"
         "31m",
            "csi\\x9b31m"},
        {"\x80\x9F\xA0\xFF", "\\x80\\x9f\xA0\xFF"},
        {"cut\xE2\x82", "cut\xE2\\x82"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(EscapedFileName(c.name), c.shown);
    }
}

// Every name of one or two bytes: nothing that steers a terminal comes
// through, and no two names are shown alike.
TEST(FileNameText, NoControlComesThroughAndNoTwoNamesLookAlike)
{
    std::set<std::string> shown;
    std::size_t names = 0;
    const auto check = [&](const std::string &name) {
        ++names;
        const std::string text = EscapedFileName(name);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            ASSERT_TRUE(c >= 0x20 && c != 0x7F) << HexBytes(name);
            // Nor a C1 control as UTF-8, nor one as a byte of its own: such
            // a byte comes through only as the second byte of a character
            // from U+00C0 on.
            const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            if (c == 0xC2) {
                ASSERT_FALSE(next >= 0x80 && next < 0xA0) << HexBytes(name);
            }
            if (c >= 0x80 && c < 0xA0) {
                ASSERT_TRUE(i > 0 && static_cast<unsigned char>(text[i - 1]) >= 0xC3)
                    << HexBytes(name);
            }
        }
        shown.insert(text);
    };
    for (int a = 0; a < 256; ++a) {
        check(std::string(1, char(a)));
        for (int b = 0; b < 256; ++b)
            check(std::string {char(a), char(b)});
    }
    EXPECT_EQ(shown.size(), names);
}

TEST(FileNameText, Utf8OrNot)
{
    const struct
    {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"lat\xE9", false},
        {"cut\xE2\x82", false},
        {"overlong\xC0\xAF", false},
        {"overlong\xE0\x80\xAF", false},
        {"surrogate\xED\xA0\x80", false},
        {"beyond\xF4\x90\x80\x80", false},
        {"lone continuation\x80", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsUtf8(c.text), c.utf8);
    }
}

TEST(FileNameText, HexBytes)
{
    EXPECT_EQ(HexBytes(""), "");
    EXPECT_EQ(HexBytes("lat\xE9"), "6c6174e9");
    EXPECT_EQ(HexBytes(std::string("\0\x1b\xff", 3)), "001bff");
}

} // namespace
