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

// Longer texts, where the ways sift whole blocks of 256 bytes from aligned
// loads: from every start within a 64-byte block, and then from each
// candidate on, up to ends near the text's own, every way gives what the
// plain one gives.
TEST(TagStartSearch, EveryWayAgreesOnLongTexts)
{
    const char alphabet[] = {'<', 'b', 'B', 'o', 'O', '\n'};
    std::mt19937 random(33);
    const tagsearch::Finder plain = tagsearch::ways().front().find;
    for (int round = 0; round < 40; ++round) {
        std::string text(500 + random() % 3000, 'x');
        // From a few candidates and near misses to one every few blocks.
        const unsigned density = 2 + random() % 300;
        for (char &c : text) {
            if (random() % density == 0)
                c = alphabet[random() % std::size(alphabet)];
        }
        if (round % 2 == 0)
            text.replace(random() % (text.size() - 8), 5, "<BoDy");
        const std::string_view part
            = std::string_view(text).substr(0, text.size() - random() % 300);
        for (const tagsearch::Way &way : tagsearch::ways().subspan(1)) {
            for (std::size_t start = 0; start < 64; ++start) {
                for (long from = long(start); from >= 0 && std::size_t(from) < part.size();) {
                    const long expected = found(plain, part, std::size_t(from));
                    ASSERT_EQ(found(way.find, part, std::size_t(from)), expected)
                        << way.name << " from " << from << " in a text of " << part.size();
                    from = expected < 0 ? -1 : expected + 1;
                }
            }
        }
    }
}

// The text's bytes as UTF-16 code units (each byte one unit) in either
// order, and where a way of the UTF-16 search finds a candidate, as a unit
// index; -1 for none.
std::string asUnits(std::string_view text, bool bigEndian)
{
    std::string units;
    for (const char c : text) {
        units += bigEndian ? '\0' : c;
        units += bigEndian ? c : '\0';
    }
    return units;
}

long foundUnit(tagsearch::Utf16Finder find, std::string_view units, bool bigEndian)
{
    const char *hit = find(units.data(), units.data() + units.size(), bigEndian);
    return hit ? long(hit - units.data()) / 2 : -1;
}

// The cases above as UTF-16: every way finds the same unit.
TEST(TagStartSearch, EveryUtf16WayFindsTheFirstCandidate)
{
    ASSERT_GE(tagsearch::utf16Ways().size(), 1u);
    for (const tagsearch::Utf16Way &way : tagsearch::utf16Ways()) {
        for (const Case &c : kCases) {
            for (const bool bigEndian : {false, true}) {
                for (std::size_t lead = 0; lead < 300; ++lead) {
                    SCOPED_TRACE(testing::Message() << way.name << ", " << c.name << ", after "
                                                    << lead << (bigEndian ? " BE" : " LE"));
                    const std::string units
                        = asUnits(std::string(lead, 'x') + std::string(c.text), bigEndian);
                    ASSERT_EQ(
                        foundUnit(way.find, units, bigEndian), c.at < 0 ? -1 : long(lead) + c.at);
                }
            }
        }
    }
}

// What only UTF-16 has: units whose low byte is a '<', B or O but whose high
// byte is not zero, bytes that match at an odd distance, and a byte that the
// end cuts off.
TEST(TagStartSearch, Utf16UnitsAreWhole)
{
    struct Utf16Case
    {
        const char *name;
        std::string_view littleEndian; // bytes; the big-endian twin swaps each pair
        long at; // unit index
    };
    const Utf16Case cases[] = {
        {"the three units", "x\0<\0B\0o\0"sv, 1},
        {"a '<' with a high byte",
            "<\x01"
            "b\0o\0<\0b\0O\0"sv,
            3},
        {"a B with a high byte", "<\0b\x30o\0"sv, -1},
        {"an O with a high byte", "<\0b\0o\x30"sv, -1},
        {"bytes one off the units", "\0<\0b\0o\0x"sv, -1},
        {"a '<' and a B cut by the end", "xx<\0b"sv, 1},
        {"a byte that the end cuts off", "x\0y"sv, 1},
    };
    for (const tagsearch::Utf16Way &way : tagsearch::utf16Ways()) {
        for (const Utf16Case &c : cases) {
            for (const bool bigEndian : {false, true}) {
                for (std::size_t lead = 0; lead < 300; lead += 7) {
                    SCOPED_TRACE(testing::Message() << way.name << ", " << c.name << ", after "
                                                    << lead << (bigEndian ? " BE" : " LE"));
                    std::string bytes = asUnits(std::string(lead, 'x'), false);
                    bytes += c.littleEndian;
                    if (bigEndian) {
                        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
                            std::swap(bytes[i], bytes[i + 1]);
                    }
                    ASSERT_EQ(
                        foundUnit(way.find, bytes, bigEndian), c.at < 0 ? -1 : long(lead) + c.at);
                }
            }
        }
    }
}

// Random units of the bytes that matter, searched up to ends of every
// length, also odd ones: every way gives what the plain one gives.
TEST(TagStartSearch, EveryUtf16WayAgreesWithThePlainOne)
{
    const char alphabet[] = {'<', 'b', 'B', 'o', 'O', 'x', '\0', '\0', '\0', '\x01'};
    std::mt19937 random(16);
    const tagsearch::Utf16Finder plain = tagsearch::utf16Ways().front().find;
    for (int round = 0; round < 400; ++round) {
        std::string bytes(random() % 800, ' ');
        const unsigned density = 1 + random() % 40;
        for (char &c : bytes)
            c = random() % density == 0 ? '<' : alphabet[random() % std::size(alphabet)];
        for (const tagsearch::Utf16Way &way : tagsearch::utf16Ways().subspan(1)) {
            for (const bool bigEndian : {false, true}) {
                for (int i = 0; i < 20; ++i) {
                    const std::string_view part
                        = std::string_view(bytes).substr(0, random() % (bytes.size() + 1));
                    const char *end = part.data() + part.size();
                    ASSERT_EQ(
                        way.find(part.data(), end, bigEndian), plain(part.data(), end, bigEndian))
                        << way.name << (bigEndian ? " BE" : " LE") << " in "
                        << testing::PrintToString(part);
                }
            }
        }
    }
    // Without a fast way the search passes over nothing.
    const std::string units = asUnits("x<bo", false);
    const char *hit
        = tagsearch::findUtf16Candidate(units.data(), units.data() + units.size(), false);
    EXPECT_TRUE(hit == units.data() || hit == units.data() + 2);
}

} // namespace
