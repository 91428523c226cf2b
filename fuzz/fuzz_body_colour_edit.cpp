// SPDX-License-Identifier: GPL-3.0-or-later
// Any page is safe input for the outline and the body tag's colour edit; the
// edit stays inside the tag, and the tag read again has the new colour in
// that attribute and every other attribute as it was.

#include "core/page_edit/page_outline.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>

namespace {

// An attribute without a value gives the byte 0x01, so that a bare name and one with an empty
// value compare as different.
std::string valueOf(std::string_view page, const MarkupAttribute &a)
{
    return a.hasValue ? std::string(page.substr(a.valueBegin, a.valueEnd - a.valueBegin))
                      : std::string("\x01");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The remainder keeps the element in range for every first byte. Four bytes of input are
    // enough and leave an empty page.
    const auto element = ColourElement(data[0] % kColourElementCount);
    const COLORREF colour = makeColour(data[1], data[2], data[3]);
    const std::string_view page(reinterpret_cast<const char *>(data) + 4, size - 4);

    const PageOutline outline = OutlinePage(page);
    const auto edit = BodyColourEdit(page, outline.body, element, colour);
    if (!edit)
        return 0;
    FUZZ_CHECK(outline.body.found && outline.body.closed);
    FUZZ_CHECK(edit->offset >= outline.body.nameEnd);
    // Strictly less, because end is one past the tag: its last byte stays out of the replaced
    // range.
    FUZZ_CHECK(edit->offset + edit->length < outline.body.end);

    std::string changed(page);
    changed.replace(edit->offset, edit->length, edit->text);
    const PageOutline again = OutlinePage(changed);
    FUZZ_CHECK(again.body.found && again.body.closed);
    FUZZ_CHECK(again.body.begin == outline.body.begin);
    FUZZ_CHECK(changed.compare(0, outline.body.begin, page, 0, outline.body.begin) == 0);
    // The edit may change the page's length, so the bytes after the tag are matched from the back.
    // With 100 bytes, end at 40 and 10 bytes gained, the last 60 are compared from 50 on.
    const std::size_t tail = page.size() - outline.body.end;
    FUZZ_CHECK(changed.compare(changed.size() - tail, tail, page, outline.body.end, tail) == 0);

    const std::string name = withCase(attributeName(element), false);
    for (const MarkupAttribute &a : outline.body.attributes) {
        if (a.name == name)
            continue;
        const MarkupAttribute *b = again.body.attribute(a.name);
        FUZZ_CHECK(b);
        // Each attribute's offsets count in the text it was read from, b's in changed and a's in
        // page.
        FUZZ_CHECK(valueOf(changed, *b) == valueOf(page, a));
    }
    const MarkupAttribute *written = again.body.attribute(name);
    FUZZ_CHECK(written && written->hasValue);
    // Letter case and one leading '#' are left open: for red 255, green 128, blue 0, both
    // "#ff8000" and "FF8000" pass.
    std::string value = withCase(valueOf(changed, *written), true);
    if (!value.empty() && value.front() == '#')
        value.erase(0, 1);
    char expected[7];
    std::snprintf(expected, sizeof expected, "%02X%02X%02X", redChannel(colour),
        greenChannel(colour), blueChannel(colour));
    FUZZ_CHECK(value == expected);
    return 0;
}
