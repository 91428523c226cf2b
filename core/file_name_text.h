// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file's name is bytes, not text: anything but '/' and NUL, escape
// sequences and line breaks included. These are the forms it is shown in, on
// a terminal and in JSON, so that a name can neither steer the terminal nor
// split a line, nor look the same as another name.

#include <cstddef>
#include <string>
#include <string_view>

// The length of the valid UTF-8 sequence at the start of text, 0 when it is
// none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text);

bool IsUtf8(std::string_view text);

// The name for a line of text: the control characters (U+0000 to U+001F,
// U+007F and, as UTF-8 or as lone bytes, U+0080 to U+009F) and the backslash
// as C writes them in a string ("\n", "\t", "\x1b", "\u009b", "\\"); every
// other byte as it is, also one that is no UTF-8.
std::string EscapedFileName(std::string_view name);

// Every byte as two lower-case hexadecimal digits: "6c6174e9".
std::string HexBytes(std::string_view bytes);
