// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The local sheets a page links, as paths on disk: for saying how many other
// pages a change to a sheet reaches.

#include <string>
#include <string_view>
#include <vector>

// pageText as PageTextForReading() gives it; pagePath is what its links
// resolve against. Paths are lexically normal.
std::vector<std::string> LinkedSheetPaths(std::string_view pageText, const std::string &pagePath);
