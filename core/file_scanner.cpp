// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_scanner.h"

#include "core/body_tag_scanner.h"

#include <memory>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <system_error>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32

// Other programs may read the file meanwhile but not write to it.
bool scanFile(const std::filesystem::path &path, BodyTagScanner &scanner)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    int fd = -1;
    if (_wsopen_s(
            &fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL, _SH_DENYWR, 0)
        != 0)
        return false;
    struct FdCloser
    {
        int fd;
        ~FdCloser() { _close(fd); }
    } closer {fd};
    struct _stat64 status
    {
    };
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)
        return false;
    auto buffer = std::make_unique_for_overwrite<char[]>(kFileScanChunkSize);
    for (;;) {
        const int count = _read(fd, buffer.get(), unsigned(kFileScanChunkSize));
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        if (scanner.feed({buffer.get(), std::size_t(count)}))
            return true;
    }
}

#else

// True when the file was read to its end or to the end of the tag.
bool scanFile(const std::filesystem::path &path, BodyTagScanner &scanner)
{
    // Only regular files are opened at all: opening a FIFO would wait for a
    // writer, and a device may never end or may act on being opened.
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;

    // The name may have been replaced since; O_NONBLOCK keeps the open from
    // waiting on a FIFO put there, and fstat looks at what was really opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer {fd};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    auto buffer = std::make_unique_for_overwrite<char[]>(kFileScanChunkSize);
    for (;;) {
        const ssize_t count = ::read(fd, buffer.get(), kFileScanChunkSize);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false; // EIO, or EAGAIN from a file that would block
        }
        if (count == 0)
            return true;
        if (scanner.feed({buffer.get(), std::size_t(count)}))
            return true;
    }
}

#endif

} // namespace

bool ReadBodyTagFromFile(const std::filesystem::path &path, std::string &tag) noexcept
{
    try {
        BodyTagScanner scanner;
        const bool readToTheEnd = scanFile(path, scanner);
        if (scanner.started())
            tag = scanner.takeTag();
        return readToTheEnd && scanner.done();
    } catch (...) {
        // Out of memory for a giant tag: the tag is useless anyway.
        return false;
    }
}
