// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the start-up benchmark's programs, never into swatchling: as
// soon as the QApplication exists it watches for the first paint of a
// window, and once that frame is finished it prints the moment on stdout as
// "first-paint <CLOCK_MONOTONIC nanoseconds>" and closes the window the way
// Escape does, so that the program ends without writing anything.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Called once, at the moment that is printed: where a profiler stops to count
// the start-up alone (callgrind's --dump-before=swatchling_first_frame_done,
// as bench/startup_instructions does).
extern "C" [[gnu::noinline]] void swatchling_first_frame_done()
{
    asm volatile("");
}

namespace {

class FirstPaintExit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow()) {
                m_seen = true;
                // Queued: the children are painted and the frame is flushed
                // before this runs.
                QTimer::singleShot(0, widget, [widget] { finish(widget); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void finish(QWidget *window)
    {
        swatchling_first_frame_done();
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf(
            "first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }

    bool m_seen = false;
};

void installFirstPaintExit()
{
    qApp->installEventFilter(new FirstPaintExit(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintExit)
