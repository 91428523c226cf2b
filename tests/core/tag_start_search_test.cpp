// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tag_start_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using namespace std::string_view_literals;

// Where the way finds a candidate in text[from, size), as an index into
// text; -1 for none.
long found(tagsearch::Finder find, std::string_view text, std::size_t from = 0)
{
    const char *hit = find(text.data() + from, text.data() + text.size());
    return hit ? long(hit - text.data()) : -1;
}

struct Case
{
    const char *name;
    std::string_view text;
    long at;
};

const Case kCases[] = {
    {"empty", "", -1},
    {"no less-than sign", "plain text without a tag", -1},
    {"capitals", "xx<BODY>", 2},
    {"small letters", "xx<body>", 2},
    {"mixed case", "<bOdY>", 0},
    {"only B and O are looked at", "<BOX>", 0},
    {"other tags are passed", "<a> <b> <br> <bx </bo <BO>", 22},
    {"a run of less-than signs", "<<<<<bo>", 4},
    {"a '<' in the last byte may begin a start", "text <", 5},
    {"'<B' in the last two bytes may begin a start", "text <B", 5},
    {"B and then no O", "<bx <b>", -1},
    {"bytes that are B or O with bit 7 set", "<\xC2\xCF <\xE2\xEF>", -1},
    {"NUL bytes", "\0<\0<bo"sv, 3},
};

TEST(TagStartSearch, EveryWayFindsTheFirstCandidate)
{
    ASSERT_GE(tagsearch::ways().size(), 2u);
    for (const tagsearch::Way &way : tagsearch::ways()) {
        for (const Case &c : kCases) {
            // Also far into a text, where the ways sift many bytes at once,
            // and at every alignment of the block they sift.
            for (std::size_t lead = 0; lead < 300; ++lead) {
                SCOPED_TRACE(
                    testing::Message() << way.name << ", " << c.name << ", after " << lead);
                const std::string text = std::string(lead, 'x') + std::string(c.text);
                ASSERT_EQ(found(way.find, text), c.at < 0 ? -1 : long(lead) + c.at);
            }
        }
    }
    EXPECT_EQ(found(tagsearch::findCandidate, "abc <bo"), 4);
}

// Texts made of the bytes that matter, searched from every start near the
// beginning and up to ends of every length: every way gives what the plain
// one gives.
TEST(TagStartSearch, EveryWayAgreesWithThePlainOne)
{
    const char alphabet[] = {'<', 'b', 'B', 'o', 'O', 'x', '\n', '\xE2'};
    std::mt19937 random(24);
    const tagsearch::Finder plain = tagsearch::ways().front().find;
    for (int round = 0; round < 400; ++round) {
        std::string text(random() % 400, ' ');
        // Some texts are mostly '<', some have one only now and then.
        const unsigned density = 1 + random() % 40;
        for (char &c : text)
            c = random() % density == 0 ? '<' : alphabet[random() % std::size(alphabet)];
        for (const tagsearch::Way &way : tagsearch::ways().subspan(1)) {
            for (std::size_t from = 0; from < std::min<std::size_t>(text.size(), 40); ++from) {
                const std::size_t size = from + random() % (text.size() - from + 1);
                const std::string_view part = std::string_view(text).substr(0, size);
                ASSERT_EQ(found(way.find, part, from), found(plain, part, from))
                    << way.name << " from " << from << " in " << testing::PrintToString(part);
            }
        }
    }
}

} // namespace
