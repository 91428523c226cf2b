// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds the first <BODY ...> tag of a text file.

#include <cstddef>
#include <filesystem>
#include <string>

// The file is read in pieces of this size and only the tag is kept, so a
// file of gigabytes without a line break costs no more memory than a short
// one.
inline constexpr std::size_t kFileScanChunkSize = 64 * 1024;

// True when a "<BODY" and the '>' that closes it were found: the tag is then
// the upper-cased text from "<BODY" through that '>', each line break inside
// it turned into one space (a line ends at LF; a CR right before the LF is
// part of the line end, any other CR an ordinary character). The first
// "<BODY" anywhere counts, also one followed by more letters, and the first
// '>' after it ends the tag. False for anything that is not a readable
// regular file (directories, FIFOs, sockets and devices are refused before
// any read), for a read error, for a file without "<BODY" and for a tag left
// open; the tag must not be used then. The tag is replaced only once a
// "<BODY" is found. Never throws, never blocks on a device or a FIFO.
bool ReadBodyTagFromFile(const std::filesystem::path &path, std::string &tag) noexcept;
