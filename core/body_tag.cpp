// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_tag.h"

#include "core/ascii.h"

#include <cstddef>

namespace {

constexpr std::string_view kTagStart = "<BODY";

// Index of the first place where lead is directly followed by name.
std::size_t findAfterLead(std::string_view text, char lead, std::string_view name) noexcept
{
    for (std::size_t at = text.find(lead); at != std::string_view::npos;
         at = text.find(lead, at + 1)) {
        if (text.substr(at + 1).starts_with(name))
            return at;
    }
    return std::string_view::npos;
}

bool startsWithTagStart(std::string_view text) noexcept
{
    if (text.size() < kTagStart.size())
        return false;
    for (std::size_t i = 0; i < kTagStart.size(); ++i) {
        if (ascii::toUpper(text[i]) != kTagStart[i])
            return false;
    }
    return true;
}

} // namespace

std::string FormatBodyTag(const BodyColours &colours)
{
    std::string tag;
    tag.reserve(86);
    tag += kTagStart;
    for (int e = 0; e < kColourElementCount; ++e) {
        const auto element = static_cast<ColourElement>(e);
        tag += ' ';
        tag += attributeName(element);
        tag += "=\"#";
        tag += FormatColourValue(colours[element]);
        tag += '"';
    }
    tag += '>';
    return tag;
}

bool ParseBodyTag(std::string_view tag, BodyColours &colours) noexcept
{
    // Trimming before the copy gives the same text as trimming after it and
    // keeps a tag padded with megabytes of blanks from being copied whole.
    const std::string_view view = ascii::trimmed(tag);
    if (!startsWithTagStart(view) || view.back() != '>')
        return false;

    std::string text;
    try {
        text.assign(view);
    } catch (...) {
        // Nothing was changed yet; a tag too large to copy reads as no tag.
        return false;
    }
    ascii::makeUpper(text);

    colours = BodyColours {};
    bool found = false;
    for (int e = 0; e < kColourElementCount; ++e) {
        const auto element = static_cast<ColourElement>(e);
        // Every attribute is looked for, whatever the ones before gave.
        found |= FindColourAttribute(text, attributeName(element), colours[element]);
    }
    return found;
}

bool FindColourAttribute(std::string_view text, std::string_view name, COLORREF &colour) noexcept
{
    // The name is looked for after a space, then after a tab, then after a
    // line feed, and only the first place so found is examined: a space
    // before it wins over an earlier tab. When that place is unusable the
    // attribute counts as missing.
    std::size_t lead = std::string_view::npos;
    for (char c : {' ', '\t', '\n'}) {
        lead = findAfterLead(text, c, name);
        if (lead != std::string_view::npos)
            break;
    }
    if (lead == std::string_view::npos)
        return false;

    const std::size_t length = text.size();
    std::size_t i = lead + 1 + name.size();
    const auto skipBlanks = [&] {
        while (i < length && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };

    skipBlanks();
    if (i >= length || text[i] != '=')
        return false;
    ++i;
    skipBlanks();
    if (i >= length)
        return false;
    const bool quoted = text[i] == '"';
    if (quoted && ++i >= length)
        return false;
    if (text[i] == '#' && ++i >= length)
        return false;
    // Six digits and at least one character after them: the closing quote of
    // a quoted value, anything but a quote otherwise.
    if (i + 6 >= length || (text[i + 6] == '"') != quoted)
        return false;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    if (!ParseHexChannel(text.substr(i, 2), red) || !ParseHexChannel(text.substr(i + 2, 2), green)
        || !ParseHexChannel(text.substr(i + 4, 2), blue))
        return false;
    colour = makeColour(red, green, blue);
    return true;
}
