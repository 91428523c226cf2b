// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Makes the input files for the scanner benchmarks, runs programs on them and turns the timings
// into printed figures. Both file writers send their bytes through writeAll() and report failure
// as false. measure() calls runChild() once per run, one after the other, and takes medians of
// what it returns; report() prints them. The two functions about the calling process read its own
// counters and start no child.
extern char **environ;

namespace fs = std::filesystem;

namespace bench {

namespace {

// A few lines of ordinary markup; "<b>" and "<br>" make the scanner look at
// many a "<B" that is no "<BODY".
constexpr std::string_view kLines[] = {
    "<p>Lorem ipsum dolor sit amet, <a href=\"page12.html\">consectetur</a> adipiscing elit, sed "
    "do eiusmod tempor.</p>\n",
    "<div class=\"note\"><span>Ut enim ad minim veniam</span>, quis nostrud <b>exercitation</b> "
    "ullamco.</div>\n",
    "<li><i>Duis aute irure dolor</i> in reprehenderit<br>in voluptate velit esse cillum "
    "dolore.</li>\n",
    "    Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia.\n",
};

// Goes in last, after the filler, so a scanner has to pass everything else before it meets the
// tag.
constexpr std::string_view kTag = "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\">";

} // namespace

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        // A return of 0 counts as failure too, since going round again without progress could loop
        // forever.
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

std::string_view layoutName(Layout layout)
{
    switch (layout) {
    case Layout::TagAtEnd:
        return "tag_at_end";
    case Layout::NoTag:
        return "no_tag";
    case Layout::OneLongLine:
        return "one_long_line";
    }
    return "?";
}

// On failure m_path stays empty; callers test path().empty(), and the destructor then removes
// nothing.
TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "swatchling-bench-XXXXXX").string();
    // mkdtemp() replaces the X's inside pattern itself, so the path is taken only after it
    // succeeds.
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

TempFolder::~TempFolder()
{
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    if (!m_path.empty())
        fs::remove_all(m_path, ignored);
}

bool writeTextFile(const fs::path &file, Layout layout, std::size_t size)
{
    // The tag is 54 bytes and one newline or blank follows it, so 55 are reserved: a size of 1000
    // leaves 945 for filler, and 54 is refused.
    const std::size_t tagSize = layout == Layout::NoTag ? 0 : kTag.size() + 1;
    if (size < tagSize)
        return false;
    std::string block;
    for (int i = 0; block.size() < (1u << 20); ++i)
        block += kLines[i % std::size(kLines)];
    // Swapping one character for another keeps the block's length, so the size sums below hold for
    // each layout.
    if (layout == Layout::OneLongLine) {
        for (char &c : block) {
            if (c == '\n')
                c = ' ';
        }
    }

    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    std::size_t left = size - tagSize;
    while (ok && left > 0) {
        // The last piece is cut to what is left, so the filler may stop in the middle of a line or
        // of a tag.
        const std::size_t n = std::min(left, block.size());
        ok = writeAll(fd, block.data(), n);
        left -= n;
    }
    if (ok && tagSize > 0) {
        std::string tail(kTag);
        tail += layout == Layout::OneLongLine ? ' ' : '\n';
        ok = writeAll(fd, tail.data(), tail.size());
    }
    // close() comes first in the condition so that it runs even after a failed write; its own
    // error also makes the result false.
    return ::close(fd) == 0 && ok;
}

bool writeSparseFile(const fs::path &file, std::size_t size, std::string_view tail)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // ftruncate() leaves the file offset at 0. Without the seek, tail would overwrite the start
    // instead of making the file size + tail.size() bytes long.
    bool ok = ::ftruncate(fd, off_t(size)) == 0 && ::lseek(fd, 0, SEEK_END) >= 0
        && writeAll(fd, tail.data(), tail.size());
    return ::close(fd) == 0 && ok;
}

ChildResult runChild(const std::vector<std::string> &argv)
{
    ChildResult result;
    int out[2];
    // Close-on-exec keeps both pipe ends out of the new program; the copy made by dup2 as
    // descriptor 1 stays open there.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's write end is already closed here; left open, it would keep read() from ever
    // reporting the end of the output.
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n;
        // The pipe is drained before waiting, because a child that fills it blocks in write() and
        // would never exit.
        while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
            result.output.append(buffer, std::size_t(n));
        int status = 0;
        rusage usage {};
        // wait4() gives the usage of this one child, not a sum over earlier ones. A child killed
        // by a signal leaves ok false.
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            result.ok = true;
            result.status = WEXITSTATUS(status);
            result.peakRssKiB = usage.ru_maxrss;
            const auto seconds
                = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
            result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
    }
    ::close(out[0]);
    // Wall time spans the spawn, the reading of all output and the wait, and is set even when the
    // child failed.
    result.seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

long ownPeakRssKiB()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status)) {
        // Other lines fail to match and leave kib at -1, which is also the result if no line
        // matches.
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    }
    std::fclose(status);
    return kib;
}

// The total grows over the life of the process, so timing a stretch of work takes the difference
// of two calls.
double ownCpuSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Takes a copy, so sorting leaves the caller's order alone. For {3, 1, 2} index 1 gives 2; for
// four values index 2 gives the third smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// runs must be at least 1, since median() needs a value. The first run that fails ends the series
// with both times still 0.
Figures measure(const std::vector<std::string> &argv, int runs)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    Figures figures;
    for (int run = 0; run < runs; ++run) {
        const ChildResult result = runChild(argv);
        if (!result.ok)
            return figures;
        cpu.push_back(result.cpuSeconds);
        wall.push_back(result.seconds);
        figures.status = result.status;
        figures.outputBytes = result.output.size();
    }
    figures.cpu = median(cpu);
    figures.wall = median(wall);
    return figures;
}

void report(const char *what, const Figures &figures)
{
    std::printf("%-44s %8.3f s CPU %8.3f s wall  exit %d, %zu bytes out\n", what, figures.cpu,
        figures.wall, figures.status, figures.outputBytes);
}

} // namespace bench
