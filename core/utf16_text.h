// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UTF-16 text turned into UTF-8 as it streams in, for pages that an editor
// saved as "Unicode" with a byte-order mark. Memory stays at the size of one
// piece: a code unit or a surrogate pair cut by the end of a piece waits in
// the converter for the next one.

#include <cstddef>
#include <cstdint>
#include <optional>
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

    explicit Utf16ToUtf8(Order order) noexcept
        : m_order(order)
    { }

    // Appends the UTF-8 form of the next piece (without its mark) to out. A
    // surrogate without its partner becomes U+FFFD; ASCII stays one byte, so
    // the text of a tag is the same as in its UTF-8 twin.
    void convert(std::string_view piece, std::string &out);

private:
    void emit(std::uint32_t codePoint, std::string &out);

    Order m_order;
    int m_oddByte = -1; // the first byte of a unit cut by the end of a piece
    std::uint16_t m_highSurrogate = 0; // waiting for its low half
};
