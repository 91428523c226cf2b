// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_tag_scanner.h"

#include "tests/core/line_by_line_scan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::string_view_literals;

struct Outcome
{
    bool done;
    std::string tag;
    bool operator==(const Outcome &) const = default;
};

void PrintTo(const Outcome &o, std::ostream *out)
{
    *out << (o.done ? "true " : "false ") << testing::PrintToString(o.tag);
}

Outcome scanInPieces(std::string_view text, const std::vector<std::size_t> &cuts)
{
    BodyTagScanner scanner;
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        scanner.feed(text.substr(from, cut - from));
        from = cut;
    }
    scanner.feed(text.substr(from));
    return {scanner.done(), scanner.done() ? scanner.tag() : std::string()};
}

Outcome lineByLine(std::string_view text)
{
    std::string tag;
    const bool done = lineByLineBodyTag(text, tag);
    return {done, done ? tag : std::string()};
}

// Texts whose result depends on bytes that a piece boundary may separate:
// a "<BODY" cut anywhere, a false start right before the real one, a CR
// before the LF that ends a line of the tag, a lone CR, a '>' right after a
// line break.
const std::string_view kTexts[] = {
    "<body text=#ff0000>",
    "xx<BO<BODY TEXT=#FF0000>",
    "<<BODY>",
    "<BOD<bODy\r\n>",
    "<B\nODY>\n<BODY\n>",
    "<BODY\r\nTEXT=\"#000000\"\r\n>",
    "<BODY\r\r\n\r>",
    "<BODY\rTEXT\r=#000000\r>",
    "<BODY TEXT=#000000\n",
    "<BODY\r",
    "\r\n\r\n<body\r\n\r\n\r\n>",
    "<bodyguard>tail",
    "<BODY\0 \xE9\xFF>"sv,
    "no tag at all <b> <bo> <bod> <BOD",
    "",
};

TEST(BodyTagScanner, WholeTextGivesTheLineByLineResult)
{
    for (std::string_view text : kTexts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_EQ(scanInPieces(text, {}), lineByLine(text));
    }
}

TEST(BodyTagScanner, AnyCutGivesTheSameResult)
{
    for (std::string_view text : kTexts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        const Outcome whole = lineByLine(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(cut);
            EXPECT_EQ(scanInPieces(text, {cut}), whole);
            for (std::size_t second = cut; second <= text.size(); ++second)
                EXPECT_EQ(scanInPieces(text, {cut, second}), whole);
        }
        std::vector<std::size_t> everyByte;
        for (std::size_t cut = 0; cut <= text.size(); ++cut)
            everyByte.push_back(cut);
        EXPECT_EQ(scanInPieces(text, everyByte), whole);
    }
}

// Long stretches are sifted many bytes at a time: the start must be found at
// every position in them, right after near misses or far from them, and
// with the text cut anywhere.
TEST(BodyTagScanner, StartAtEveryPositionOfALongText)
{
    const std::string_view misses = "<b><br><bo><BOD><bodx<Boda<";
    for (std::size_t offset = 0; offset < 70; ++offset) {
        for (std::size_t gap = 0; gap < 70; ++gap) {
            std::string text(offset, 'x');
            text += misses;
            text.append(gap, 'z');
            text += "<bOdY text=#000000>";
            text.append(70, 'y');
            SCOPED_TRACE(text);
            const Outcome whole = lineByLine(text);
            ASSERT_EQ(whole, (Outcome {true, "<BODY TEXT=#000000>"}));
            EXPECT_EQ(scanInPieces(text, {}), whole);
            if (gap != 0)
                continue;
            for (std::size_t cut = 0; cut <= text.size(); ++cut)
                EXPECT_EQ(scanInPieces(text, {cut}), whole) << "cut at " << cut;
        }
    }
}

TEST(BodyTagScanner, IgnoresEverythingAfterTheTag)
{
    BodyTagScanner scanner;
    EXPECT_FALSE(scanner.feed("<html><bo"));
    EXPECT_FALSE(scanner.started());
    EXPECT_FALSE(scanner.feed("dy text"));
    EXPECT_TRUE(scanner.started());
    EXPECT_TRUE(scanner.feed("=#000000> <body link=#ffffff>"));
    EXPECT_TRUE(scanner.feed("> more"));
    EXPECT_EQ(scanner.tag(), "<BODY TEXT=#000000>");
}

// A tag may be as long as the limit and no longer, however the text is cut
// and wherever its line breaks fall.
TEST(BodyTagScanner, TagLongerThanTheLimitIsNoTag)
{
    struct Case
    {
        std::string_view text;
        bool done;
    };
    const Case cases[] = {
        {"<BODY 1234>", true}, // 11 characters
        {"<BODY 12345>", false},
        {"<BODY 12\r\n4>", true}, // the line end counts as one space
        {"<BODY 12\r\n45>", false},
        {"<BODY 1234567890 never closed", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            BodyTagScanner scanner(11);
            const bool finished
                = scanner.feed(c.text.substr(0, cut)) || scanner.feed(c.text.substr(cut));
            EXPECT_EQ(scanner.done(), c.done);
            EXPECT_EQ(scanner.overflowed(), !c.done && finished);
            if (c.done) {
                EXPECT_EQ(scanner.tag(), lineByLine(c.text).tag);
            }
        }
    }
}

} // namespace
