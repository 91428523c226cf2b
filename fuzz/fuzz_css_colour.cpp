// SPDX-License-Identifier: GPL-3.0-or-later
// Any text is safe input for the CSS colour reader; its answer does not
// depend on letter case, nor on blanks around the text; every colour written
// by the three formatters reads back (#RRGGBB and rgb() exactly, hsl() to a
// neighbour).

#include "core/css_colour.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void checkAnyText(std::string_view text)
{
    const std::optional<COLORREF> colour = ParseCssColour(text);
    if (colour)
        FUZZ_CHECK((*colour & 0xFF000000) == 0);
    for (bool upper : {false, true})
        FUZZ_CHECK(ParseCssColour(withCase(text, upper)) == colour);
    if (text.size() < 200)
        FUZZ_CHECK(ParseCssColour(" \t" + std::string(text) + "\n") == colour);
}

void checkWrittenColour(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t bytes[4] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const COLORREF written = COLORREF(bytes[0]) | COLORREF(bytes[1]) << 8 | COLORREF(bytes[2]) << 16
        | COLORREF(bytes[3]) << 24;
    const COLORREF expected = written & 0x00FFFFFF;

    FUZZ_CHECK(ParseCssColour(FormatCssHex(written)) == expected);
    FUZZ_CHECK(ParseCssColour(FormatCssRgb(written)) == expected);
    const std::optional<COLORREF> near = ParseCssColour(FormatCssHsl(written));
    FUZZ_CHECK(near.has_value());
    for (int shift : {0, 8, 16})
        FUZZ_CHECK(std::abs(int((*near >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) <= 5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkAnyText(std::string_view(reinterpret_cast<const char *>(data), size));
    checkWrittenColour(data, size);
    return 0;
}
