// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour values of the five <BODY> elements and their text forms.
//
// A COLORREF keeps red in the low byte: red + green * 256 + blue * 65536. The
// written form #RRGGBB holds the channels the other way round, so the number
// 0x00FF0000 is written #0000FF. Bits 24 to 31 are zero in every value this
// program builds and never show in any text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#ifdef _WIN32
// The type <windows.h> gives the name (a DWORD), so that both may be
// declared in one file.
using COLORREF = unsigned long;
#else
using COLORREF = std::uint32_t;
#endif

// The fixed order of the radio buttons, the stored values, the attributes of
// the tag and the preview lines.
enum class ColourElement : int { BGCOLOR = 0, TEXT = 1, LINK = 2, VLINK = 3, ALINK = 4 };

inline constexpr int kColourElementCount = 5;

// Attribute names of the tag and value names in the settings store at once.
inline constexpr std::array<std::string_view, kColourElementCount> kColourAttributeNames {
    "BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK"};

constexpr std::string_view attributeName(ColourElement element)
{
    return kColourAttributeNames[static_cast<std::size_t>(element)];
}

constexpr std::uint8_t redChannel(COLORREF colour)
{
    return colour & 0xFF;
}
constexpr std::uint8_t greenChannel(COLORREF colour)
{
    return (colour >> 8) & 0xFF;
}
constexpr std::uint8_t blueChannel(COLORREF colour)
{
    return (colour >> 16) & 0xFF;
}
constexpr COLORREF makeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}

// The five colours of a <BODY> tag, one per ColourElement, in their order.
struct BodyColours
{
    static constexpr std::array<COLORREF, kColourElementCount> kDefaults {
        0x00CCCCCC, // BGCOLOR #CCCCCC
        0x00000000, // TEXT    #000000
        0x00FF0000, // LINK    #0000FF
        0x00990099, // VLINK   #990099
        0x000000FF, // ALINK   #FF0000
    };

    std::array<COLORREF, kColourElementCount> values = kDefaults;

    COLORREF &operator[](ColourElement e) { return values[static_cast<std::size_t>(e)]; }
    COLORREF operator[](ColourElement e) const { return values[static_cast<std::size_t>(e)]; }
    bool operator==(const BodyColours &) const = default;
};

// At most two hexadecimal digits of either case, high digit first; an empty
// text is 0. Anything else (a sign, a blank, "0x", a third digit) fails.
bool ParseHexChannel(std::string_view text, std::uint8_t &value) noexcept;

// "%02X": exactly two upper-case digits.
std::string FormatHexChannel(std::uint8_t channel);

// "%02X%02X%02X" of red, green, blue: six digits, no '#'.
std::string FormatColourValue(COLORREF colour);

// Decimal without leading zeros: "0", "51", "204".
std::string FormatDecimalChannel(std::uint8_t channel);

// The nearest multiple of 51: (v + 25) / 51 * 51.
int SnapChannel(int value) noexcept;

// Snaps all three channels and clears bits 24 to 31.
void SnapColour(COLORREF &colour) noexcept;
