// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Finds the body tag line by line, as the yardstick for the scanners.
bool referenceBodyTag(std::string_view text, std::string &tag);
