// SPDX-License-Identifier: GPL-3.0-or-later
// The tag writer and reader, and the file scanner's throughput on generated
// files of 1 MiB and 256 MiB, beside what the machine gives for merely
// reading the same cached file (read() here, and cat) and for
// `grep -c -i -F '<body'` on it. Every file benchmark counts wall time, since
// cat and grep run in processes of their own.

#include "bench/bench_files.h"
#include "core/body_tag.h"
#include "core/contrast_fix.h"
#include "core/file_scanner.h"
#include "core/vision.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using bench::Layout;

namespace {

void BM_FormatBodyTag(benchmark::State &state)
{
    BodyColours colours;
    for (auto _ : state) {
        colours.values[0] += 0x010101;
        benchmark::DoNotOptimize(FormatBodyTag(colours));
    }
}
BENCHMARK(BM_FormatBodyTag);

void BM_ParseBodyTag(benchmark::State &state, std::string tag)
{
    BodyColours colours;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseBodyTag(tag, colours));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * tag.size()));
}
BENCHMARK_CAPTURE(BM_ParseBodyTag, written, FormatBodyTag(BodyColours {}));
BENCHMARK_CAPTURE(BM_ParseBodyTag, lower_case_lines,
    std::string("  <body\r\n  bgcolor=\"#ffffff\"\r\n  text = #000000\r\n  link=\"#0000ff\" "
                "vlink=#990099 alink=\"#ff0000\">\r\n"));

struct BenchFile
{
    fs::path path;
    Layout layout;
    std::size_t size;
};

// What a paint of the simulated preview adds: its five colours.
void BM_SimulateFiveColours(benchmark::State &state)
{
    BodyColours colours;
    for (auto _ : state) {
        colours.values[0] += 0x010101;
        for (COLORREF colour : colours.values)
            benchmark::DoNotOptimize(SimulateVision(colour, Vision::Deuteranopia));
    }
}
BENCHMARK(BM_SimulateFiveColours);

// One "Raise contrast" entry: the hue-line search, and the 216 colours.
void BM_RaiseContrast(benchmark::State &state, bool webSafe)
{
    COLORREF colour = makeColour(0xFF, 0x00, 0x00);
    for (auto _ : state) {
        colour ^= 0x000100;
        benchmark::DoNotOptimize(RaiseContrast(colour, 0x00FFFFFF, kContrastAAA, webSafe));
    }
}
BENCHMARK_CAPTURE(BM_RaiseContrast, hue_line, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RaiseContrast, web_safe, true)->Unit(benchmark::kMicrosecond);

void BM_ScanFile(benchmark::State &state, BenchFile file)
{
    const bool expected = file.layout != Layout::NoTag;
    std::string tag;
    for (auto _ : state) {
        if (ReadBodyTagFromFile(file.path, tag) != expected) {
            state.SkipWithError("unexpected scan result");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * file.size));
}

// read() in pieces of the scanner's size, looking at nothing.
void BM_ReadOnly(benchmark::State &state, BenchFile file)
{
    auto buffer = std::make_unique<char[]>(kFileScanChunkSize);
    for (auto _ : state) {
        const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t total = 0;
        ssize_t n;
        while ((n = ::read(fd, buffer.get(), kFileScanChunkSize)) > 0)
            total += std::size_t(n);
        ::close(fd);
        if (total != file.size) {
            state.SkipWithError("short read");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * file.size));
}

void BM_Command(
    benchmark::State &state, std::vector<std::string> argv, std::string expected, std::size_t size)
{
    for (auto _ : state) {
        const bench::ChildResult child = bench::runChild(argv);
        if (!child.ok || child.output != expected) {
            state.SkipWithError(("unexpected output of " + argv[0] + ": " + child.output).c_str());
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * size));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const bench::TempFolder folder;
    if (folder.path().empty()) {
        std::fprintf(stderr, "bench_core: cannot make a temporary folder\n");
        return 1;
    }
    // What starting a program costs here, the floor under the cat and grep
    // figures of the small files.
    benchmark::RegisterBenchmark("BM_SpawnOnly", BM_Command,
        std::vector<std::string> {"env", "LC_ALL=C", "true"}, std::string(), std::size_t(0))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    std::vector<BenchFile> files;
    for (std::size_t size : {std::size_t(1) << 20, std::size_t(256) << 20}) {
        for (Layout layout : {Layout::TagAtEnd, Layout::NoTag, Layout::OneLongLine}) {
            const std::string name
                = std::string(bench::layoutName(layout)) + "/" + std::to_string(size >> 20) + "MiB";
            const fs::path path = folder.path()
                / (std::string(bench::layoutName(layout)) + "-" + std::to_string(size >> 20)
                    + "MiB.html");
            if (!bench::writeTextFile(path, layout, size)) {
                std::fprintf(stderr, "bench_core: cannot write %s\n", path.c_str());
                return 1;
            }
            const BenchFile file {path, layout, size};
            files.push_back(file);
            const std::string grepCount = layout == Layout::NoTag ? "0\n" : "1\n";
            benchmark::RegisterBenchmark(("BM_ScanFile/" + name).c_str(), BM_ScanFile, file)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_ReadOnly/" + name).c_str(), BM_ReadOnly, file)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Cat/" + name).c_str(), BM_Command,
                std::vector<std::string> {"sh", "-c", "cat \"$0\" >/dev/null", path}, std::string(),
                size)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
            // grep in the C locale, its fastest case.
            benchmark::RegisterBenchmark(("BM_GrepCount/" + name).c_str(), BM_Command,
                std::vector<std::string> {
                    "env", "LC_ALL=C", "grep", "-c", "-i", "-F", "<body", path},
                grepCount, size)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
