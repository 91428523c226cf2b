// SPDX-License-Identifier: GPL-3.0-or-later
// The file scanner beside the ceiling for any program that reads a file (a
// plain read() loop into a page-aligned buffer of 1 MiB, looking at nothing)
// and beside `grep -c -i -F '<body'`, in one run, on cached files of 256 MiB
// and 1 GiB whose <body> tag stands on the last line. Two kinds of content:
// long lines of prose with a little inline markup, and table rows with a '<'
// every 10 to 20 bytes and CR LF line ends; each also as UTF-16 with a
// byte-order mark.
//
// For the record the read loop also runs with page-aligned buffers of 64 KiB
// to 512 KiB, which stay in the processor's cache and read faster, and with
// a 1 MiB buffer from make_unique<char[]>, 16 bytes into a page, where the
// kernel's copy is slower. "/1M" is the scanner's throughput over the
// aligned 1 MiB loop's, "/best" over the fastest of the aligned loops, and
// "/grep" over grep's.
//
// The window's import and `--check` read a page with its style sheets,
// through the page reader, which must look at every tag: its column
// ("page") and its throughput over the aligned loop's ("pg/1M") are for the
// record too.
//
// They run in turn, several rounds; each throughput is the median over the
// rounds, and each ratio the median of the ratios within a round, which a
// load that changes from round to round moves less.
//
// `bench_scan_ratio [SIZE_MIB...]` measures only the sizes given.

#include "bench/bench_files.h"
#include "core/css/page_style.h"
#include "core/css/sheet_cache.h"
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

// Exactly size bytes: the mark, blocks of content, blanks, then the tag on
// the last line.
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
    while (ok && left >= block.size()) {
        ok = bench::writeAll(fd, block.data(), block.size());
        left -= block.size();
    }
    // Blanks up to the tail, so that no tag is cut and the page reader meets
    // the tag as a browser would. Every size here is even, so UTF-16 stays
    // in whole units.
    const std::string blanks
        = encoded(std::string(left / (encoding == Encoding::Utf8 ? 1 : 2), ' '), encoding);
    ok = ok && bench::writeAll(fd, blanks.data(), blanks.size());
    ok = ok && bench::writeAll(fd, tail.data(), tail.size());
    return ::close(fd) == 0 && ok;
}

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A buffer for the read loop: page-aligned, or where make_unique<char[]>
// puts a block of that size.
struct LoopBuffer
{
    std::size_t size;
    bool aligned;
    char *data = nullptr;
    std::unique_ptr<char[]> unaligned;

    LoopBuffer(std::size_t bytes, bool pageAligned)
        : size(bytes)
        , aligned(pageAligned)
    {
        if (aligned) {
            data = static_cast<char *>(std::aligned_alloc(4096, size));
        } else {
            unaligned = std::make_unique<char[]>(size);
            data = unaligned.get();
        }
        // Touched once, so that no run pays for its first faults.
        std::memset(data, 1, size);
    }
    ~LoopBuffer()
    {
        if (aligned)
            std::free(data);
    }
    LoopBuffer(const LoopBuffer &) = delete;
    LoopBuffer &operator=(const LoopBuffer &) = delete;

    std::string name() const
    {
        std::string text = size >= (std::size_t(1) << 20) ? std::to_string(size >> 20) + "M"
                                                          : std::to_string(size >> 10) + "K";
        if (!aligned) {
            text += '+';
            text += std::to_string(reinterpret_cast<std::uintptr_t>(data) % 4096);
        }
        return text;
    }
};

