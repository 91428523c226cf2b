// SPDX-License-Identifier: GPL-3.0-or-later
// The line-by-line reading, built without the coverage instrumentation: it
// only mirrors the scanner and would slow every run down many times.
#include "fuzz/reference_scan.h"

#include "core/file_scanner.h"
#include "tests/core/line_by_line_scan.h"

bool referenceBodyTag(std::string_view text, std::string &tag)
{
    return lineByLineBodyTag(text, tag, kMaxBodyTagLength);
}
