// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/xdg_opener.h"

#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// The watch's one-byte report: whether xdg-open took the target (exit
// status 0, or still running at the limit).
void reportOpened(int fd, bool opened)
{
    const char byte = opened ? 1 : 0;
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) { }
}

long long monotonicMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// The watch, in a child of its own: starts xdg-open as its child, waits for
// it up to the limit and reports. When it then ends, a still running xdg-open
// is adopted by the system, which reaps it. Only async-signal-safe calls are
// made here: the parent has threads.
[[noreturn]] void watch(const char *program, char *const argv[], long long limitMs, int reportFd)
{
    const pid_t opener = ::fork();
    if (opener < 0) {
        reportOpened(reportFd, false);
        ::_exit(0);
    }
    if (opener == 0) {
        ::close(reportFd);
        // Its own session: a Ctrl+C meant for this program does not reach it.
        ::setsid();
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0) {
            ::dup2(null, STDIN_FILENO);
            if (null != STDIN_FILENO)
                ::close(null);
        }
        ::execv(program, argv);
        // Not started: a status other than 0, as for any failure.
        ::_exit(127);
    }

    const long long deadline = monotonicMs() + limitMs;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(opener, &status, WNOHANG);
        if (done == opener) {
            reportOpened(reportFd, WIFEXITED(status) && WEXITSTATUS(status) == 0);
            ::_exit(0);
        }
        if (done < 0 && errno != EINTR) {
            reportOpened(reportFd, false);
            ::_exit(0);
        }
        if (monotonicMs() >= deadline)
            break;
        const timespec pause {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    reportOpened(reportFd, true);
    ::_exit(0);
}

} // namespace

bool XdgOpener::open(const QString &target) const
{
    if (target.isEmpty())
        return false;
    const QString path = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (path.isEmpty())
        return false;

    // Everything the children need is made before the fork.
    const QByteArray program = QFile::encodeName(path);
    const QByteArray argument = target.toUtf8();
    char *argv[]
        = {const_cast<char *>("xdg-open"), const_cast<char *>(argument.constData()), nullptr};
    const long long limitMs = m_waitLimit.count();

    int report[2];
    if (::pipe2(report, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (watcher == 0) {
        ::close(report[0]);
        watch(program.constData(), argv, limitMs, report[1]);
    }
    ::close(report[1]);

    // The watch always reports within the limit; the timer only guards
    // against one that died without a word.
    QEventLoop loop;
    QSocketNotifier readable(report[0], QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(m_waitLimit + std::chrono::seconds(5));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    readable.setEnabled(false);

    char opened = 0;
    ssize_t n;
    do {
        n = ::read(report[0], &opened, 1);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n != 1)
        ::kill(watcher, SIGKILL);
    // The watch ends right after its report; it is reaped here.
    while (::waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) { }

    return n == 1 && opened == 1;
}
