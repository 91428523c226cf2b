// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The skeleton page that "Create Page..." writes.

#include <string>
#include <string_view>

// The eleven-line page around the tag, with '\n' line ends and none after the
// last line. With lowercase the template and the tag are lower-cased; the two
// fillers keep their capitals.
std::string BuildPageText(std::string_view tag, bool lowercase);

// The page as it goes to disk: every '\n' written as CR LF.
std::string WithCrLfLineEnds(std::string_view text);
