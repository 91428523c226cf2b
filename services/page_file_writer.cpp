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
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#if defined(Q_OS_LINUX) || defined(Q_OS_DARWIN)
#include <sys/xattr.h>
#define SWATCHLING_HAVE_XATTR
#endif
#endif

namespace {

WriteStepHook g_stepHook = nullptr;
bool g_namelessFiles = true;

#ifdef Q_OS_UNIX

void reached(WriteStep step)
{
    if (g_stepHook)
        g_stepHook(step);
}

// The copy of an old page is named after it, so that the user finds it
// beside the page and a later write finds it too. Temporary files are
// named after the page as well, behind a dot and before random letters, so
// that a later write of the page knows those that a stopped one left.
const QByteArray kCopySuffix = QByteArrayLiteral(".swatchling-copy");
const QByteArray kTemporaryMark = QByteArrayLiteral(".swatchling-tmp-");
constexpr qsizetype kRandomLength = 8;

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
    int release() { return std::exchange(m_fd, -1); }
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

// The longest name that folder takes, in bytes.
qsizetype longestName(const QByteArray &folder)
{
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest > 0)
        return qsizetype(longest);
#ifdef NAME_MAX
    return NAME_MAX;
#else
    return 255;
#endif
}

// prefix, base and suffix, or, where that is longer than a name may be,
// base cut short with a mark of the whole of it after the cut, so that
// pages whose names begin alike still get names of their own. A UTF-8 name
// is cut between two characters.
QByteArray fittedName(
    const QByteArray &prefix, const QByteArray &base, const QByteArray &suffix, qsizetype longest)
{
    if (prefix.size() + base.size() + suffix.size() <= longest)
        return prefix + base + suffix;
    const QByteArray mark
        = '~' + QCryptographicHash::hash(base, QCryptographicHash::Sha1).toHex().left(8);
    qsizetype cut = std::clamp<qsizetype>(
        longest - prefix.size() - suffix.size() - mark.size(), 0, base.size());
    while (cut > 0 && cut < base.size() && (uchar(base.at(cut)) & 0xC0) == 0x80)
        --cut;
    return prefix + base.left(cut) + mark + suffix;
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

// What the names made for path in folder begin with: nothing beside the
// page, and a mark of the whole path in the program's own folder, since
// pages of many folders meet there.
QByteArray namePrefix(const QByteArray &folder, const QByteArray &path)
{
    if (folder == folderOf(path))
        return {};
    return QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16) + '-';
}

// The copy of the page at path in folder, "index.html.swatchling-copy".
QByteArray copyNameIn(const QByteArray &folder, const QByteArray &path)
{
    return folder + '/'
        + fittedName(namePrefix(folder, path), baseNameOf(path), kCopySuffix, longestName(folder));
}

// What the temporary files for path in folder are named, but for the
// kRandomLength letters and digits at the end: ".index.html.swatchling-tmp-".
QByteArray temporaryPrefix(const QByteArray &folder, const QByteArray &path)
{
    return folder + '/'
        + fittedName('.' + namePrefix(folder, path), baseNameOf(path),
            kTemporaryMark + QByteArray(kRandomLength, 'x'), longestName(folder))
              .chopped(kRandomLength);
}

QByteArray randomLetters()
{
    static const char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray letters(kRandomLength, '0');
    for (char &letter : letters)
        letter = kLetters[QRandomGenerator::global()->bounded(36)];
    return letters;
}

bool isRandomLetter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// The names in folder, as the system gives them.
QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir))
        names.append(QByteArray(entry->d_name));
    ::closedir(dir);
    return names;
}

