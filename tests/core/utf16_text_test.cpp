// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf16_text.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

using namespace std::string_view_literals;
using Order = Utf16ToUtf8::Order;

// The code units as bytes in the given order.
std::string encode(std::span<const std::uint16_t> units, Order order)
{
    std::string bytes;
    for (std::uint16_t unit : units) {
        // 0x20AC gives the bytes AC 20 in little-endian order and 20 AC in big-endian order.
        const char low = char(unit & 0xFF);
        const char high = char(unit >> 8);
        bytes += order == Order::LittleEndian ? low : high;
        bytes += order == Order::LittleEndian ? high : low;
    }
    return bytes;
}

struct Case
{
    const char *name;
    std::initializer_list<std::uint16_t> units;
    std::string_view utf8;
};

// D83D and DE00 join as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is F0 9F 98 80 in UTF-8. A
// half without its partner becomes U+FFFD (EF BF BD), and the unit after it is still converted.
// The NUL case needs the sv suffix, as a plain literal would end at the zero byte.
const Case kCases[] = {
    {"ASCII stays one byte", {'<', 'B', 'o', '>'}, "<Bo>"},
    {"two-byte form", {0x00E9}, "\xC3\xA9"},
    {"three-byte form", {0x20AC}, "\xE2\x82\xAC"},
    {"a surrogate pair", {0xD83D, 0xDE00, 'x'}, "\xF0\x9F\x98\x80x"},
    {"a high surrogate without its low half", {0xD83D, 'x'}, "\xEF\xBF\xBDx"},
    {"two high surrogates", {0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    {"a low surrogate alone", {0xDE00, '>'}, "\xEF\xBF\xBD>"},
    {"NUL", {0, 'a'}, "\0a"sv},
};

// Feeds each text in two pieces, split at every byte offset, both ends included. An odd cut halves
// a unit, and cut 2 parts the surrogate pair, so the converter must carry a single byte or a
// waiting high surrogate into the next call.
TEST(Utf16ToUtf8, EveryCutGivesTheSameText)
{
    for (const Case &c : kCases) {
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            SCOPED_TRACE(std::string(c.name) + (order == Order::LittleEndian ? " LE" : " BE"));
            const std::string bytes = encode(std::vector<std::uint16_t>(c.units), order);
            for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
                Utf16ToUtf8 converter(order);
                std::string out;
                converter.convert(std::string_view(bytes).substr(0, cut), out);
                converter.convert(std::string_view(bytes).substr(cut), out);
                EXPECT_EQ(out, c.utf8) << "cut at " << cut;
            }
        }
    }
}

// Units passed over leave the converter as converting them would have: what
// comes next gives the same text, also when a surrogate pair or a lone half
// stands at the cut, and after a high surrogate left by an earlier piece.
TEST(Utf16ToUtf8, SkippedUnitsLeaveWhatConvertingThemLeaves)
{
    for (const Case &c : kCases) {
        for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
            SCOPED_TRACE(std::string(c.name) + (order == Order::LittleEndian ? " LE" : " BE"));
            std::vector<std::uint16_t> units = {0xD83D}; // waits from an earlier piece
            units.insert(units.end(), c.units.begin(), c.units.end());
            const std::string bytes = encode(units, order);
            // Cuts move by whole units, since skip is to start at a unit boundary. At cut 2
            // nothing is passed over, so the first high surrogate must still be waiting: where the
            // case starts with DE00, the two then form a pair.
            for (std::size_t cut = 2; cut <= bytes.size(); cut += 2) {
                const std::string_view before = std::string_view(bytes).substr(2, cut - 2);
                const std::string_view after = std::string_view(bytes).substr(cut);
                Utf16ToUtf8 converted(order);
                Utf16ToUtf8 skipped(order);
                // Text from before the cut is not compared, as skip gives none.
                std::string ignored;
                converted.convert(std::string_view(bytes).substr(0, 2), ignored);
                skipped.convert(std::string_view(bytes).substr(0, 2), ignored);
                converted.convert(before, ignored);
                EXPECT_TRUE(skipped.atUnitStart());
                skipped.skip(before);
                std::string expected;
                std::string out;
                converted.convert(after, expected);
                skipped.convert(after, out);
                EXPECT_EQ(out, expected) << "cut at " << cut;
            }
        }
    }
}

