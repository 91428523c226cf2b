// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/page_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX) || defined(Q_OS_DARWIN)
#include <sys/xattr.h>
#define SWATCHLING_HAVE_XATTR
#endif
#endif

namespace {

InPlaceStepHook g_stepHook = nullptr;

#ifdef Q_OS_UNIX

void reached(InPlaceStep step)
{
    if (g_stepHook)
        g_stepHook(step);
}

// The copy of an old page is named after it, so that the user finds it
// beside the page and a later write finds it too.
const QLatin1String kCopySuffix(".swatchling-copy");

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
    int reset(int fd = -1)
    {
        int error = 0;
        if (m_fd >= 0 && ::close(m_fd) != 0)
            error = errno;
        m_fd = fd;
        return error;
    }

private:
    int m_fd;
};

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray baseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// A name's entry in its folder lasts through a power cut only once the
// folder is flushed too; where that cannot be done there is nothing better.
void syncFolder(const QByteArray &folder)
{
    const Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.get());
}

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

// The first size bytes of from into to, from the start; 0 or the error.
int copyBytes(int from, int to, off_t size)
{
    char buffer[64 * 1024];
    for (off_t done = 0; done < size;) {
        const ssize_t n
            = ::pread(from, buffer, std::size_t(std::min<off_t>(sizeof buffer, size - done)), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        std::size_t written = 0;
        if (const int error = writeAllAt(to, buffer, std::size_t(n), done, written))
            return error;
        done += n;
    }
    return 0;
}

// Where a page for name goes: name itself, or the end of the chain of links
// that begins there, followed as the system follows links (with the same
// limit against loops); the end need not exist. 0 or the error.
int followLinks(const QByteArray &name, QByteArray &end)
{
    constexpr int kMaxLinks = 40;
    end = name;
    for (int links = 0;; ++links) {
        struct stat status
        {
        };
        if (::lstat(end.constData(), &status) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(status.st_mode))
            return 0;
        if (links == kMaxLinks)
            return ELOOP;
        QByteArray to(qsizetype(std::max<off_t>(status.st_size, 255)) + 1, '\0');
        const ssize_t n = ::readlink(end.constData(), to.data(), std::size_t(to.size()));
        if (n < 0)
            return errno;
        if (n >= to.size()) // it changed under us: read it once more
            continue;
        to.truncate(n);
        end = to.startsWith('/') ? to : folderOf(end) + '/' + to;
    }
}

// A new, empty file in the folder of path, open for reading and writing, with
// the mode a new file gets (the umask applied). It has no name until named()
// gives it one, where the system has such files, so that a program stopped
// meanwhile leaves nothing behind; elsewhere it has a random name beside path
// until then. The name it has is removed when it goes, unless kept().
class NewFile
{
public:
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    NewFile() = default;
    ~NewFile() { reset(); }

    // Back to no file at all, the name removed unless kept.
    void reset()
    {
        m_fd.reset();
        if (!m_name.isEmpty() && !m_kept)
            ::unlink(m_name.constData());
        m_base.clear();
        m_name.clear();
        m_kept = false;
    }

    // 0 or the error.
    int create(const QByteArray &path)
    {
        reset();
        m_base = path;
#ifdef O_TMPFILE
        const int unnamed
            = ::open(folderOf(path).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (unnamed >= 0) {
            m_fd.reset(unnamed);
            return 0;
        }
        // Only a system or a file system without such files is a reason to
        // try a named one; any other error is the folder's answer.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
#endif
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = randomName(path);
            const int fd = ::open(
                name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd >= 0) {
                m_fd.reset(fd);
                m_name = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int fd() const
    {
        return m_fd.get();
    }
    const QByteArray &name() const
    {
        return m_name;
    }
    int close()
    {
        return m_fd.reset();
    }

    // Gives the file the name `name`, which must be free: EEXIST when it is
    // not. 0 or the error.
    int name(const QByteArray &name)
    {
        if (m_name.isEmpty()) {
#ifdef AT_EMPTY_PATH
            if (::linkat(m_fd.get(), "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0) {
                m_name = name;
                return 0;
            }
            if (errno != ENOENT && errno != EPERM)
                return errno;
#endif
            // Without the privilege that the above needs, the file's entry in
            // /proc names it.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd.get());
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW)
                != 0)
                return errno;
            m_name = name;
            return 0;
        }
        if (::link(m_name.constData(), name.constData()) != 0)
            return errno;
        ::unlink(m_name.constData());
        m_name = name;
        return 0;
    }

    // A random free name beside the path the file was made for.
    int nameAtRandom()
    {
        if (!m_name.isEmpty())
            return 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int error = name(randomName(m_base));
            if (error != EEXIST)
                return error;
        }
        return EEXIST;
    }

    void keep()
    {
        m_kept = true;
    }

private:
    static QByteArray randomName(const QByteArray &path)
    {
        return path + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    }

    Fd m_fd;
    QByteArray m_base;
    QByteArray m_name;
    bool m_kept = false;
};

// 0 when every extended attribute of path that this process can read is on
// fd as well, the access control list (which the system keeps as one)
// included; else the error, after which fd holds only some of them.
int copyExtendedAttributes(const QByteArray &path, int fd)
{
#ifdef SWATCHLING_HAVE_XATTR
#ifdef Q_OS_DARWIN
    const auto list = [&](char *names, std::size_t size) {
        return ::listxattr(path.constData(), names, size, 0);
    };
    const auto get = [&](const char *name, void *value, std::size_t size) {
        return ::getxattr(path.constData(), name, value, size, 0, 0);
    };
    const auto set = [&](const char *name, const void *value, std::size_t size) {
        return ::fsetxattr(fd, name, value, size, 0, 0);
    };
#else
    const auto list
        = [&](char *names, std::size_t size) { return ::listxattr(path.constData(), names, size); };
    const auto get = [&](const char *name, void *value, std::size_t size) {
        return ::getxattr(path.constData(), name, value, size);
    };
    const auto set = [&](const char *name, const void *value, std::size_t size) {
        return ::fsetxattr(fd, name, value, size, 0);
    };
#endif
    QByteArray names;
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? 0 : errno; // a file system without any
        names.resize(size);
        const ssize_t got = list(names.data(), std::size_t(size));
        if (got >= 0) {
            names.truncate(got);
            break;
        }
        if (errno != ERANGE) // else one was added meanwhile
            return errno;
    }
    QByteArray value;
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        ssize_t size = 0;
        for (;;) {
            size = get(name.constData(), nullptr, 0);
            if (size < 0)
                return errno;
            value.resize(size);
            size = get(name.constData(), value.data(), std::size_t(size));
            if (size >= 0)
                break;
            if (errno != ERANGE)
                return errno;
        }
        if (set(name.constData(), value.constData(), std::size_t(size)) != 0)
            return errno;
    }
#else
    Q_UNUSED(path);
    Q_UNUSED(fd);
#endif
    return 0;
}