// True while name is the name of the file open at fd.
bool names(const QByteArray &name, int fd)
{
    struct stat named
    {
    };
    struct stat open
    {
    };
    return ::lstat(name.constData(), &named) == 0 && ::fstat(fd, &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// A new, empty file in folder, open for reading and writing, with mode (the
// umask applied), and locked (flock) until it goes, so that a later write
// of the page leaves it alone. It has no name until named() gives it one,
// where the system has such files, so that a program stopped meanwhile
// leaves nothing behind; elsewhere, and once nameAtRandom() was called, its
// name is temporaryPrefix followed by random letters. The name it has is
// removed when it goes, unless kept().
class NewFile
{
public:
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;
    NewFile() = default;
    ~NewFile() { reset(); }

    // Back to no file at all, the name removed unless kept; the lock goes
    // after the name.
    void reset()
    {
        if (!m_name.isEmpty() && !m_kept)
            ::unlink(m_name.constData());
        m_fd.reset();
        m_prefix.clear();
        m_name.clear();
        m_kept = false;
    }

    // 0 or the error.
    int create(const QByteArray &folder, const QByteArray &temporaryPrefix, mode_t mode)
    {
        reset();
        m_prefix = temporaryPrefix;
#ifdef O_TMPFILE
        const int unnamed = g_namelessFiles
            ? ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode)
            : (errno = EOPNOTSUPP, -1);
        if (unnamed >= 0) {
            m_fd.reset(unnamed);
            ::flock(unnamed, LOCK_EX | LOCK_NB); // no one else can reach it yet
            return 0;
        }
        // Only a system or a file system without such files is a reason to
        // try a named one; any other error is the folder's answer.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
#else
        Q_UNUSED(folder);
#endif
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = m_prefix + randomLetters();
            Fd fd(
                ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
            if (!fd) {
                if (errno != EEXIST)
                    return errno;
                continue;
            }
            // A write of the same page that found the file before it was
            // locked takes it for a leftover: then it is made once more. A
            // file system without locks leaves it unlocked, and no write
            // removes it.
            const bool taken = ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (taken || !names(name, fd.get()))
                continue;
            m_fd.reset(fd.release());
            m_name = name;
            return 0;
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

    // A temporary name, when the file has none yet.
    int nameAtRandom()
    {
        if (!m_name.isEmpty())
            return 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int error = name(m_prefix + randomLetters());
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
    Fd m_fd;
    QByteArray m_prefix;
    QByteArray m_name;
    bool m_kept = false;
};

// Removes the files named temporaryPrefix and random letters that no one
// holds: what writes of the page left when they were stopped.
void removeLeftovers(const QByteArray &temporaryPrefix)
{
    const QByteArray folder = folderOf(temporaryPrefix);
    const QByteArray start = baseNameOf(temporaryPrefix);
    for (const QByteArray &entry : namesIn(folder)) {
        if (entry.size() != start.size() + kRandomLength || !entry.startsWith(start)
            || !std::all_of(entry.cbegin() + start.size(), entry.cend(), isRandomLetter))
            continue;
        const QByteArray name = folder + '/' + entry;
        const Fd fd(
            ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat status
        {
        };
        if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // The lock is held until the name is gone, so that no writer takes
        // the file for its own meanwhile.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && names(name, fd.get()))
            ::unlink(name.constData());
    }
}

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

#ifdef Q_OS_LINUX
const char kAccessList[] = "system.posix_acl_access";

// The access list of the file at fd, empty when it has none; false when it
// cannot be told.
bool readAccessList(int fd, QByteArray &list)
{
    list.clear();
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, kAccessList, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP;
        list.resize(size);
        const ssize_t got = ::fgetxattr(fd, kAccessList, list.data(), std::size_t(size));
        if (got >= 0) {
            list.truncate(got);
            return true;
        }
        if (errno != ERANGE) // else it grew meanwhile
            return false;
    }
}

bool removeAccessList(int fd)
{
    return ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP
        || errno == EOPNOTSUPP;
}
#endif

// Takes from the file at fd the access list that it may have taken from
// its folder. True when it has none now.
bool withoutAccessList(int fd)
{
#ifdef Q_OS_LINUX
    return removeAccessList(fd);
#else
    Q_UNUSED(fd);
    return true;
#endif
}

// Gives the copy open at copy, before a byte of the page is in it, the
// owner, group, mode (without setuid, setgid and sticky bits) and access
// list of the page open at page, so that it lets in no one whom the page
// keeps out; where one of them cannot be given, the copy is this user's
// alone (0600). 0 or the error.
int makeCopyPrivate(int page, const struct stat &status, int copy)
{
    const mode_t mode = status.st_mode & 0777;
    bool like = ::fchown(copy, status.st_uid, status.st_gid) == 0;
#ifdef Q_OS_LINUX
    // A list that the copy took from its folder lets in whom the page
    // keeps out: it goes unless the page has one.
    QByteArray list;
    like = like && readAccessList(page, list);
    if (like && list.isEmpty())
        like = withoutAccessList(copy) && ::fchmod(copy, mode) == 0;
    else if (like)
        like = ::fsetxattr(copy, kAccessList, list.constData(), std::size_t(list.size()), 0) == 0;
#else
    Q_UNUSED(page);
    like = like && ::fchmod(copy, mode) == 0;
#endif
    struct stat made
    {
    };
    like = like && ::fstat(copy, &made) == 0 && made.st_uid == status.st_uid
        && made.st_gid == status.st_gid && (made.st_mode & 07777) == mode;
    if (like)
        return 0;
    withoutAccessList(copy);
    return ::fchmod(copy, 0600) == 0 ? 0 : errno;
}

// Makes the program's own folder for copies, which only its user may
// enter, or makes it so (an earlier program made it open to all). 0 or
// the error.
int makePrivateFolder(const QByteArray &folder)
{
    QDir().mkpath(QFile::decodeName(folderOf(folder)));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    struct stat status
    {
    };
    if (::lstat(folder.constData(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return EACCES;
    if ((status.st_mode & 07777) != 0700 && ::chmod(folder.constData(), 0700) != 0)
        return errno;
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
    const QByteArray folder = folderOf(path);
    if ((error = file.create(folder, temporaryPrefix(folder, path), 0666)) != 0)
        return Outcome::NotPossible;

    if (existing) {
        // Owner and group first: changing them clears setuid and setgid. The
        // access list that the new file took from its folder goes, since it
        // would let in whom the page keeps out. The attributes come after the
        // mode, which the page's own access list sets again to what it was.
        const mode_t mode = existing->st_mode & 07777;
        struct stat made
        {
        };
        if ((::fchown(file.fd(), existing->st_uid, existing->st_gid) != 0
                || !withoutAccessList(file.fd()) || ::fchmod(file.fd(), mode) != 0
                || copyExtendedAttributes(path, file.fd()) != 0 || ::fstat(file.fd(), &made) != 0
                || made.st_uid != existing->st_uid || made.st_gid != existing->st_gid
                || (made.st_mode & 07777) != mode))
            return Outcome::NotPossible;
    }

    std::size_t written = 0;
    if ((error = writeAllAt(file.fd(), bytes.data(), bytes.size(), 0, written)) != 0)
        return Outcome::Failed;
    if (::fsync(file.fd()) != 0) {
        error = errno;
        return Outcome::Failed;
    }
    if ((error = file.nameAtRandom()) != 0)
        return existing ? Outcome::NotPossible : Outcome::Failed;
    reached(WriteStep::TemporaryNamed);
    // Renamed while still open and locked, so that no other write of the
    // page takes the name for a leftover; every byte is on the disk already,
    // so closing has nothing left to fail at.
    if (::rename(file.name().constData(), path.constData()) != 0) {
        error = errno;
        return existing ? Outcome::NotPossible : Outcome::Failed;
    }
    file.keep();
    file.close();
    syncFolder(folder);
    return Outcome::Done;
}

// True when name is a file that may be taken for a copy of a page of
// owner's: owner's own or this user's, and neither a link nor a second name
// of another file, since a folder that others may write to can hold
// anything under that name, and a failed write puts the copy into the page.
bool isCopy(const QByteArray &name, uid_t owner)
{
    struct stat status
    {
    };
    return ::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
        && status.st_nlink == 1 && (status.st_uid == owner || status.st_uid == ::geteuid());
}

// The copy of the last page at path known to be whole, which a write that
// was stopped left: its name, or empty when there is none.
QByteArray keptCopy(const QByteArray &path, uid_t owner)
{
    for (const QByteArray &folder : copyFolders(path)) {
        const QByteArray name = copyNameIn(folder, path);
        if (isCopy(name, owner))
            return name;
    }
    return {};
}

QString shownName(const QByteArray &name)
{
    return QDir(QFile::decodeName(folderOf(name)))
        .absoluteFilePath(QFile::decodeName(baseNameOf(name)));
}

// Every copy of an earlier page at path: the kept one, then those that an
// earlier program numbered ("-2", "-3"...) in the order of their numbers,
// folder by folder.
QStringList existingCopies(const QByteArray &path, uid_t owner)
{
    QStringList found;
    for (const QByteArray &folder : copyFolders(path)) {
        const QByteArray kept = copyNameIn(folder, path);
        if (isCopy(kept, owner))
            found.append(shownName(kept));
        const QByteArray start = baseNameOf(kept) + '-';
        QList<std::pair<uint, QByteArray>> numbered;
        for (const QByteArray &entry : namesIn(folder)) {
            if (!entry.startsWith(start))
                continue;
            const QByteArray digits = entry.mid(start.size());
            bool isNumber = false;
            const uint number = digits.toUInt(&isNumber);
            if (isNumber && number > 1 && QByteArray::number(number) == digits
                && isCopy(folder + '/' + entry, owner))
                numbered.append({number, folder + '/' + entry});
        }
        std::sort(numbered.begin(), numbered.end());
        for (const auto &copy : std::as_const(numbered))
            found.append(shownName(copy.second));
    }
    return found;
}

// A copy of the page open at fd (with status): with copyName, flushed under
// the copy's name, else only for this write to put back, with no name where
// the system has such files. copy stays open on it. 0 or the error (of the
// folder beside path when no folder took the copy).
int copyPage(
    int fd, const struct stat &status, const QByteArray &path, NewFile &copy, QByteArray *copyName)
{
    int firstError = 0;
    for (const QByteArray &folder : copyFolders(path)) {
        int error = folder == folderOf(path) ? 0 : makePrivateFolder(folder);
        if (error == 0)
            error = copy.create(folder, temporaryPrefix(folder, path), 0600);
        if (error == 0)
            error = makeCopyPrivate(fd, status, copy.fd());
        if (error == 0)
            error = copyBytes(fd, copy.fd(), status.st_size);
        if (error == 0 && copyName && ::fsync(copy.fd()) != 0)
            error = errno;
        if (error == 0 && copyName) {
            // A name that is taken here by something that is no copy of
            // ours sends the copy to the next folder.
            *copyName = copyNameIn(folder, path);
            error = copy.name(*copyName);
            if (error == 0)
                syncFolder(folder);
        }
        if (error == 0)
            return 0;
        if (firstError == 0)
            firstError = error;
        copy.reset();
    }
    return firstError;
}

// True when a and b are one file of the same size, last written at the
// same moment.
bool sameFile(const struct stat &a, const struct stat &b)
{
#ifdef Q_OS_DARWIN
    const timespec &writtenA = a.st_mtimespec;
    const timespec &writtenB = b.st_mtimespec;
#else
    const timespec &writtenA = a.st_mtim;
    const timespec &writtenB = b.st_mtim;
#endif
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && writtenA.tv_sec == writtenB.tv_sec && writtenA.tv_nsec == writtenB.tv_nsec;
}

enum class InPlace { Done, Failed, Changed };

// Over the file itself, which must still be the file with the status read
// (Changed when it is not, and nothing is written), with a flushed copy of
// its old page on the disk until the new one is there; the old page is put
// back when the new page does not all get there. A copy that an earlier
// write left is the copy then, and no other is made: it holds the last page
// known to be whole, while the page beside it may be torn, and it stays
// when this write fails (the page is put back from a temporary copy that
// goes with the write). kept names the copy that is left.
InPlace writeInPlace(const QByteArray &path, const struct stat &read, const std::string &bytes,
    int &error, QByteArray &kept)
{
    Fd fd(::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status
    {
    };
    if (!fd || ::fstat(fd.get(), &status) != 0) {
        error = errno;
        return InPlace::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        error = 0;
        return InPlace::Failed;
    }
    if (!sameFile(status, read))
        return InPlace::Changed;
    const off_t oldSize = status.st_size;

    NewFile copy;
    QByteArray copyName = keptCopy(path, status.st_uid);
    const bool earlier = !copyName.isEmpty();
    if (earlier) {
        // Without a copy to put back from, a failure leaves the page as
        // the failure leaves it, beside the earlier copy.
        copyPage(fd.get(), status, path, copy, nullptr);
    } else if ((error = copyPage(fd.get(), status, path, copy, &copyName)) != 0) {
        return InPlace::Failed;
    }
    reached(WriteStep::CopyKept);

    // Another program may have put a file of its own in the page's place,
    // or written to it, since it was read; its work is not written over,
    // and the new page does not go into a file that the name no longer
    // leads to. A copy made here goes with `copy`.
    struct stat now
    {
    };
    if (::fstat(fd.get(), &now) != 0 || !sameFile(now, status) || !names(path, fd.get()))
        return InPlace::Changed;

    // Room for a longer page is asked for before a byte changes, so that a
    // full disk is mostly found out while the old page is still whole.
    const auto size = off_t(bytes.size());
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (size > oldSize) {
        const int reserved = ::posix_fallocate(fd.get(), oldSize, size - oldSize);
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) {
            ::ftruncate(fd.get(), oldSize);
            error = reserved;
            if (earlier)
                kept = copyName;
            return InPlace::Failed; // a copy made here goes with `copy`
        }
    }
#endif
    std::size_t written = 0;
    error = writeAllAt(fd.get(), bytes.data(), bytes.size(), 0, written);
    if (error == 0) {
        reached(WriteStep::Written);
        if (::ftruncate(fd.get(), size) != 0)
            error = errno;
    }
    if (error == 0) {
        reached(WriteStep::Truncated);
        if (::fsync(fd.get()) != 0)
            error = errno;
    }
    if (error == 0) {
        reached(WriteStep::Flushed);
        error = fd.reset();
    }
    if (error == 0) {
        if (earlier)
            ::unlink(copyName.constData());
        copy.reset(); // a copy made here goes, its name first
        syncFolder(folderOf(copyName));
        reached(WriteStep::CopyRemoved);
        return InPlace::Done;
    }

    // The old page goes back; only when that is on the disk is a copy made
    // here given up. An earlier one stays, as the page may still be torn.
    const bool restored = fd && copy.fd() >= 0 && copyBytes(copy.fd(), fd.get(), oldSize) == 0
        && ::ftruncate(fd.get(), oldSize) == 0 && ::fsync(fd.get()) == 0;
    if (earlier) {
        kept = copyName;
    } else if (!restored) {
        copy.keep();
        kept = copyName;
    }
    return InPlace::Failed;
}

#endif

} // namespace

void setWriteStepHook(WriteStepHook hook)
{
    g_stepHook = hook;
}

void setNamelessFilesUsed(bool used)
{
    g_namelessFiles = used;
}

QString leftCopiesNote(const QStringList &leftCopies)
{
    if (leftCopies.isEmpty())
        return {};
    QString note = QCoreApplication::translate(
        "PageFileWriter", "A copy of the earlier page was left at:\n%1")
                       .arg(leftCopies.first());
    const int others = int(leftCopies.size()) - 1;
    if (others == 0)
        return note;
    static const char *const kOthers = QT_TRANSLATE_N_NOOP(
        "PageFileWriter", "There are also %n other copies of earlier pages of this file.");
    QString line = QCoreApplication::translate("PageFileWriter", kOthers, nullptr, others);
    // Without a translation Qt leaves the source's plural for one as well.
    if (others == 1
        && line == QString::fromLatin1(kOthers).replace(QLatin1String("%n"), QStringLiteral("1")))
        line = QStringLiteral("There is also 1 other copy of an earlier page of this file.");
    return note + QLatin1Char('\n') + line;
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

    // What stopped writes of this page left and no one holds goes first.
    for (const QByteArray &folder : copyFolders(target))
        removeLeftovers(temporaryPrefix(folder, target));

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
    bool changed = false;
    if (!tried) {
        const InPlace outcome = writeInPlace(target, status, bytes, error, kept);
        done = outcome == InPlace::Done;
        changed = outcome == InPlace::Changed;
    }
    if (changed)
        reason = QCoreApplication::translate("PageFileWriter",
            "Another program replaced or changed the file meanwhile; nothing was written.");
    else if (!done && error != 0)
        reason = systemReason(error);
    const uid_t owner = exists ? status.st_uid : ::geteuid();
    // Once the page is whole, no copy of an earlier one is needed.
    if (done && exists) {
        for (QByteArray copy = keptCopy(target, owner); !copy.isEmpty();
             copy = keptCopy(target, owner)) {
            if (::unlink(copy.constData()) != 0)
                break;
            syncFolder(folderOf(copy));
        }
    }
    // The copy this write could not put back, first, then any others.
    leftCopies = existingCopies(target, owner);
    if (!kept.isEmpty()) {
        leftCopies.removeAll(shownName(kept));
        leftCopies.prepend(shownName(kept));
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
