// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory and time of the file scanner on files of 2 GiB without a line
// break or without any <BODY, each scan in a fresh process (this program run
// as `bench_scan_memory --scan FILE`), beside grep on the same file.

#include "bench/bench_files.h"
#include "core/file_scanner.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using bench::Layout;

namespace {

// Plays two roles, chosen by the arguments. Without any, it makes one file of exactly kSize bytes
// per case, reads it once, and runs itself with --scan and then grep on it as child processes. The
// --scan role does one scan and prints a single line, which the parent gets back through
// runChild() and report() puts in its table.
constexpr std::size_t kSize = std::size_t(2) << 30;

// Reads the file once so that every measurement finds it in the page cache.
bool warm(const fs::path &file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The bytes are dropped; only their passage through the page cache counts.
    auto buffer = std::make_unique<char[]>(1 << 20);
    while (::read(fd, buffer.get(), 1 << 20) > 0) { }
    ::close(fd);
    return true;
}

void report(const char *what, const bench::ChildResult &child, std::size_t size)
{
    // The output lands in the middle of a table row, so its line ends have to go.
    std::string output = child.output;
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    // MB are decimal here: 2147483648 bytes in 2 s print as 1074 MB/s. A grep that counts 0 and
    // exits with 1 still shows its count, as ok asks only for a normal exit.
    std::printf("  %-22s %-44s %6.2f s %7.0f MB/s  rusage peak %7.1f MiB\n", what,
        child.ok ? output.c_str() : "(failed)", child.seconds, double(size) / 1e6 / child.seconds,
        double(child.peakRssKiB) / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--scan") == 0) {
        std::string tag;
        const bool found = ReadBodyTagFromFile(argv[2], tag);
        // The peak is read after the scan, so it includes what the scan used.
        std::printf("%s, tag %zu B, own peak RSS %.1f MiB\n", found ? "true" : "false",
            found ? tag.size() : 0, double(bench::ownPeakRssKiB()) / 1024);
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--scan FILE]\n", argv[0]);
        return 2;
    }

    const bench::TempFolder folder;
    if (folder.path().empty())
        return 1;
    struct Case
    {
        const char *name;
        bool sparse;
        Layout layout;
    };
    const Case cases[] = {
        {"zeros, then a tag (sparse, no line break)", true, Layout::TagAtEnd},
        {"zeros only (sparse, no line break, no <BODY)", true, Layout::NoTag},
        {"text in one line, tag at the end", false, Layout::OneLongLine},
        {"text lines, no <BODY", false, Layout::NoTag},
    };
    std::printf("files of %zu bytes, page cache warm; the rusage peak of a child never shows less\n"
                "than this spawning process, %.1f MiB\n",
        kSize, double(bench::ownPeakRssKiB()) / 1024);
    for (const Case &c : cases) {
        const fs::path file = folder.path() / "big.html";
        // The tail is 20 bytes long, so 2147483628 zeros and the tail make kSize again. For the
        // sparse cases the layout only decides whether there is a tag.
        const bool written = c.sparse
            ? bench::writeSparseFile(file, kSize - (c.layout == Layout::NoTag ? 0 : 20),
                c.layout == Layout::NoTag ? "" : "<body text=#000000>\n")
            : bench::writeTextFile(file, c.layout, kSize);
        if (!written || !warm(file)) {
            std::fprintf(stderr, "bench_scan_memory: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", c.name);
        // /proc/self/exe starts this same program whatever its path or the current folder.
        report("ReadBodyTagFromFile", bench::runChild({"/proc/self/exe", "--scan", file}), kSize);
        report("grep -c -i -F '<body'",
            bench::runChild({"env", "LC_ALL=C", "grep", "-c", "-i", "-F", "<body", file}), kSize);
        // Removed before the next case, so that only one file of 2 GiB takes up space at a time.
        fs::remove(file);
    }
    return 0;
}
