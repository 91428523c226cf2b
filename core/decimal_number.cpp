// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_number.h"

#ifndef __cpp_lib_to_chars
#include <locale>
#include <sstream>
#include <string>
#endif

// Converts the range with from_chars, or with a stream whose outcome is put into the same result
// type.
std::from_chars_result ReadDecimalNumber(const char *first, const char *last, double &value)
{
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    std::istringstream in(std::string(first, last));
    in.imbue(std::locale::classic());
    in >> value;
    if (in.fail())
        return {first, std::errc::result_out_of_range};
    // Unread text is reported as an end other than last, which callers can test.
    return {in.peek() == std::istringstream::traits_type::eof() ? last : first, std::errc()};
#endif
}
