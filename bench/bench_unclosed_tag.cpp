// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory and time of the file scanner on a file of 1 GiB in which a
// "<BODY" is never closed: once as a sparse file (zero bytes after the
// start of the tag, costing no disk), once as real text (tag attributes on
// line after line), each scan in a fresh process (this program run as
// `bench_unclosed_tag --scan FILE`). The child's peak comes from wait4(); the
// child also reports its own high-water mark from /proc/self/status, which
// does not start from the size of the process that spawned it.

#include "bench/bench_files.h"
#include "core/file_scanner.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSize = std::size_t(1) << 30;

bool writeUnclosed(const fs::path &file, bool sparse)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    std::string head = "<html>\n<head></head>\n<body bgcolor=\"#ffffff\"\n";
    ok = bench::writeAll(fd, head.data(), head.size());
    if (sparse) {
        ok = ok && ::ftruncate(fd, off_t(kSize)) == 0;
    } else {
        std::string block;
        while (block.size() < (1 << 20))
            block += "    onload=\"start(1, 2, 3); show('intro');\" data-x=\"0123456789\"\n";
        std::size_t done = head.size();
        while (ok && done < kSize) {
            const std::size_t n = std::min(block.size(), kSize - done);
            ok = bench::writeAll(fd, block.data(), n);
            done += n;
        }
    }
    return ::close(fd) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--scan") == 0) {
        std::string tag;
        const bool found = ReadBodyTagFromFile(argv[2], tag);
        std::printf("%s, own peak RSS %.1f MiB", found ? "true" : "false",
            double(bench::ownPeakRssKiB()) / 1024);
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--scan FILE]\n", argv[0]);
        return 2;
    }

    const bench::TempFolder folder;
    if (folder.path().empty())
        return 1;
    std::printf("a <BODY never closed in a file of %zu bytes; this process %.1f MiB\n", kSize,
        double(bench::ownPeakRssKiB()) / 1024);
    for (const bool sparse : {true, false}) {
        const fs::path file = folder.path() / "unclosed.html";
        if (!writeUnclosed(file, sparse)) {
            std::fprintf(stderr, "bench_unclosed_tag: cannot write %s\n", file.c_str());
            return 1;
        }
        const bench::ChildResult child = bench::runChild({"/proc/self/exe", "--scan", file});
        std::printf("  %-36s %-34s %7.3f s  rusage peak %7.1f MiB\n",
            sparse ? "sparse (zeros after the tag start)" : "text lines inside the tag",
            child.ok ? child.output.c_str() : "(failed)", child.seconds,
            double(child.peakRssKiB) / 1024);
        fs::remove(file);
    }
    return 0;
}
