// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_name_text.h"

namespace {

// Makes file names printable and bytes readable as hexadecimal. Utf8SequenceLength() measures the
// valid sequence at the front of a text, or gives 0; IsUtf8() and EscapedFileName() step through
// theirs by that length. EscapedFileName() copies printable characters and escapes control
// characters and backslashes, but stray bytes from 0xA0 up stay as they are, so its result need
// not be valid UTF-8.
constexpr char kHexDigits[] = "0123456789abcdef";

void appendHex(std::string &out, unsigned value, int digits)
{
    // Highest digit first: 0x9B with two digits gives '9', then 'b'.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

// The C escape of a control character below U+0080, or nothing.
const char *namedEscape(unsigned char c)
{
    switch (c) {
    case '\a':
        return "\\a";
    case '\b':
        return "\\b";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\v':
        return "\\v";
    case '\f':
        return "\\f";
    case '\r':
        return "\\r";
    case '\\':
        return "\\\\";
    default:
        return nullptr;
    }
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Checks the bounds too, so a sequence cut off at the end counts as invalid.
    const auto continuation
        = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        // After 0xE0 a low second byte is overlong; after 0xED a high one is a surrogate.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        // Likewise overlong after 0xF0, and beyond U+10FFFF after 0xF4.
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string EscapedFileName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    while (!name.empty()) {
        const auto c = static_cast<unsigned char>(name[0]);
        const std::size_t length = Utf8SequenceLength(name);
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(name[1]) < 0xA0) {
            // U+0080 to U+009F: a terminal may take U+009B for the start of
            // an escape sequence, as it takes ESC [.
            out += "\\u00";
            appendHex(out, static_cast<unsigned char>(name[1]), 2);
        } else if (length > 1) {
            out.append(name.substr(0, length));
        } else if (const char *escape = namedEscape(c)) {
            out += escape;
        } else if (c < 0x20 || c == 0x7F || (length == 0 && c >= 0x80 && c < 0xA0)) {
            out += "\\x";
            appendHex(out, c, 2);
        } else {
            out += char(c);
        }
        // An invalid byte is passed alone, so the next one is judged afresh.
        name.remove_prefix(length > 1 ? length : 1);
    }
    return out;
}

std::string HexBytes(std::string_view bytes)
{
    std::string out;
    out.reserve(2 * bytes.size());
    // Through unsigned char, so bytes from 0x80 up do not become negative.
    for (const char c : bytes)
        appendHex(out, static_cast<unsigned char>(c), 2);
    return out;
}
