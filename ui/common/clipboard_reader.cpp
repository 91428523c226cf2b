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

#ifdef SWATCHLING_HAS_XCB
#include "ui/common/x11_clipboard_read.h"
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

bool readsOnThread()
{
#ifdef SWATCHLING_HAS_XCB
    return QGuiApplication::platformName() == QLatin1String("xcb")
        && !QGuiApplication::clipboard()->ownsClipboard();
#else
    return false;
#endif
}

} // namespace

void ClipboardReader::read(QObject *context, std::function<void(const Reading &)> done)
{
    if (!readsOnThread()) {
        done(localRead());
        return;
    }
#ifdef SWATCHLING_HAS_XCB
    // Shared by the thread, which fills it in, and the context's thread,
    // which takes it once the thread has finished or gives up first.
    struct Job
    {
        X11ClipboardRead::Reading reading;
        std::function<void(const Reading &)> done;
        bool delivered = false;
    };
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    const QByteArray display = qgetenv("DISPLAY");
    QThread *thread = QThread::create(
        [job, display] { job->reading = X11ClipboardRead::read(display, kDeadlineMs); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, context, [job] {
        if (job->delivered)
            return;
        job->delivered = true;
        switch (job->reading.outcome) {
        case X11ClipboardRead::Outcome::Text:
            job->done({job->reading.text, true});
            break;
        case X11ClipboardRead::Outcome::NoAnswer:
            job->done({{}, false});
            break;
        case X11ClipboardRead::Outcome::NoServer:
            // Not the server Qt talks to: Qt's own read, unbounded.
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
