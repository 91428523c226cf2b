// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_files.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

FileCheck CheckPageStyle(PageStyle style, const PageCheckOptions &options)
{
    FileCheck check;
    check.style = std::move(style);
    check.setsNoColours = check.style.setsNone;
    check.hasColours = !check.style.setsNone;
    check.page = CheckSchemeColours(check.style.light, options);
    check.hasDark = check.style.hasDark;
    if (check.hasDark)
        check.dark = CheckSchemeColours(check.style.dark, options);
    return check;
}

FileCheck CheckFile(
    const std::filesystem::path &path, const PageCheckOptions &options, SheetCache &cache) noexcept
{
    PageStyle style;
    const FileScanStatus scan = ReadPageStyleFile(path.generic_string(), cache, style);
    if (scan.result != FileScanResult::Found) {
        FileCheck check;
        check.scan = scan;
        return check;
    }
    return CheckPageStyle(std::move(style), options);
}

FileCheck CheckFile(const std::filesystem::path &path, const PageCheckOptions &options) noexcept
{
    FileSheetLoader loader;
    SheetCache cache(loader);
    return CheckFile(path, options, cache);
}

unsigned CheckThreadCount(std::size_t files)
{
    // A thread pays for itself from a few dozen files on; below that the
    // start of the threads costs more than the files.
    constexpr std::size_t kFilesPerThread = 32;
    constexpr unsigned kMostThreads = 4;
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t wanted = std::max<std::size_t>(1, files / kFilesPerThread);
    return unsigned(std::min<std::size_t>({wanted, kMostThreads, machine}));
}

void CheckFiles(const std::vector<std::filesystem::path> &paths, const PageCheckOptions &options,
    unsigned threads, const FileCheckReport &report, SheetLoader *loader)
{
    const std::size_t count = paths.size();
    // The run's sheets: each is read once, whatever thread asks first.
    FileSheetLoader files;
    SheetCache cache(loader ? *loader : files);
    if (threads <= 1 || count < 2) {
        for (std::size_t i = 0; i < count; ++i)
            report(i, CheckFile(paths[i], options, cache));
        return;
    }

    // Each result waits in its slot until the calling thread reaches it, so
    // the order of the output is the order of the names whatever thread
    // finishes first; the calling thread scans too while it waits.
    std::vector<std::optional<FileCheck>> results(count);
    std::mutex mutex;
    std::condition_variable ready;
    // The slot the calling thread sleeps on, if any: only its result wakes
    // it, not every other one.
    std::size_t awaited = count;
    std::atomic<std::size_t> next {0};
    const auto scanOne = [&]() -> bool {
        const std::size_t i = next.fetch_add(1);
        if (i >= count)
            return false;
        FileCheck check = CheckFile(paths[i], options, cache);
        bool wake = false;
        {
            const std::lock_guard lock(mutex);
            results[i] = std::move(check);
            wake = i == awaited;
        }
        if (wake)
            ready.notify_one();
        return true;
    };

    // A system that gives no more threads (a limit on processes, on address
    // space for their stacks) leaves the files to those that started, down
    // to the calling thread alone: the results are the same, only slower.
    // Plain threads joined on the way out, as std::jthread would be: libc++
    // 14 has no std::jthread.
    std::vector<std::thread> pool;
    struct Joiner
    {
        std::vector<std::thread> &threads;
        ~Joiner()
        {
            for (std::thread &thread : threads)
                thread.join();
        }
    } joiner {pool};
    pool.reserve(threads - 1);
    try {
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back([&] {
                while (scanOne()) { }
            });
    } catch (const std::system_error &) { }

    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        while (!results[i]) {
            lock.unlock();
            // Nothing left to scan: the result is on its way from another
            // thread.
            if (!scanOne()) {
                lock.lock();
                awaited = i;
                ready.wait(lock, [&] { return results[i].has_value(); });
                awaited = count;
                break;
            }
            lock.lock();
        }
        FileCheck check = std::move(*results[i]);
        results[i].reset();
        lock.unlock();
        report(i, check);
    }
}
