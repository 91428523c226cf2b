// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Byte-wise text helpers. Only the ASCII letters change case and only space
// and the characters 9 to 13 count as white space; bytes of 128 and above are
// left as they are, whatever the locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace ascii {

constexpr char toUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - ('a' - 'A')) : c;
}

constexpr char toLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

constexpr bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline void makeUpper(char *first, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i)
        first[i] = toUpper(first[i]);
}

inline void makeUpper(std::string &text) noexcept
{
    makeUpper(text.data(), text.size());
}

inline void makeLower(char *first, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i)
        first[i] = toLower(first[i]);
}

inline void makeLower(std::string &text) noexcept
{
    makeLower(text.data(), text.size());
}

constexpr std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace ascii
