// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf16_text.h"

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

bool isHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::optional<Utf16ToUtf8::Order> Utf16ToUtf8::orderFromMark(std::string_view firstBytes) noexcept
{
    if (firstBytes.size() < kMarkSize)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(firstBytes[0]);
    const auto second = static_cast<unsigned char>(firstBytes[1]);
    if (first == 0xFF && second == 0xFE)
        return Order::LittleEndian;
    if (first == 0xFE && second == 0xFF)
        return Order::BigEndian;
    return std::nullopt;
}

void Utf16ToUtf8::convert(std::string_view piece, std::string &out)
{
    out.reserve(out.size() + piece.size() / 2 * 3 + 4);
    std::size_t at = 0;
    while (at < piece.size()) {
        const auto byte = static_cast<unsigned char>(piece[at++]);
        if (m_oddByte < 0) {
            m_oddByte = byte;
            continue;
        }
        const std::uint32_t unit = m_order == Order::LittleEndian
            ? std::uint32_t(m_oddByte) | std::uint32_t(byte) << 8
            : std::uint32_t(m_oddByte) << 8 | std::uint32_t(byte);
        m_oddByte = -1;

        if (m_highSurrogate != 0) {
            const std::uint32_t high = m_highSurrogate;
            m_highSurrogate = 0;
            if (isLowSurrogate(unit)) {
                emit(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
                continue;
            }
            emit(kReplacement, out);
        }
        if (isHighSurrogate(unit))
            m_highSurrogate = std::uint16_t(unit);
        else
            emit(isLowSurrogate(unit) ? kReplacement : unit, out);
    }
}

void Utf16ToUtf8::emit(std::uint32_t codePoint, std::string &out)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | codePoint >> 6);
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | codePoint >> 12);
        out += char(0x80 | (codePoint >> 6 & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | codePoint >> 18);
        out += char(0x80 | (codePoint >> 12 & 0x3F));
        out += char(0x80 | (codePoint >> 6 & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}
