// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/file_import_runner.h"

#include "core/css/sheet_cache.h"
#include "core/file_scanner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

namespace {

// Runs a page scan on a detached thread while the caller waits in two phases: first a short loop
// that only repaints, then a modal progress dialog with its own event loop. Both sides share one
// Scan object, through which progress flows to the window and the cancel request flows back. The
// promise marks the end of the scan, and the result is taken only after it is fulfilled.
std::atomic<std::chrono::milliseconds::rep> g_pieceDelayMs {0};

// What the scanning thread and the window share. The thread keeps it alive
// on its own, so that Cancel need not wait for a read that hangs.
struct Scan
{
    std::atomic<bool> cancel {false};
    std::atomic<std::uint64_t> done {0};
    std::atomic<std::uint64_t> total {0};
    // Not atomic, unlike the fields above: the thread writes found and style before it fulfils the
    // promise, and the window reads them only once the future is ready.
    bool found = false;
    PageStyle style;
    std::promise<void> finished;
};

constexpr int kProgressSteps = 1000;

} // namespace

void FileImportRunner::setPieceDelayForTesting(std::chrono::milliseconds delay)
{
    g_pieceDelayMs = delay.count();
}

FileImportRunner::Result FileImportRunner::readPageStyle(
    QWidget *parent, const std::filesystem::path &path, const QString &shownName, PageStyle &style)
{
    auto scan = std::make_shared<Scan>();
    std::future<void> finished = scan->finished.get_future();
    // The shared pointer and the path are captured by value, since the detached thread may outlive
    // this call after Cancel.
    std::thread([scan, path] {
        const auto delay = std::chrono::milliseconds(g_pieceDelayMs.load());
        // The page's own sheets, read once for this import.
        FileSheetLoader loader;
        SheetCache cache(loader);
        const FileScanStatus status = ReadPageStyleFile(path.string(), cache, scan->style,
            [&scan = *scan, delay](std::uint64_t done, std::uint64_t total) {
                if (delay.count() > 0)
                    std::this_thread::sleep_for(delay);
                scan.done = done;
                scan.total = total;
                // False asks the scan to stop; a cancel is therefore noticed at the next progress
                // call, not in the middle of a read.
                return !scan.cancel.load();
            });
        scan->found = status.result == FileScanResult::Found;
        // Must stay the last step: from here on the window may move the style out.
        scan->finished.set_value();
    }).detach();

    const auto ready = [&finished] {
        return finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    const auto result = [&] {
        if (scan->found)
            style = std::move(scan->style);
        return scan->found ? Result::Found : Result::NotFound;
    };

    // Most files are read long before the dialog would show: the window goes
    // on painting meanwhile, and the user's input waits for the result.
    QElapsedTimer clock;
    clock.start();
    // Each turn waits up to 10 ms for the scan, then lets the window paint. Once kDialogDelayMs
    // has passed, the dialog takes over.
    while (finished.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        if (clock.elapsed() >= kDialogDelayMs)
            break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (ready())
        return result();

    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("FileImportRunner", "Importing tag"));
    dialog.setLabelText(QCoreApplication::translate("FileImportRunner", "Reading %1...")
                            .arg(QFileInfo(shownName).fileName().toHtmlEscaped()));
    dialog.setRange(0, kProgressSteps);
    dialog.setWindowModality(Qt::ApplicationModal);
    // With auto-close and auto-reset on, reaching the maximum would hide or reset the dialog
    // before the scan's end is seen by the poll.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);

    QEventLoop loop;
    bool cancelled = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        scan->cancel = true;
        loop.quit();
    });
    QTimer poll;
    poll.setInterval(30);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const std::uint64_t total = scan->total;
        // The total is 0 until the first progress call, and dividing by it must be avoided.
        // Reading 300 of 1200 bytes gives 300 * 1000 / 1200 = 250 of the 1000 steps.
        if (total > 0)
            dialog.setValue(int(scan->done * kProgressSteps / total));
        if (ready())
            loop.quit();
    });
    poll.start();
    dialog.show();
    loop.exec();
    // Checked before the result, because the thread may still be writing to the scan's style; the
    // caller's style stays as it was.
    if (cancelled)
        return Result::Cancelled;
    return result();
}
