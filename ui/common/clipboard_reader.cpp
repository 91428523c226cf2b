// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/clipboard_reader.h"

#include "ui/common/platform_ui.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <memory>
#include <optional>

#include "ui/common/owner_reading.h"

#ifdef SWATCHLING_HAS_XCB
#include "ui/common/x11_clipboard_read.h"
#endif
#ifdef SWATCHLING_HAS_WAYLAND_CLIPBOARD
#include "ui/common/wayland_clipboard_read.h"

#include <qpa/qplatformnativeinterface.h>
#endif

namespace {

// How long the balloon stays, as a refused paste's does.
constexpr int kBalloonMs = 4000;
// The thread keeps its own deadline; this one is for a server that stopped
// answering the thread too.
constexpr int kThreadGraceMs = 200;

ClipboardReader::Reading localRead()
{
    return {QGuiApplication::clipboard()->text(), true};
}

#if defined(SWATCHLING_HAS_XCB) || defined(SWATCHLING_HAS_WAYLAND_CLIPBOARD)
#define SWATCHLING_READS_ON_THREAD
using ThreadRead = std::function<OwnerReading()>;
#endif

#ifdef SWATCHLING_READS_ON_THREAD
// The read a thread of its own makes of another program's clipboard, or
// none when it is read here.
ThreadRead threadRead()
{
    if (QGuiApplication::clipboard()->ownsClipboard())
        return {};
    const QString platform = QGuiApplication::platformName();
#ifdef SWATCHLING_HAS_XCB
    if (platform == QLatin1String("xcb")) {
        const QByteArray display = qgetenv("DISPLAY");
        return [display] { return X11ClipboardRead::read(display, ClipboardReader::kDeadlineMs); };
    }
#endif
#ifdef SWATCHLING_HAS_WAYLAND_CLIPBOARD
    if (platform.startsWith(QLatin1String("wayland"))) {
        QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
        auto *display = native ? static_cast<wl_display *>(
                            native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
                               : nullptr;
        if (display)
            return [display] {
                return WaylandClipboardRead::read(display, ClipboardReader::kDeadlineMs);
            };
    }
#endif
    return {};
}
#endif

} // namespace

void ClipboardReader::read(QObject *context, std::function<void(const Reading &)> done)
{
#ifdef SWATCHLING_READS_ON_THREAD
    ThreadRead asked = threadRead();
#else
    const bool asked = false;
#endif
    if (!asked) {
        done(localRead());
        return;
    }
#ifdef SWATCHLING_READS_ON_THREAD
    // Shared by the thread, which fills it in, and the context's thread,
    // which takes it once the thread has finished or gives up first.
    struct Job
    {
        OwnerReading reading;
        std::function<void(const Reading &)> done;
        bool delivered = false;
    };
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    QThread *thread = QThread::create([job, asked] { job->reading = asked(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, context, [job] {
        if (job->delivered)
            return;
        job->delivered = true;
        switch (job->reading.outcome) {
        case OwnerReading::Outcome::Text:
            job->done({job->reading.text, true});
            break;
        case OwnerReading::Outcome::NoAnswer:
            job->done({{}, false});
            break;
        case OwnerReading::Outcome::NoServer:
            // Not the server Qt talks to, or no clipboard for the thread's
            // read: Qt's own, unbounded.
            job->done(localRead());
            break;
        }
    });
    QTimer::singleShot(kDeadlineMs + kThreadGraceMs, context, [job] {
        if (job->delivered)
            return;
        job->delivered = true;
        job->done({{}, false});
    });
    thread->start();
#endif
}

ClipboardReader::Reading ClipboardReader::read()
{
    std::optional<Reading> reading;
    QEventLoop loop;
    read(&loop, [&](const Reading &r) {
        reading = r;
        loop.quit();
    });
    if (!reading)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return reading.value_or(Reading {{}, false});
}

QString ClipboardReader::noAnswerText()
{
    return tr("The clipboard's owner did not answer");
}

void ClipboardReader::tellNoAnswer(QWidget *at)
{
    PlatformUi::instance().beep();
    if (!at)
        return;
    QToolTip::showText(
        at->mapToGlobal(QPoint(0, at->height())), noAnswerText(), at, QRect(), kBalloonMs);
}
