// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/page_file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    { }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // The error of close(), 0 when it went well.
    int reset()
    {
        int error = 0;
        if (m_fd >= 0 && ::close(m_fd) != 0)
            error = errno;
        m_fd = -1;
        return error;
    }

private:
    int m_fd;
};

// 0 when all of bytes went to fd from offset on, else the error; written
// tells how far the file was changed.
int writeAllAt(int fd, const char *bytes, std::size_t size, off_t offset, std::size_t &written)
{
    written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd, bytes + written, size - written, offset + off_t(written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        written += std::size_t(n);
    }
    return 0;
}

// A new file beside path, open for writing, with the mode a new file gets
// (the umask applied), or -1 with errno set.
int createTemporary(const QByteArray &path, QByteArray &temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(
            temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

enum class Outcome { Done, Failed, NotPossible };

// Through a temporary file and a rename. NotPossible when the result would not
// keep what belongs to the file (existing is then its status), or the folder
// refuses the new file or the rename; nothing has changed then.
Outcome replaceByRename(
    const QByteArray &path, const std::string &bytes, const struct stat *existing, int &error)
{
    QByteArray temporary;
    Fd fd(createTemporary(path, temporary));
    if (!fd) {
        error = errno;
        return Outcome::NotPossible;
    }
    struct Remover
    {
        const QByteArray &name;
        bool armed = true;
        ~Remover()
        {
            if (armed)
                ::unlink(name.constData());
        }
    } remover {temporary};

    if (existing) {
        // Owner and group first: changing them clears setuid and setgid.
        const mode_t mode = existing->st_mode & 07777;
        struct stat made
        {
        };
        if ((::fchown(fd.get(), existing->st_uid, existing->st_gid) != 0
                || ::fchmod(fd.get(), mode) != 0 || ::fstat(fd.get(), &made) != 0
                || made.st_uid != existing->st_uid || made.st_gid != existing->st_gid
                || (made.st_mode & 07777) != mode))
            return Outcome::NotPossible;
    }

    std::size_t written = 0;
    if ((error = writeAllAt(fd.get(), bytes.data(), bytes.size(), 0, written)) != 0)
        return Outcome::Failed;
    if (::fsync(fd.get()) != 0 || (error = fd.reset()) != 0) {
        if (error == 0)
            error = errno;
        return Outcome::Failed;
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        error = errno;
        return existing ? Outcome::NotPossible : Outcome::Failed;
    }
    remover.armed = false;
    return Outcome::Done;
}

// Over the file itself: its old bytes are read first and put back, as far as
// they were written over, when the new ones do not all get there.
bool writeInPlace(const QByteArray &path, const std::string &bytes, int &error)
{
    Fd fd(::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status
    {
    };
    if (!fd || ::fstat(fd.get(), &status) != 0) {
        error = errno;
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = 0;
        return false;
    }
    std::string old(std::size_t(status.st_size), '\0');
    for (std::size_t done = 0; done < old.size();) {
        const ssize_t n = ::pread(fd.get(), old.data() + done, old.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            return false;
        }
        done += std::size_t(n);
    }

    // Room for a longer page is asked for before a byte changes, so that a
    // full disk is mostly found out while the old page is still whole.
    if (bytes.size() > old.size()) {
        const int reserved
            = ::posix_fallocate(fd.get(), off_t(old.size()), off_t(bytes.size() - old.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            ::ftruncate(fd.get(), off_t(old.size()));
            error = reserved;
            return false;
        }
    }
    std::size_t written = 0;
    error = writeAllAt(fd.get(), bytes.data(), bytes.size(), 0, written);
    if (error == 0 && ::ftruncate(fd.get(), off_t(bytes.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (error == 0) {
        error = fd.reset();
        return error == 0;
    }

    std::size_t restored = 0;
    writeAllAt(fd.get(), old.data(), std::min(written, old.size()), 0, restored);
    ::ftruncate(fd.get(), off_t(old.size()));
    ::fsync(fd.get());
    return false;
}

#endif

} // namespace

bool writePageFile(const QString &path, const std::string &bytes, QString &reason)
{
    reason.clear();
#ifdef Q_OS_UNIX
    // Links are followed: the page goes where the name leads.
    const QByteArray name = QFile::encodeName(path);
    QByteArray target = name;
    struct stat status
    {
    };
    const bool exists = ::stat(name.constData(), &status) == 0;
    if (!exists && errno != ENOENT) {
        reason = systemReason(errno);
        return false;
    }
    if (exists) {
        if (S_ISDIR(status.st_mode)) {
            reason = systemReason(EISDIR);
            return false;
        }
        // A device, a pipe or a socket is no place for a page.
        if (!S_ISREG(status.st_mode))
            return false;
        // A file that may not be written is not replaced either.
        if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
            reason = systemReason(errno);
            return false;
        }
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty())
            target = QFile::encodeName(resolved);
    } else if (QFileInfo(path).isSymLink()) {
        // A link to nothing yet: the new file is made where it points.
        const QString linkTarget = QFileInfo(path).symLinkTarget();
        if (!linkTarget.isEmpty())
            target = QFile::encodeName(linkTarget);
    }

    int error = 0;
    if (!exists || status.st_nlink == 1) {
        switch (replaceByRename(target, bytes, exists ? &status : nullptr, error)) {
        case Outcome::Done:
            return true;
        case Outcome::Failed:
            reason = systemReason(error);
            return false;
        case Outcome::NotPossible:
            if (!exists) {
                reason = systemReason(error);
                return false;
            }
            break;
        }
    }
    if (writeInPlace(target, bytes, error))
        return true;
    if (error != 0)
        reason = systemReason(error);
    return false;
#else
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    const bool ok = file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.flush()
        && file.commit();
    if (!ok)
        reason = file.errorString();
    return ok;
#endif
}
