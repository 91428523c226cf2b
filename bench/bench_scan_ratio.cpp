// SPDX-License-Identifier: GPL-3.0-or-later
// The file scanner beside the ceiling for any program that reads a file (a
// plain read() loop with a 1 MiB buffer) and beside `grep -c -i -F '<body'`,
// in one run, on cached files of 256 MiB and 1 GiB whose <body> tag stands on
// the last line. Two kinds of content: long lines of prose with a little
// inline markup, and table rows with a '<' every 10 to 20 bytes and CR LF
// line ends; each also as UTF-16 with a byte-order mark. The three run in
// turn, several rounds; each throughput is the median over the rounds, and
// each ratio (the scanner's throughput over the read loop's and over grep's)
// the median of the ratios within a round, which a load that changes from
// round to round moves less.
//
// `bench_scan_ratio [SIZE_MIB...]` measures only the sizes given.

#include "bench/bench_files.h"
#include "core/file_scanner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadBuffer = std::size_t(1) << 20;
constexpr std::string_view kTag = "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\">";
constexpr std::string_view kExpectedTag
    = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">";

enum class Kind { Prose, TableRows };
enum class Encoding { Utf8, Utf16LE, Utf16BE };

const char *kindName(Kind kind)
{
    return kind == Kind::Prose ? "long text lines" : "table rows, CR LF";
}

const char *encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return "UTF-8";
    case Encoding::Utf16LE:
        return "UTF-16LE";
    case Encoding::Utf16BE:
        return "UTF-16BE";
    }
    return "?";
}

// A small generator, so that the lines are not all alike and every run makes
// the same file.
struct Random
{
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    unsigned below(unsigned n)
    {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return unsigned(state >> 33) % n;
    }
};

// About 1 MiB of the content, ending with a whole line.
std::string makeBlock(Kind kind)
{
    static constexpr std::string_view kWords[] = {"lorem", "ipsum", "dolor", "sit", "amet",
        "consectetur", "adipiscing", "elit", "sed", "do", "eiusmod", "tempor", "incididunt", "ut",
        "labore", "et", "dolore", "magna", "aliqua", "enim", "ad", "minim", "veniam", "quis",
        "nostrud", "exercitation", "ullamco", "laboris", "nisi", "aliquip", "ex", "ea", "commodo",
        "consequat", "Duis", "aute", "irure", "in", "reprehenderit", "voluptate", "velit", "esse"};
    Random random;
    std::string block;
    while (block.size() < kReadBuffer) {
        if (kind == Kind::Prose) {
            // A paragraph of 1 to 4 KiB on one line; now and then a word in
            // bold, a link or a line break, so that a "<B" that opens no
            // <BODY turns up too.
            const std::size_t length = 1024 + random.below(3072);
            const std::size_t start = block.size();
            while (block.size() - start < length) {
                const std::string_view word = kWords[random.below(std::size(kWords))];
                switch (random.below(40)) {
                case 0:
                    block += "<b>";
                    block += word;
                    block += "</b>";
                    break;
                case 1:
                    block += "<a href=\"page";
                    block += std::to_string(random.below(100));
                    block += ".html\">";
                    block += word;
                    block += "</a>";
                    break;
                case 2:
                    block += word;
                    block += "<br>";
                    break;
                default:
                    block += word;
                }
                block += random.below(12) == 0 ? ". " : " ";
            }
            block += '\n';
        } else {
            block += "<tr><td>";
            block += std::to_string(100000 + random.below(900000));
            block += "</td><td>";
            block += kWords[random.below(std::size(kWords))];
            block += ' ';
            block += kWords[random.below(std::size(kWords))];
            block += "</td><td align=\"right\">";
            block += std::to_string(random.below(10000));
            block += '.';
            block += std::to_string(10 + random.below(90));
            block += "</td><td>";
            block += random.below(4) == 0 ? "<b>sold out</b>" : "in stock";
            block += "</td></tr>\r\n";
        }
    }
    return block;
}

std::string encoded(std::string_view text, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        out += encoding == Encoding::Utf16LE ? c : '\0';
        out += encoding == Encoding::Utf16LE ? '\0' : c;
    }
    return out;
}

