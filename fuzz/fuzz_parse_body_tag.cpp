// SPDX-License-Identifier: GPL-3.0-or-later
// Any text is safe input for the tag reader; its result does not depend on
// letter case; a text that is no <BODY ...> tag leaves the colours alone;
// every tag the writer makes reads back to its colours, in either case.

#include "core/body_tag.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool looksLikeTag(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text.size() >= 5 && withCase(text.substr(0, 5), true) == "<BODY" && text.back() == '>';
}

void checkAnyText(std::string_view text)
{
    BodyColours untouched;
    untouched.values.fill(0x7F010203); // bits the reader never sets
    BodyColours colours = untouched;
    const bool result = ParseBodyTag(text, colours);

    if (!looksLikeTag(text)) {
        FUZZ_CHECK(!result);
        FUZZ_CHECK(colours == untouched);
    } else {
        for (COLORREF value : colours.values)
            FUZZ_CHECK((value & 0xFF000000) == 0);
        if (!result)
            FUZZ_CHECK(colours == BodyColours {});
    }

    for (bool upper : {false, true}) {
        BodyColours again = untouched;
        FUZZ_CHECK(ParseBodyTag(withCase(text, upper), again) == result);
        FUZZ_CHECK(again == colours);
    }
}

void checkWrittenTag(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t bytes[4 * kColourElementCount] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    BodyColours written;
    BodyColours expected;
    for (int e = 0; e < kColourElementCount; ++e) {
        const std::uint8_t *b = bytes + 4 * e;
        written.values[e]
            = COLORREF(b[0]) | COLORREF(b[1]) << 8 | COLORREF(b[2]) << 16 | COLORREF(b[3]) << 24;
        expected.values[e] = written.values[e] & 0x00FFFFFF;
    }
    const std::string tag = FormatBodyTag(written);
    FUZZ_CHECK(tag.size() == 86);
    for (bool upper : {false, true}) {
        BodyColours read;
        read.values.fill(0);
        FUZZ_CHECK(ParseBodyTag(withCase(tag, upper), read));
        FUZZ_CHECK(read == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkAnyText(std::string_view(reinterpret_cast<const char *>(data), size));
    checkWrittenTag(data, size);
    return 0;
}
