// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds the first <BODY ...> tag of a text file.

#include <filesystem>
#include <string>

// True when a "<BODY" and the '>' that closes it were found: the tag is then
// the upper-cased text from "<BODY" through that '>', each line break inside
// it turned into one space. False for anything that is not a readable
// regular file, for a file without "<BODY" and for a tag left open; the tag
// must not be used then. Never throws, never blocks on a device or a FIFO.
bool ReadBodyTagFromFile(const std::filesystem::path &path, std::string &tag);