// Runs of ASCII are copied many units at a time: a unit outside ASCII at any
// place in a run, and a cut anywhere, give the same text in every way.
TEST(Utf16ToUtf8, EveryWayGivesTheSameTextAroundRunsOfAscii)
{
    // These probe the edges of a test for ASCII: 0x0080 is the first unit beyond it, 0x0100 has a
    // zero low byte, and 0x8000 in one order has the bytes of 0x0080 in the other.
    const std::vector<std::uint16_t> others[] = {{0x0080}, {0x00E9}, {0x0100}, {0x8000}, {0x20AC},
        {0xD83D, 0xDE00}, {0xD83D}, {0xDE00}, {0xFFFF}};
    const auto convertInTwo
        = [](Utf16ToUtf8::Way way, Order order, std::string_view bytes, std::size_t cut) {
              Utf16ToUtf8 converter(order, way.run);
              std::string out;
              converter.convert(bytes.substr(0, cut), out);
              converter.convert(bytes.substr(cut), out);
              return out;
          };
    // The first way, given the whole text in one piece, sets the expected result for all ways,
    // itself included.
    const Utf16ToUtf8::Way plain = Utf16ToUtf8::ways().front();
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
        for (const auto &other : others) {
            for (std::size_t at = 0; at < 70; ++at) {
                std::vector<std::uint16_t> units;
                for (std::size_t i = 0; i < 100; ++i)
                    units.push_back(std::uint16_t(i % 2 ? '<' : 'a' + i % 26));
                // 0x7F is the last ASCII value. As at stays below 70, the insertion leaves it at
                // the end, with 30 or more ASCII units after the inserted ones.
                units.back() = 0x7F;
                units.insert(units.begin() + std::ptrdiff_t(at), other.begin(), other.end());
                const std::string bytes = encode(units, order);
                const std::string expected = convertInTwo(plain, order, bytes, 0);
                for (const Utf16ToUtf8::Way &way : Utf16ToUtf8::ways()) {
                    SCOPED_TRACE(testing::Message()
                        << way.name << (order == Order::LittleEndian ? " LE" : " BE") << ", unit "
                        << other.front() << " at " << at);
                    // The inserted unit begins at byte 2 * at, so those cuts fall before it,
                    // inside it and inside the next unit, which for a pair is the low half. 31 and
                    // 33 lie one byte either side of the boundary after 16 units.
                    for (const std::size_t cut : {std::size_t(0), std::size_t(1), std::size_t(31),
                             std::size_t(33), 2 * at, 2 * at + 1, 2 * at + 3, bytes.size()})
                        ASSERT_EQ(convertInTwo(way, order, bytes, cut), expected) << "cut " << cut;
                }
            }
        }
    }
}

TEST(Utf16ToUtf8, ByteOrderMark)
{
    EXPECT_EQ(Utf16ToUtf8::orderFromMark("\xFF\xFE<"), Order::LittleEndian);
    EXPECT_EQ(Utf16ToUtf8::orderFromMark("\xFE\xFF"), Order::BigEndian);
    // A mark needs two bytes, so half of one gives no order.
    EXPECT_EQ(Utf16ToUtf8::orderFromMark("\xFF"), std::nullopt);
    EXPECT_EQ(Utf16ToUtf8::orderFromMark("\xEF\xBB\xBF<"), std::nullopt); // UTF-8
    EXPECT_EQ(Utf16ToUtf8::orderFromMark("<B"), std::nullopt);
}

} // namespace