// Exactly size bytes: the mark, blocks of content, then the tag on the last
// line.
bool writeFile(const fs::path &file, Kind kind, Encoding encoding, std::size_t size)
{
    const std::string block = encoded(makeBlock(kind), encoding);
    const std::string mark = encoding == Encoding::Utf8 ? ""
        : encoding == Encoding::Utf16LE                 ? "\xFF\xFE"
                                                        : "\xFE\xFF";
    const std::string tail = encoded(std::string(kTag) + "\r\n", encoding);
    if (size < mark.size() + tail.size())
        return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = bench::writeAll(fd, mark.data(), mark.size());
    std::size_t left = size - mark.size() - tail.size();
    while (ok && left > 0) {
        // Whole characters only, so that the tail stays in step.
        std::size_t n = std::min(left, block.size());
        ok = bench::writeAll(fd, block.data(), n);
        left -= n;
    }
    ok = ok && bench::writeAll(fd, tail.data(), tail.size());
    return ::close(fd) == 0 && ok;
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The ceiling: read() into one buffer of 1 MiB until the end, looking at
// nothing.
double timeReadLoop(const fs::path &file, std::size_t size)
{
    static const auto buffer = [] {
        auto b = std::make_unique<char[]>(kReadBuffer);
        std::memset(b.get(), 1, kReadBuffer);
        return b;
    }();
    const double start = now();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t total = 0;
    ssize_t n;
    while (fd >= 0 && (n = ::read(fd, buffer.get(), kReadBuffer)) > 0)
        total += std::size_t(n);
    if (fd >= 0)
        ::close(fd);
    const double seconds = now() - start;
    return total == size ? seconds : -1;
}

double timeScanner(const fs::path &file, std::string &tag)
{
    const double start = now();
    const bool found = ReadBodyTagFromFile(file, tag);
    const double seconds = now() - start;
    return found && tag == kExpectedTag ? seconds : -1;
}

double timeGrep(const fs::path &file, std::string &count)
{
    const bench::ChildResult child
        = bench::runChild({"env", "LC_ALL=C", "grep", "-c", "-i", "-F", "<body", file.string()});
    count = child.output;
    while (!count.empty() && count.back() == '\n')
        count.pop_back();
    return child.ok ? child.seconds : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::uint64_t freeBytes(const fs::path &folder)
{
    struct statvfs status
    {
    };
    if (::statvfs(folder.c_str(), &status) != 0)
        return 0;
    return std::uint64_t(status.f_bavail) * status.f_frsize;
}

// What the page cache may still take, from /proc/meminfo.
std::uint64_t availableMemory()
{
    std::FILE *info = std::fopen("/proc/meminfo", "r");
    if (!info)
        return 0;
    char line[256];
    unsigned long long kib = 0;
    while (std::fgets(line, sizeof line, info)) {
        if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1)
            break;
    }
    std::fclose(info);
    return kib * 1024;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        const long mib = std::strtol(argv[i], nullptr, 10);
        if (mib <= 0) {
            std::fprintf(stderr, "usage: %s [SIZE_MIB...]\n", argv[0]);
            return 2;
        }
        sizes.push_back(std::size_t(mib) << 20);
    }
    if (sizes.empty())
        sizes = {std::size_t(256) << 20, std::size_t(1) << 30};

    const bench::TempFolder folder;
    if (folder.path().empty()) {
        std::fprintf(stderr, "bench_scan_ratio: cannot make a temporary folder\n");
        return 1;
    }
    std::printf(
        "files in %s, read in turn: the scanner and read() with 1 MiB (either first), grep;\n"
        "medians over the rounds; ratios are the scanner's throughput over the others'\n",
        folder.path().c_str());
    std::printf("%-18s %-8s %6s  %14s %14s %14s  %7s %7s\n", "content", "encoding", "MiB",
        "scanner GB/s", "read() GB/s", "grep GB/s", "/read", "/grep");

    const Kind kinds[] = {Kind::Prose, Kind::TableRows};
    const Encoding encodings[] = {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE};
    for (const std::size_t size : sizes) {
        // One file at a time; it must fit on the disk and stay in the cache.
        if (freeBytes(folder.path()) < size + (std::uint64_t(256) << 20)) {
            std::fprintf(stderr, "bench_scan_ratio: not enough free disk for %zu MiB in %s\n",
                size >> 20, folder.path().c_str());
            return 1;
        }
        if (availableMemory() < 2 * std::uint64_t(size))
            std::printf("(only %llu MiB of memory available: the %zu MiB file may not stay "
                        "cached)\n",
                static_cast<unsigned long long>(availableMemory() >> 20), size >> 20);
        const int runs = size <= (std::size_t(256) << 20) ? 11 : 7;
        for (const Kind kind : kinds) {
            for (const Encoding encoding : encodings) {
                const fs::path file = folder.path() / "page.html";
                if (!writeFile(file, kind, encoding, size)) {
                    std::fprintf(stderr, "bench_scan_ratio: cannot write %s\n", file.c_str());
                    fs::remove(file);
                    return 1;
                }
                std::string tag;
                std::string count;
                timeReadLoop(file, size); // into the page cache
                timeScanner(file, tag);
                std::vector<double> scan, read, grep, overRead, overGrep;
                bool ok = true;
                for (int run = 0; run < runs && ok; ++run) {
                    // The scanner and the read loop take turns at going first.
                    if (run % 2 == 0) {
                        scan.push_back(timeScanner(file, tag));
                        read.push_back(timeReadLoop(file, size));
                    } else {
                        read.push_back(timeReadLoop(file, size));
                        scan.push_back(timeScanner(file, tag));
                    }
                    grep.push_back(timeGrep(file, count));
                    ok = scan.back() > 0 && read.back() > 0 && grep.back() > 0;
                    // Runs side by side meet the same load of the machine.
                    overRead.push_back(read.back() / scan.back());
                    overGrep.push_back(grep.back() / scan.back());
                }
                fs::remove(file);
                if (!ok) {
                    std::fprintf(stderr, "bench_scan_ratio: a run failed (%s, %s)\n",
                        kindName(kind), encodingName(encoding));
                    return 1;
                }
                const double gb = double(size) / 1e9;
                std::printf(
                    "%-18s %-8s %6zu  %14.2f %14.2f %14.2f  %7.2f %7.2f   (grep found %s)\n",
                    kindName(kind), encodingName(encoding), size >> 20, gb / median(scan),
                    gb / median(read), gb / median(grep), median(overRead), median(overGrep),
                    count.c_str());
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
