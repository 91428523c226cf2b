// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds the first <BODY ...> tag of a text file.

#include "core/css/byte_source.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The file is read in pieces of this size and only the tag is kept, so a
// file of gigabytes without a line break costs no more memory than a short
// one. Each piece is searched while it is still in the processor's cache:
// half a second-level cache of 1 MiB, so that the piece and the page-cache
// lines it was copied from fit together. Each read costs some 0.2-0.5 us
// besides its copy, and 512 KiB came out a little ahead of 256 KiB, most in
// UTF-16; 1 MiB no longer fits and reads slower.
inline constexpr std::size_t kFileScanChunkSize = 512 * 1024;

// A real <BODY> tag is a few hundred characters; a "tag" longer than this is
// a "<BODY" that is never closed, and it counts as no tag.
inline constexpr std::size_t kMaxBodyTagLength = std::size_t(1) << 20;

// Called between pieces with the bytes read so far and the size the file had
// when it was opened (which done passes on a file that holds more than its
// size says); a false result stops the scan, which then gives false.
// It runs on the scanning thread.
using FileScanProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// True when a "<BODY" and the '>' that closes it were found: the tag is then
// the upper-cased text from "<BODY" through that '>', each line break inside
// it turned into one space (a line ends at LF; a CR right before the LF is
// part of the line end, any other CR an ordinary character). The first
// "<BODY" anywhere counts, also one followed by more letters, and the first
// '>' after it ends the tag. False for anything that is not a readable
// regular file (directories, FIFOs, sockets and devices are refused before
// any read), for a read error, for a file without "<BODY", for a tag left
// open or longer than kMaxBodyTagLength, and when progress stops the scan;
// the tag must not be used then. The tag is replaced only once a "<BODY" is
// found. Never throws, never blocks on a device or a FIFO.
//
// A file that another program keeps writing ends at the size it had when it
// was opened. A file that holds more than its size says (0 for a file in
// /proc, less on some FUSE and network file systems) is read to its end. A
// file that begins with a UTF-16 byte-order mark (either order) is read as
// UTF-16 and scanned as its UTF-8 form.
bool ReadBodyTagFromFile(const std::filesystem::path &path, std::string &tag,
    const FileScanProgress &progress = {}) noexcept;

// Why a scan gave no tag, for a caller that tells the cases apart.
enum class FileScanResult {
    Found,
    NoSuchFile, // nothing of that name
    Directory,
    NotRegularFile, // a FIFO, a socket or a device
    CannotOpen, // no access, or any other refusal of the system
    ReadError,
    NoTag, // no "<BODY" anywhere
    TagNotClosed, // the file ends before the tag's '>'
    TagTooLong, // no '>' within kMaxBodyTagLength
    Stopped, // progress stopped the scan
};

struct FileScanStatus
{
    FileScanResult result = FileScanResult::Found;
    // The system's error number for CannotOpen and ReadError, else 0.
    int systemError = 0;
};

// ReadBodyTagFromFile() with the reason of a failure; the tag is found
// exactly when the result is Found.
FileScanStatus ScanBodyTagFile(const std::filesystem::path &path, std::string &tag,
    const FileScanProgress &progress = {}) noexcept;

// A regular file read as text a piece at a time, for readers that pull it:
// opened as ScanBodyTagFile() opens it, read up to the size it had then, a
// UTF-16 file (by its mark) given as UTF-8, a UTF-8 mark left out.
class TextFileSource : public ByteSource
{
public:
    // Found until a read fails; then ReadError with the system's number.
    virtual const FileScanStatus &status() const noexcept = 0;
    // The size the file had when it was opened.
    virtual std::uint64_t size() const noexcept = 0;
};

// Null, with the reason in status, when the file cannot be opened.
std::unique_ptr<TextFileSource> OpenTextFile(
    const std::filesystem::path &path, FileScanStatus &status) noexcept;
