// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/clipboard_reader.h"

#include "ui/common/platform_ui.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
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
// Qt's Wayland read gives up on an owner after a second; an empty text that
// took this long is taken for that.
constexpr qint64 kWaylandGaveUpMs = 900;

bool foreignClipboard(const char *platform)
{
    return QGuiApplication::platformName().startsWith(QLatin1String(platform))
        && !QGuiApplication::clipboard()->ownsClipboard();
}

// On Wayland the kinds of data come with the clipboard, and only the text
// itself is asked of its owner, through Qt: weston and the wlroots
// compositors send the text only for the newest offer of a clipboard, which
// is Qt's, and Qt's offer is reached only through its private headers. Qt
// waits a second for each kind it asks for, and its text() asks for the
// UTF-8 one and then the plain one: here one is asked for, the UTF-8 one
// where it is offered, the plain one being UTF-8 too in Qt 6.
ClipboardReader::Reading waylandRead()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return {};
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    const QString type = data->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain");
    QElapsedTimer timer;
    timer.start();
    const QString text = QString::fromUtf8(data->data(type));
    if (text.isEmpty() && timer.elapsed() >= kWaylandGaveUpMs)
        return {{}, false};
    return {text, true};
}

ClipboardReader::Reading localRead()
{
    if (foreignClipboard("wayland"))
        return waylandRead();
    return {QGuiApplication::clipboard()->text(), true};
}

} // namespace

void ClipboardReader::read(QObject *context, std::function<void(const Reading &)> done)
{
#ifdef SWATCHLING_HAS_XCB
    if (!foreignClipboard("xcb")) {
        done(localRead());
        return;
    }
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
    const QByteArray display = qgetenv("DISPLAY");
    QThread *thread = QThread::create(
        [job, display] { job->reading = X11ClipboardRead::read(display, kDeadlineMs); });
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
#else
    Q_UNUSED(context);
    done(localRead());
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

void ClipboardReader::mayHoldText(QObject *context, std::function<void(bool)> done)
{
#ifdef SWATCHLING_HAS_XCB
    if (foreignClipboard("xcb")) {
        // An owner that does not answer may yet answer the paste.
        read(context, [done = std::move(done)](const Reading &reading) {
            done(!reading.answered || !reading.text.isEmpty());
        });
        return;
    }
#endif
    Q_UNUSED(context);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    done(data && data->hasText());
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
