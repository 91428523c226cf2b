// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-16 text turned into UTF-8 as it streams in, for pages that an editor
// saved as "Unicode" with a byte-order mark. Memory stays at the size of one
// piece: a code unit or a surrogate pair cut by the end of a piece waits in
// the converter for the next one. Runs of ASCII, most of any page, are
// copied out many units at a time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class Utf16ToUtf8
{
public:
    enum class Order { LittleEndian, BigEndian };

    // The byte order that the first two bytes of a text announce, or nothing
    // when they are no UTF-16 byte-order mark.
    static std::optional<Order> orderFromMark(std::string_view firstBytes) noexcept;
    static constexpr std::size_t kMarkSize = 2;

    // Writes the leading ASCII units of in (units of them at most, in whole
    // blocks) to out as one byte each, and returns how many it wrote.
    using AsciiRun
        = std::size_t (*)(const char *in, std::size_t units, char *out, Order order) noexcept;
    struct Way
    {
        const char *name;
        AsciiRun run;
    };
    // Every way of copying ASCII runs that this build has, the plain one
    // (which leaves every unit to the converter itself) first and the
    // fastest last. Each gives the same text; the tests hold them against
    // each other.
    static std::span<const Way> ways() noexcept;

    explicit Utf16ToUtf8(Order order, AsciiRun run = ways().back().run) noexcept
        : m_order(order)
        , m_run(run)
    { }

    // The most bytes that convert() writes for a piece of this many bytes.
    static constexpr std::size_t maxOutput(std::size_t pieceSize) noexcept
    {
        return (pieceSize / 2 + 1) * 3 + 3;
    }

    // Writes the UTF-8 form of the next piece (without its mark) to out,
    // which has room for maxOutput(piece.size()) bytes, and returns how many
    // bytes it wrote. A surrogate without its partner becomes U+FFFD; ASCII
    // stays one byte, so the text of a tag is the same as in its UTF-8 twin.
    std::size_t convert(std::string_view piece, char *out) noexcept;
    // The same, appended to out.
    void convert(std::string_view piece, std::string &out);

    // The next piece's place in the text is the start of a unit: no byte of
    // one is waiting for the next piece.
    bool atUnitStart() const noexcept { return m_oddByte < 0; }
    Order order() const noexcept { return m_order; }
    // Takes whole units (atUnitStart(), an even count of bytes) as convert()
    // would, writing nothing: only what they leave for the next piece is
    // kept, a high surrogate at their end.
    void skip(std::string_view units) noexcept;

private:
    char *take(std::uint32_t unit, char *out) noexcept;

    Order m_order;
    AsciiRun m_run;
    int m_oddByte = -1; // the first byte of a unit cut by the end of a piece
    std::uint16_t m_highSurrogate = 0; // waiting for its low half
};
