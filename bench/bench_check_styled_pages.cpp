// SPDX-License-Identifier: GPL-3.0-or-later
// swatchling --check over 10,000 pages that set their colours as today's
// pages do, in two linked sheets each (a site's sheet, which imports a
// theme, and a section's), beside grep -l -i '<link' over the same pages:
// CPU and wall time, the median of a few runs with the files in the page
// cache. Then the checker's own part in this process. The goal: well under
// one second of CPU for the 10,000 pages, each shared sheet read once.

#include "bench/bench_files.h"
#include "core/page_check_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 10000;
constexpr int kSections = 20;
constexpr int kRuns = 5;

std::string page(int i)
{
    const int section = i % kSections;
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"color-scheme\" content=\"light dark\">\n<title>Page "
        + std::to_string(i)
        + "</title>\n<link rel=\"stylesheet\" href=\"css/site.css\">\n"
          "<link rel=\"stylesheet\" href=\"css/section-"
        + std::to_string(section)
        + ".css\">\n<!-- <link rel=\"stylesheet\" href=\"old.css\"> -->\n"
          "<script>document.documentElement.className = 'js';</script>\n</head>\n<body>\n"
          "<h1>Page "
        + std::to_string(i)
        + "</h1>\n<p>Some text of the page, and <a href=\"next.html\">a link</a>.</p>\n"
          "</body>\n</html>\n";
}

const char *const kSite = R"(@charset "utf-8";
@import url("theme.css");
*, *::before, *::after { box-sizing: border-box }
html { font: 16px/1.5 system-ui, sans-serif }
body { margin: 0 auto; max-width: 70ch; color: var(--ink); background: var(--paper) }
a { color: var(--link) }
a:visited { color: var(--visited) }
a:active { color: var(--active) }
.nav a, .footer a { text-decoration: none }
@media (max-width: 600px) { body { padding: 0 1em } }
@media print { a { color: black } }
)";

const char *const kTheme = R"(:root {
  --ink: #1b1b1b; --paper: #ffffff; --link: #1f6fbf; --visited: #9a4fc0; --active: #c0392b;
}
@media (prefers-color-scheme: dark) {
  :root { --ink: #e8e8e8; --paper: #121212; --link: #4f86c6; --visited: #9a6fc0; --active: #c0605a }
}
)";

std::string section(int s)
{
    // One section in four has a link colour too pale for the background.
    return "/* section " + std::to_string(s) + " */\n.section-" + std::to_string(s)
        + " h1 { font-size: 2rem }\n" + (s % 4 == 0 ? "a:link { color: #7f9fd0 }\n" : "")
        + "@supports (display: grid) { .grid { display: grid } }\n";
}

} // namespace

int main()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(name);

    bench::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "css");
    std::ofstream(folder.path() / "css" / "site.css", std::ios::binary) << kSite;
    std::ofstream(folder.path() / "css" / "theme.css", std::ios::binary) << kTheme;
    for (int s = 0; s < kSections; ++s)
        std::ofstream(
            folder.path() / "css" / ("section-" + std::to_string(s) + ".css"), std::ios::binary)
            << section(s);
    std::vector<std::string> names;
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < kPages; ++i) {
        const std::filesystem::path file = folder.path() / ("page-" + std::to_string(i) + ".html");
        std::ofstream(file, std::ios::binary) << page(i);
        names.push_back(file.string());
        paths.push_back(file);
    }
    std::printf("%d pages of about %zu bytes, two linked sheets each (%d sheets in all), median "
                "of %d runs\n",
        kPages, page(0).size(), kSections + 2, kRuns);

    const auto with = [&](std::vector<std::string> argv) {
        argv.insert(argv.end(), names.begin(), names.end());
        return argv;
    };
    bench::report("grep -l -i '<link'", bench::measure(with({"grep", "-l", "-i", "<link"}), kRuns));
    bench::report(
        "swatchling --check", bench::measure(with({SWATCHLING_PROGRAM, "--check"}), kRuns));
    bench::report("swatchling --check --format=json",
        bench::measure(with({SWATCHLING_PROGRAM, "--check", "--format=json"}), kRuns));

    for (const unsigned threads : {1u, CheckThreadCount(paths.size())}) {
        std::vector<double> cpu;
        int failing = 0;
        int dark = 0;
        for (int run = 0; run < kRuns; ++run) {
            failing = 0;
            dark = 0;
            const double before = bench::ownCpuSeconds();
            CheckFiles(paths, {}, threads, [&](std::size_t, const FileCheck &check) {
                failing += check.checked() && !check.passes() ? 1 : 0;
                dark += check.hasDark ? 1 : 0;
            });
            cpu.push_back(bench::ownCpuSeconds() - before);
        }
        std::printf(
            "CheckFiles in this process, %u thread(s)     %8.3f s CPU  %d pages fail, %d dark\n",
            threads, bench::median(cpu), failing, dark);
    }
    return 0;
}
