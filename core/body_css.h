// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The five colours as a style sheet, for pages that no longer use the
// <BODY> colour attributes.

#include "core/colour.h"

#include <string>

// Four rules, one a line, '\n' between them:
// body { background-color: #CCCCCC; color: #000000; }
// a:link { color: #0000FF; }
// a:visited { color: #990099; }
// a:active { color: #FF0000; }
// With lowercase the hexadecimal digits are lower case too.
std::string FormatBodyCss(const BodyColours &colours, bool lowercase);
