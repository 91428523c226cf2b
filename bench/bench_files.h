// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Generated HTML-like files for the scanner benchmarks, in a temporary folder
// removed at the end, a helper that runs a program on one of them, and the
// peak memory of the process that scans it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

enum class Layout {
    TagAtEnd, // text lines, then a <body> tag on the last line
    NoTag, // text lines only
    OneLongLine, // the text lines joined by blanks, the tag at the end, no line break
};

std::string_view layoutName(Layout layout);

// A folder under the temporary directory, removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Writes all size bytes to fd, however many each write() takes; false on an
// error.
bool writeAll(int fd, const char *data, std::size_t size);

// Writes a file of exactly size bytes in the layout; false on a write error.
bool writeTextFile(const std::filesystem::path &file, Layout layout, std::size_t size);

// A sparse file of size zero bytes, then tail.
bool writeSparseFile(const std::filesystem::path &file, std::size_t size, std::string_view tail);

struct ChildResult
{
    bool ok = false; // started and exited with a status
    int status = -1;
    std::string output; // standard output
    double seconds = 0;
    double cpuSeconds = 0; // user and system time of the child
    long peakRssKiB = 0;
};

// Runs argv with stdout read back through a pipe and stderr dropped.
ChildResult runChild(const std::vector<std::string> &argv);

// The peak resident size of this process image in KiB, from /proc/self/status;
// -1 when it cannot be read. Unlike the rusage of a child, it does not start
// from the size of the process that spawned it.
long ownPeakRssKiB();

// The user and system time of this process so far, in seconds.
double ownCpuSeconds();

// The middle value (the upper one of an even count); values is not empty.
double median(std::vector<double> values);

// A command run runs times: the medians of its CPU and wall times, and the
// exit status and output size of the last run; status -1 when a run could
// not be made.
struct Figures
{
    double cpu = 0;
    double wall = 0;
    int status = -1;
    std::size_t outputBytes = 0;
};
Figures measure(const std::vector<std::string> &argv, int runs);

// One line of figures: "WHAT   CPU s CPU   WALL s wall  exit N, B bytes out".
void report(const char *what, const Figures &figures);

} // namespace bench
