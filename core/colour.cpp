// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colour.h"

#include "core/ascii.h"

namespace {

// Turns packed colours into hexadecimal or decimal text, reads hexadecimal channels back and snaps
// channels to multiples of 51. One digit table serves both directions: writing indexes it with
// each half of the byte, reading searches it for the upper-cased character, whose index is the
// digit's value.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

void appendHex(std::string &out, std::uint8_t channel)
{
    out += kHexDigits[channel >> 4];
    out += kHexDigits[channel & 0x0F];
}

} // namespace

bool ParseHexChannel(std::string_view text, std::uint8_t &value) noexcept
{
    value = 0;
    if (text.size() > 2)
        return false;
    for (char c : text) {
        const auto digit = kHexDigits.find(ascii::toUpper(c));
        if (digit == std::string_view::npos)
            return false;
        // "3F" gives 3, then 3 * 16 + 15 = 63. The two-digit limit above keeps the result within
        // 255.
        value = std::uint8_t(value * 16 + digit);
    }
    return true;
}

std::string FormatHexChannel(std::uint8_t channel)
{
    std::string text;
    appendHex(text, channel);
    return text;
}

std::string FormatColourValue(COLORREF colour)
{
    std::string text;
    text.reserve(6);
    appendHex(text, redChannel(colour));
    appendHex(text, greenChannel(colour));
    appendHex(text, blueChannel(colour));
    return text;
}

std::string FormatDecimalChannel(std::uint8_t channel)
{
    return std::to_string(channel);
}

// 127 gives 152 / 51 = 2, so 102; 128 gives 153 / 51 = 3, so 153.
int SnapChannel(int value) noexcept
{
    // Widened so that no int can overflow; for 0..255 this is (v + 25) / 51 * 51.
    return int((static_cast<long long>(value) + 25) / 51 * 51);
}

void SnapColour(COLORREF &colour) noexcept
{
    colour = makeColour(std::uint8_t(SnapChannel(redChannel(colour))),
        std::uint8_t(SnapChannel(greenChannel(colour))),
        std::uint8_t(SnapChannel(blueChannel(colour))));
}
