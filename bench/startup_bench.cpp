// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted frame, and peak memory, of swatchling against
// an empty Qt dialog, measured side by side in one run.
//
//   bench_startup [--runs N]
//
// "swatchling FILE" starts it with a page to import, as "Open with" does;
// "QDialog + label" is the empty dialog with one line of text, which shows
// what bringing up the fonts costs on its own. The ratios compare swatchling
// without a file with both yardsticks: the dialog that shows one label, the
// least any window with a text costs, where the goal is 1.10 for time and
// memory alike, and the empty dialog.
//
// Both programs are built next to this one with first_paint_exit.cpp, which
// makes them print the moment of their first finished frame and leave. Each
// run starts each in turn (rotating which goes first), takes the time
// from just before the spawn to that moment and the child's peak resident set
// from wait4(). The Qt platform is QT_QPA_PLATFORM, offscreen when unset.
// The settings live in a temporary folder, written once by a warm-up run.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;

struct Sample
{
    double firstPaintMs = 0;
    double peakRssMiB = 0;
};

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the program once; nothing when it does not paint within the timeout.
std::optional<Sample> runOnce(const fs::path &program, const std::vector<std::string> &args)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    std::vector<std::string> words {program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (auto &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return std::nullopt;
    }

    std::string text;
    long long painted = 0;
    const long long deadline = start + 20'000'000'000LL;
    while (painted == 0) {
        const long long left = (deadline - monotonicNs()) / 1'000'000;
        pollfd p {out[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0)
            break;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, static_cast<size_t>(n));
        if (auto at = text.find("first-paint ");
            at != std::string::npos && text.find('\n', at) != std::string::npos)
            painted = std::atoll(text.c_str() + at + 12);
    }
    close(out[0]);
    if (painted == 0)
        kill(pid, SIGKILL);

    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
    if (painted == 0) {
        std::fprintf(stderr, "%s never painted a frame\n", program.c_str());
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s ended with status %d\n", program.c_str(), status);
    return Sample {(painted - start) / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series
{
    const char *name;
    fs::path program;
    std::vector<std::string> args;
    std::vector<double> ms, mib;
};

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
    }

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        platform = "offscreen";
    }

    char tmpl[] = "/tmp/swatchling-bench-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path home(tmpl);
    fs::create_directories(home / "config");
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);

    // A page to import, as "Open with" would hand one over.
    const fs::path page = home / "page.html";
    if (FILE *f = std::fopen(page.c_str(), "w")) {
        std::fputs("<HTML><BODY BGCOLOR=\"#336699\" TEXT=\"#FFFFFF\"></BODY></HTML>\n", f);
        std::fclose(f);
    }

    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    std::vector<Series> series {
        {"swatchling", here / "swatchling_first_paint", {}, {}, {}},
        {"swatchling FILE", here / "swatchling_first_paint", {page.string()}, {}, {}},
        {"QDialog + label", here / "empty_dialog_first_paint", {"--label"}, {}, {}},
        {"empty QDialog", here / "empty_dialog_first_paint", {}, {}, {}},
    };

    // Warm-up: the settings file and the font caches exist after this.
    bool ok = true;
    for (auto &s : series)
        ok = ok && runOnce(s.program, s.args);
    // The programs take turns, each run starting with the next one, so that
    // no program always follows the same other.
    for (int run = 0; ok && run < runs; ++run) {
        for (size_t k = 0; ok && k < series.size(); ++k) {
            Series &s = series[(run + k) % series.size()];
            const auto sample = runOnce(s.program, s.args);
            ok = sample.has_value();
            if (ok) {
                s.ms.push_back(sample->firstPaintMs);
                s.mib.push_back(sample->peakRssMiB);
            }
        }
    }
    fs::remove_all(home);
    if (!ok)
        return 1;

    std::printf(
        "start-up to the first painted frame, %d runs each, QT_QPA_PLATFORM=%s\n", runs, platform);
    std::printf(
        "%-16s %10s %10s %10s %14s\n", "program", "median ms", "min ms", "max ms", "peak RSS MiB");
    for (const auto &s : series) {
        std::printf("%-16s %10.1f %10.1f %10.1f %14.2f\n", s.name, median(s.ms),
            *std::min_element(s.ms.begin(), s.ms.end()),
            *std::max_element(s.ms.begin(), s.ms.end()), median(s.mib));
    }
    const Series &product = series[0];
    const auto ratios = [&product](const Series &yardstick, const char *name, double goal) {
        const double timeRatio = median(product.ms) / median(yardstick.ms);
        const double memRatio = median(product.mib) / median(yardstick.mib);
        std::printf("ratio swatchling / %s: start-up %.3f, memory %.3f (goal: both at most %.2f: "
                    "%s)\n",
            name, timeRatio, memRatio, goal,
            timeRatio <= goal && memRatio <= goal ? "met" : "not met");
    };
    ratios(series[2], "one-label dialog", 1.1);
    ratios(series[3], "empty", 1.2);
    return 0;
}
