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

// What the watch process reports through its pipe.
struct Verdict
{
    enum Kind : int { Exited, Signalled, StillRunning, NotStarted } kind;
    int code;
};

void writeVerdict(int fd, Verdict verdict)
{
    const char *bytes = reinterpret_cast<const char *>(&verdict);
    std::size_t left = sizeof verdict;
    while (left > 0) {
        const ssize_t n = ::write(fd, bytes, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        bytes += n;
        left -= std::size_t(n);
    }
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
    int execPipe[2];
    if (::pipe2(execPipe, O_CLOEXEC) != 0) {
        writeVerdict(reportFd, {Verdict::NotStarted, errno});
        ::_exit(0);
    }
    const pid_t opener = ::fork();
    if (opener < 0) {
        writeVerdict(reportFd, {Verdict::NotStarted, errno});
        ::_exit(0);
    }
    if (opener == 0) {
        ::close(execPipe[0]);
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
        const int error = errno;
        (void)::write(execPipe[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(execPipe[1]);
    int execError = 0;
    ssize_t n;
    do {
        n = ::read(execPipe[0], &execError, sizeof execError);
    } while (n < 0 && errno == EINTR);
    ::close(execPipe[0]);
    if (n == ssize_t(sizeof execError)) {
        ::waitpid(opener, nullptr, 0);
        writeVerdict(reportFd, {Verdict::NotStarted, execError});
        ::_exit(0);
    }

    const long long deadline = monotonicMs() + limitMs;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(opener, &status, WNOHANG);
        if (done == opener) {
            if (WIFEXITED(status))
                writeVerdict(reportFd, {Verdict::Exited, WEXITSTATUS(status)});
            else
                writeVerdict(reportFd, {Verdict::Signalled, WTERMSIG(status)});
            ::_exit(0);
        }
        if (done < 0 && errno != EINTR) {
            writeVerdict(reportFd, {Verdict::NotStarted, errno});
            ::_exit(0);
        }
        if (monotonicMs() >= deadline)
            break;
        const timespec pause {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    writeVerdict(reportFd, {Verdict::StillRunning, 0});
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

    Verdict verdict {Verdict::NotStarted, 0};
    ssize_t n;
    do {
        n = ::read(report[0], &verdict, sizeof verdict);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n != ssize_t(sizeof verdict))
        ::kill(watcher, SIGKILL);
    // The watch ends right after its report; it is reaped here.
    while (::waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) { }

    if (n != ssize_t(sizeof verdict))
        return false;
    return (verdict.kind == Verdict::Exited && verdict.code == 0)
        || verdict.kind == Verdict::StillRunning;
}