// read() into the buffer until the end, looking at nothing.
double timeReadLoop(const fs::path &file, std::size_t size, const LoopBuffer &buffer)
{
    const double start = now();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t total = 0;
    ssize_t n;
    while (fd >= 0 && (n = ::read(fd, buffer.data, buffer.size)) > 0)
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

// The page's colours as --check reads them: the tag on the last line gives
// the background.
double timePageReader(const fs::path &file)
{
    const double start = now();
    FileSheetLoader loader;
    SheetCache cache(loader);
    PageStyle style;
    const FileScanStatus status = ReadPageStyleFile(file.string(), cache, style);
    const double seconds = now() - start;
    const bool found = status.result == FileScanResult::Found
        && style.light.colours[0].state != PageColour::State::Default
        && style.light.colours[0].colour == 0xFFFFFF;
    return found ? seconds : -1;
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
    // The yardstick first; the others only for the record.
    const std::size_t kLoopSizes[]
        = {std::size_t(1) << 20, 64 << 10, 128 << 10, 256 << 10, 512 << 10};
    std::vector<std::unique_ptr<LoopBuffer>> loops;
    for (const std::size_t bytes : kLoopSizes)
        loops.push_back(std::make_unique<LoopBuffer>(bytes, true));
    loops.push_back(std::make_unique<LoopBuffer>(kReadBuffer, false));
    const std::size_t kAlignedLoops = std::size(kLoopSizes);

    std::printf("files in %s, read in turn: the scanner and the aligned 1 MiB read() loop (either\n"
                "first), the other loops, grep; medians over the rounds; read() columns name the\n"
                "buffer's size (+N: that many bytes into a page); ratios are the scanner's\n"
                "throughput over the others'; throughputs in GB/s\n",
        folder.path().c_str());
    std::printf("%-17s %-8s %5s %7s", "content", "encoding", "MiB", "scanner");
    for (const auto &loop : loops)
        std::printf(" %7s", loop->name().c_str());
    std::printf(" %6s  %5s %5s %5s %6s %5s\n", "grep", "/1M", "/best", "/grep", "page", "pg/1M");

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
                timeReadLoop(file, size, *loops[0]); // into the page cache
                timeScanner(file, tag);
                std::vector<double> scan, grep, page, overAligned, overBest, overGrep, pageOver;
                std::vector<std::vector<double>> read(loops.size());
                bool ok = true;
                for (int run = 0; run < runs && ok; ++run) {
                    // The scanner and the yardstick take turns at going first.
                    if (run % 2 == 0) {
                        scan.push_back(timeScanner(file, tag));
                        read[0].push_back(timeReadLoop(file, size, *loops[0]));
                    } else {
                        read[0].push_back(timeReadLoop(file, size, *loops[0]));
                        scan.push_back(timeScanner(file, tag));
                    }
                    for (std::size_t i = 1; i < loops.size(); ++i)
                        read[i].push_back(timeReadLoop(file, size, *loops[i]));
                    grep.push_back(timeGrep(file, count));
                    page.push_back(timePageReader(file));
                    ok = scan.back() > 0 && grep.back() > 0 && page.back() > 0;
                    double fastest = read[0].back();
                    for (std::size_t i = 0; i < loops.size(); ++i) {
                        ok = ok && read[i].back() > 0;
                        if (i < kAlignedLoops)
                            fastest = std::min(fastest, read[i].back());
                    }
                    // Runs side by side meet the same load of the machine.
                    overAligned.push_back(read[0].back() / scan.back());
                    overBest.push_back(fastest / scan.back());
                    overGrep.push_back(grep.back() / scan.back());
                    pageOver.push_back(read[0].back() / page.back());
                }
                fs::remove(file);
                if (!ok) {
                    std::fprintf(stderr, "bench_scan_ratio: a run failed (%s, %s)\n",
                        kindName(kind), encodingName(encoding));
                    return 1;
                }
                const double gb = double(size) / 1e9;
                std::printf("%-17s %-8s %5zu %7.2f", kindName(kind), encodingName(encoding),
                    size >> 20, gb / bench::median(scan));
                for (const auto &times : read)
                    std::printf(" %7.2f", gb / bench::median(times));
                std::printf(" %6.2f  %5.2f %5.2f %5.1f %6.2f %5.3f  (grep found %s)\n",
                    gb / bench::median(grep), bench::median(overAligned), bench::median(overBest),
                    bench::median(overGrep), gb / bench::median(page), bench::median(pageOver),
                    count.c_str());
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
