// SPDX-License-Identifier: GPL-3.0-or-later
// swatchling --check over 10,000 small pages, beside grep -l -i '<body' over
// the same files: the CPU time (user and system) and the wall time of each,
// the median of a few runs with the files in the page cache. Then the
// checker's own part in this process, without the program's start, on one
// thread and on the threads the program uses.

#include "bench/bench_files.h"
#include "core/page_check_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 10000;
constexpr int kRuns = 5;

// A page like a hand-written one: a head, a tag with five colours, a few
// lines of text; one page in three fails a check.
std::string page(int i)
{
    char tag[160];
    const unsigned text = (i % 3 == 0) ? 0x999999 : 0x000000;
    std::snprintf(tag, sizeof tag,
        "<body bgcolor=\"#FFFFFF\" text=\"#%06X\" link=\"#0066CC\" vlink=\"#9933CC\" "
        "alink=\"#CC3300\">",
        text);
    return "<!DOCTYPE html>\n<html>\n<head>\n<title>Page " + std::to_string(i)
        + "</title>\n</head>\n" + tag + "\n<h1>Page " + std::to_string(i)
        + "</h1>\n<p>Some text of the page, and <a href=\"next.html\">a link</a>.</p>\n"
          "</body>\n</html>\n";
}

} // namespace

int main()
{
    // As on a server: no display of any kind.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);

    bench::TempFolder folder;
    std::vector<std::string> names;
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < kPages; ++i) {
        const std::filesystem::path file = folder.path() / ("page-" + std::to_string(i) + ".html");
        std::ofstream(file, std::ios::binary) << page(i);
        names.push_back(file.string());
        paths.push_back(file);
    }
    std::printf("%d pages of about %zu bytes, median of %d runs\n", kPages, page(0).size(), kRuns);

    const auto with = [&](std::vector<std::string> argv) {
        argv.insert(argv.end(), names.begin(), names.end());
        return argv;
    };
    bench::report("grep -l -i '<body'", bench::measure(with({"grep", "-l", "-i", "<body"}), kRuns));
    bench::report(
        "swatchling --check", bench::measure(with({SWATCHLING_PROGRAM, "--check"}), kRuns));
    bench::report("swatchling --check --verbose",
        bench::measure(with({SWATCHLING_PROGRAM, "--check", "--verbose"}), kRuns));
    bench::report("swatchling --check --format=json",
        bench::measure(with({SWATCHLING_PROGRAM, "--check", "--format=json"}), kRuns));
    bench::report("swatchling --check --vision=deuteranopia",
        bench::measure(with({SWATCHLING_PROGRAM, "--check", "--vision=deuteranopia"}), kRuns));
    bench::report("swatchling --version (the start alone)",
        bench::measure({SWATCHLING_PROGRAM, "--version"}, kRuns));

    for (const unsigned threads : {1u, CheckThreadCount(paths.size())}) {
        std::vector<double> cpu;
        int failing = 0;
        for (int run = 0; run < kRuns; ++run) {
            failing = 0;
            const double before = bench::ownCpuSeconds();
            CheckFiles(paths, {}, threads, [&](std::size_t, const FileCheck &check) {
                failing += check.checked() && !check.page.passes() ? 1 : 0;
            });
            cpu.push_back(bench::ownCpuSeconds() - before);
        }
        std::printf("CheckFiles in this process, %u thread(s)     %8.3f s CPU  %d pages fail\n",
            threads, bench::median(cpu), failing);
    }
    return 0;
}