enum class Outcome { Done, Failed, NotPossible };

// Through a temporary file and a rename. NotPossible when the result would not
// keep what belongs to the file (existing is then its status), or the folder
// refuses the new file or the rename; nothing has changed then.
Outcome replaceByRename(
    const QByteArray &path, const std::string &bytes, const struct stat *existing, int &error)
{
    NewFile file;
    if ((error = file.create(path)) != 0)
        return Outcome::NotPossible;

    if (existing) {
        // Owner and group first: changing them clears setuid and setgid. The
        // attributes come after the mode, which the access control list
        // sets again to what it was.
        const mode_t mode = existing->st_mode & 07777;
        struct stat made
        {
        };
        if ((::fchown(file.fd(), existing->st_uid, existing->st_gid) != 0
                || ::fchmod(file.fd(), mode) != 0 || copyExtendedAttributes(path, file.fd()) != 0
                || ::fstat(file.fd(), &made) != 0 || made.st_uid != existing->st_uid
                || made.st_gid != existing->st_gid || (made.st_mode & 07777) != mode))
            return Outcome::NotPossible;
    }

    std::size_t written = 0;
    if ((error = writeAllAt(file.fd(), bytes.data(), bytes.size(), 0, written)) != 0)
        return Outcome::Failed;
    if (::fsync(file.fd()) != 0) {
        error = errno;
        return Outcome::Failed;
    }
    if ((error = file.nameAtRandom()) != 0 || (error = file.close()) != 0)
        return existing ? Outcome::NotPossible : Outcome::Failed;
    if (::rename(file.name().constData(), path.constData()) != 0) {
        error = errno;
        return existing ? Outcome::NotPossible : Outcome::Failed;
    }
    file.keep();
    syncFolder(folderOf(path));
    return Outcome::Done;
}

// Where copies of the page at path go: beside it first, and, for a folder
// that takes no new file, a folder of the program's own.
QList<QByteArray> copyFolders(const QByteArray &path)
{
    QList<QByteArray> folders {folderOf(path)};
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!own.isEmpty())
        folders.append(QFile::encodeName(own + QStringLiteral("/kept pages")));
    return folders;
}

// The name that copies of path start with in folder; the first one has this
// name, the others "-2", "-3"... after it. In the program's own folder the
// name starts with a mark of the whole path, since pages of many folders
// meet there.
QByteArray copyStem(const QByteArray &folder, const QByteArray &path)
{
    QByteArray stem = baseNameOf(path) + QByteArray(kCopySuffix.data(), kCopySuffix.size());
    if (folder != folderOf(path))
        stem = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16) + '-'
            + stem;
    return stem;
}

QStringList existingCopies(const QByteArray &path)
{
    QStringList found;
    for (const QByteArray &folder : copyFolders(path)) {
        const QString stem = QFile::decodeName(copyStem(folder, path));
        const QString folderName = QFile::decodeName(folder);
        QStringList names
            = QDir(folderName)
                  .entryList(
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : std::as_const(names)) {
            if (!name.startsWith(stem))
                continue;
            const QStringView rest = QStringView(name).mid(stem.size());
            bool numbered = false;
            if (rest.startsWith(QLatin1Char('-')))
                numbered = rest.mid(1).toUInt(&numbered) > 1 && numbered;
            if (rest.isEmpty() || numbered)
                found.append(QDir(folderName).absoluteFilePath(name));
        }
    }
    return found;
}

