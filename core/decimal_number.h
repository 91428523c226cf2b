// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>

// std::from_chars for a double, where the library has it. libc++ 14 has
// none: there a stream in the classic locale reads the number, rounding it as
// from_chars would, whatever the program's locale. The caller has already
// checked that [first, last) is digits, a point and an exponent, so a stream
// that fails was out of range.
std::from_chars_result ReadDecimalNumber(const char *first, const char *last, double &value);