// A copy of the first size bytes of fd under a free copy name, flushed with
// its name: copy stays open on it. 0 or the error (of the folder beside
// path when no folder took the copy).
int keepCopy(int fd, off_t size, const QByteArray &path, NewFile &copy, QByteArray &copyName)
{
    int firstError = 0;
    for (const QByteArray &folder : copyFolders(path)) {
        if (folder != folderOf(path))
            QDir().mkpath(QFile::decodeName(folder));
        int error = copy.create(folder + '/' + baseNameOf(path));
        if (error == 0)
            error = copyBytes(fd, copy.fd(), size);
        if (error == 0 && ::fsync(copy.fd()) != 0)
            error = errno;
        const QByteArray stem = folder + '/' + copyStem(folder, path);
        for (int n = 1; error == 0 && n <= 100; ++n) {
            copyName = n == 1 ? stem : stem + '-' + QByteArray::number(n);
            error = copy.name(copyName);
            if (error == 0) {
                syncFolder(folder);
                return 0;
            }
            if (error == EEXIST && n < 100)
                error = 0;
        }
        if (firstError == 0)
            firstError = error;
        copy.reset();
    }
    return firstError;
}

// Over the file itself, with a flushed copy of its old page on the disk until
// the new one is there; the copy is put back when the new page does not all
// get there. kept names the copy when it could not be put back.
bool writeInPlace(const QByteArray &path, const std::string &bytes, int &error, QByteArray &kept)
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
    const off_t oldSize = status.st_size;

    NewFile copy;
    QByteArray copyName;
    if ((error = keepCopy(fd.get(), oldSize, path, copy, copyName)) != 0)
        return false;
    reached(InPlaceStep::CopyKept);

    // Room for a longer page is asked for before a byte changes, so that a
    // full disk is mostly found out while the old page is still whole.
    const auto size = off_t(bytes.size());
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (size > oldSize) {
        const int reserved = ::posix_fallocate(fd.get(), oldSize, size - oldSize);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            ::ftruncate(fd.get(), oldSize);
            error = reserved;
            return false; // the copy goes with `copy`
        }
    }
#endif
    std::size_t written = 0;
    error = writeAllAt(fd.get(), bytes.data(), bytes.size(), 0, written);
    if (error == 0) {
        reached(InPlaceStep::Written);
        if (::ftruncate(fd.get(), size) != 0)
            error = errno;
    }
    if (error == 0) {
        reached(InPlaceStep::Truncated);
        if (::fsync(fd.get()) != 0)
            error = errno;
    }
    if (error == 0) {
        reached(InPlaceStep::Flushed);
        error = fd.reset();
    }
    if (error == 0) {
        copy.close();
        ::unlink(copyName.constData());
        copy.keep(); // gone already
        syncFolder(folderOf(copyName));
        reached(InPlaceStep::CopyRemoved);
        return true;
    }

    // The old page goes back; only when that is on the disk is the copy
    // given up.
    const bool restored = fd && copyBytes(copy.fd(), fd.get(), oldSize) == 0
        && ::ftruncate(fd.get(), oldSize) == 0 && ::fsync(fd.get()) == 0;
    if (!restored) {
        copy.keep();
        kept = copyName;
    }
    return false;
}

#endif

} // namespace

void setInPlaceStepHook(InPlaceStepHook hook)
{
    g_stepHook = hook;
}

QString leftCopiesNote(const QStringList &leftCopies)
{
    if (leftCopies.isEmpty())
        return {};
    return QCoreApplication::translate(
        "PageFileWriter", "A copy of the earlier page was left at:\n%1")
        .arg(leftCopies.join(QLatin1Char('\n')));
}

bool writePageFile(
    const QString &path, const std::string &bytes, QString &reason, QStringList &leftCopies)
{
    reason.clear();
    leftCopies.clear();
#ifdef Q_OS_UNIX
    // Links are followed: the page goes where the name leads.
    const QByteArray name = QFile::encodeName(path);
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
    }
    QByteArray target;
    if (const int error = followLinks(name, target)) {
        reason = systemReason(error);
        return false;
    }

    int error = 0;
    bool done = false;
    bool tried = false;
    if (!exists || status.st_nlink == 1) {
        switch (replaceByRename(target, bytes, exists ? &status : nullptr, error)) {
        case Outcome::Done:
            done = true;
            tried = true;
            break;
        case Outcome::Failed:
            tried = true;
            break;
        case Outcome::NotPossible:
            tried = !exists;
            break;
        }
    }
    QByteArray kept;
    if (!tried)
        done = writeInPlace(target, bytes, error, kept);
    if (!done && error != 0)
        reason = systemReason(error);
    // The copy this write could not put back, first, then any that an
    // earlier write left.
    leftCopies = existingCopies(target);
    if (!kept.isEmpty()) {
        const QString own = QDir(QFile::decodeName(folderOf(kept)))
                                .absoluteFilePath(QFile::decodeName(baseNameOf(kept)));
        leftCopies.removeAll(own);
        leftCopies.prepend(own);
    }
    return done;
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
