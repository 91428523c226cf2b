// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_scanner.h"

#include "core/body_tag_scanner.h"
#include "core/tag_start_search.h"
#include "core/utf16_text.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <optional>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A regular file open for reading, with the size it had when it was opened.
class OpenFile
{
public:
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile()
    {
#ifdef _WIN32
        _close(m_fd);
#else
        ::close(m_fd);
#endif
    }

    // Null when the file cannot be read, with the reason in status.
    static std::unique_ptr<OpenFile> open(
        const std::filesystem::path &path, FileScanStatus &status);

    std::uint64_t size() const
    {
        return m_size;
    }
    // The file is now longer than when it was opened; false also when that
    // cannot be told.
    bool grown() const;
    // The count of bytes read, 0 at the end, -1 on an error.
    long long read(char *buffer, std::size_t count);

private:
    OpenFile(int fd, std::uint64_t size)
        : m_fd(fd)
        , m_size(size)
    { }

    int m_fd;
    std::uint64_t m_size;
};

#ifdef _WIN32

// Other programs may go on reading and writing the file meanwhile: a page
// that an editor holds open for writing is read all the same, up to the size
// it had when it was opened, as on the other systems.
std::unique_ptr<OpenFile> OpenFile::open(const std::filesystem::path &path, FileScanStatus &result)
{
    std::error_code error;
    const std::filesystem::file_status type = std::filesystem::status(path, error);
    if (type.type() == std::filesystem::file_type::not_found) {
        result.result = FileScanResult::NoSuchFile;
        return nullptr;
    }
    if (type.type() == std::filesystem::file_type::directory) {
        result.result = FileScanResult::Directory;
        return nullptr;
    }
    if (error) {
        result = {FileScanResult::CannotOpen, error.value()};
        return nullptr;
    }
    if (type.type() != std::filesystem::file_type::regular) {
        result.result = FileScanResult::NotRegularFile;
        return nullptr;
    }
    int fd = -1;
    if (const errno_t failure = _wsopen_s(
            &fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL, _SH_DENYNO, 0);
        failure != 0) {
        result = {FileScanResult::CannotOpen, int(failure)};
        return nullptr;
    }
    struct _stat64 status
    {
    };
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        _close(fd);
        result.result = FileScanResult::NotRegularFile;
        return nullptr;
    }
    return std::unique_ptr<OpenFile>(new OpenFile(fd, std::uint64_t(status.st_size)));
}

long long OpenFile::read(char *buffer, std::size_t count)
{
    return _read(m_fd, buffer, unsigned(count));
}

bool OpenFile::grown() const
{
    struct _stat64 status
    {
    };
    return _fstat64(m_fd, &status) == 0 && std::uint64_t(status.st_size) > m_size;
}

#else

// What a status that is no regular file is.
FileScanResult notRegular(const struct stat &status)
{
    return S_ISDIR(status.st_mode) ? FileScanResult::Directory : FileScanResult::NotRegularFile;
}

std::unique_ptr<OpenFile> OpenFile::open(const std::filesystem::path &path, FileScanStatus &result)
{
    // Only regular files are opened at all: opening a FIFO would wait for a
    // writer, and a device may never end or may act on being opened.
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0) {
        // A name that leads through a file ("page.html/x") is no file either.
        result = errno == ENOENT || errno == ENOTDIR
            ? FileScanStatus {FileScanResult::NoSuchFile, 0}
            : FileScanStatus {FileScanResult::CannotOpen, errno};
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        result.result = notRegular(status);
        return nullptr;
    }

    // The name may have been replaced since; O_NONBLOCK keeps the open from
    // waiting on a FIFO put there, and fstat looks at what was really opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result = {FileScanResult::CannotOpen, errno};
        return nullptr;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.result = notRegular(status);
        ::close(fd);
        return nullptr;
    }
    // A file read in one piece gains nothing from the advice.
    if (std::uint64_t(status.st_size) > kFileScanChunkSize)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return std::unique_ptr<OpenFile>(new OpenFile(fd, std::uint64_t(status.st_size)));
}

long long OpenFile::read(char *buffer, std::size_t count)
{
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, count);
        if (n >= 0 || errno != EINTR)
            return n; // -1 for EIO, or EAGAIN from a file that would block
    }
}

bool OpenFile::grown() const
{
    struct stat status
    {
    };
    return ::fstat(m_fd, &status) == 0 && std::uint64_t(status.st_size) > m_size;
}

#endif

// Buffers for the pieces, on page boundaries: read() copied some 10% slower
// into a buffer that starts 16 bytes into a page, which is where the
// allocator puts a block of this size.
struct PageAlignedDelete
{
    void operator()(char *p) const noexcept { ::operator delete[](p, kPageAlignment); }
    static constexpr std::align_val_t kPageAlignment {4096};
};
using Buffer = std::unique_ptr<char[], PageAlignedDelete>;

Buffer makeBuffer(std::size_t size)
{
    return Buffer(static_cast<char *>(::operator new[](size, PageAlignedDelete::kPageAlignment)));
}

// Found when the file was read to its end (as it was when opened) or to the
// end of the tag, whatever the scanner found there.
//
// Each piece is searched right after it is read, while it is still in the
// processor's cache. Reading on one thread while searching on another was
// measured as well and came out slower: the piece then has to travel from
// the cache of one core to that of the other, and each hand-over costs a
// wake-up. Only threads that spin instead of sleeping came out ahead (0.95
// of a plain read loop against 0.85, with 1 MiB pieces), at the price of a
// second core kept busy for the whole scan.
//
// The size at open only sizes the buffer and ends a file that grows: a file
// in /proc says 0, and some FUSE and network file systems say less than the
// file holds, so the read goes on to the end of the file. Bytes beyond the
// size are taken only while the size has not grown meanwhile.
FileScanStatus scanFile(
    const std::filesystem::path &path, BodyTagScanner &scanner, const FileScanProgress &progress)
{
    FileScanStatus status;
    const auto file = OpenFile::open(path, status);
    if (!file)
        return status;

    const std::uint64_t total = file->size();
    // A small page needs no more than its own pages, and one byte more:
    // many small pages are checked one after another, and a large block
    // costs a mapping of its own each time. With room left, the read that
    // reaches the size comes back short, which tells the end without a
    // read more.
    constexpr std::uint64_t kPage = 4096;
    auto pieceSize
        = std::size_t(std::min<std::uint64_t>((total + kPage) / kPage * kPage, kFileScanChunkSize));
    Buffer buffer = makeBuffer(pieceSize);
    std::optional<Utf16ToUtf8> utf16;
    Buffer converted;
    std::uint64_t done = 0;
    bool beyondSize = false; // the file holds more than its size said
    for (;;) {
        if (done < total || beyondSize) {
            if (progress && !progress(done, total))
                return {FileScanResult::Stopped, 0};
        }
        if (beyondSize && pieceSize < kFileScanChunkSize) {
            // Its size said nothing of how long the file is.
            pieceSize = kFileScanChunkSize;
            buffer = makeBuffer(pieceSize);
            if (utf16)
                converted = makeBuffer(Utf16ToUtf8::maxOutput(pieceSize));
        }
        const long long count = file->read(buffer.get(), pieceSize);
        if (count < 0)
            return {FileScanResult::ReadError, errno};
        if (count == 0)
            break; // the end, or the file was cut short meanwhile
        auto length = std::size_t(count);
        bool grown = false;
        if (!beyondSize && done + length > total) {
            grown = file->grown();
            if (grown)
                length = std::size_t(total - done); // read as it was when opened
            else
                beyondSize = true;
        }
        std::string_view piece(buffer.get(), length);
        if (done == 0) {
            // A mark cut off by a short first read is taken as text; a
            // regular file gives its first bytes whole.
            if (const auto order = Utf16ToUtf8::orderFromMark(piece)) {
                utf16.emplace(*order);
                converted = makeBuffer(Utf16ToUtf8::maxOutput(pieceSize));
                piece.remove_prefix(Utf16ToUtf8::kMarkSize);
            }
        }
        done += length;
        if (utf16) {
            // Text before the first place where a "<BODY" may begin would
            // only be converted to be passed over: most pieces are let go
            // after one search, as in UTF-8.
            if (scanner.searching() && utf16->atUnitStart()) {
                const char *end = piece.data() + piece.size();
                const char *from = tagsearch::findUtf16Candidate(
                    piece.data(), end, utf16->order() == Utf16ToUtf8::Order::BigEndian);
                const auto skipped = std::size_t((from ? from : end) - piece.data());
                utf16->skip(piece.substr(0, skipped));
                piece.remove_prefix(skipped);
            }
            piece = std::string_view(converted.get(), utf16->convert(piece, converted.get()));
        }
        if (scanner.feed(piece) || grown)
            break;
        // A read that stops short right at the size has met the end: had
        // the file more, the read would have gone on into it. Beyond the
        // size only an empty read is the end.
        if (!beyondSize && done >= total && std::size_t(count) < pieceSize)
            break;
    }
    return status;
}

} // namespace

FileScanStatus ScanBodyTagFile(
    const std::filesystem::path &path, std::string &tag, const FileScanProgress &progress) noexcept
{
    try {
        BodyTagScanner scanner(kMaxBodyTagLength);
        const FileScanStatus status = scanFile(path, scanner, progress);
        if (scanner.started())
            tag = scanner.takeTag();
        if (status.result != FileScanResult::Found || scanner.done())
            return status;
        if (scanner.overflowed())
            return {FileScanResult::TagTooLong, 0};
        return {scanner.started() ? FileScanResult::TagNotClosed : FileScanResult::NoTag, 0};
    } catch (...) {
        // The one thing that throws is a tag that outgrows the memory.
        return {FileScanResult::TagTooLong, 0};
    }
}

bool ReadBodyTagFromFile(
    const std::filesystem::path &path, std::string &tag, const FileScanProgress &progress) noexcept
{
    return ScanBodyTagFile(path, tag, progress).result == FileScanResult::Found;
}

namespace {

class OpenTextFileSource final : public TextFileSource
{
public:
    explicit OpenTextFileSource(std::unique_ptr<OpenFile> file)
        : m_file(std::move(file))
        , m_left(m_file->size())
    { }

    const FileScanStatus &status() const noexcept override { return m_status; }
    std::uint64_t size() const noexcept override { return m_file->size(); }

    std::size_t read(char *buffer, std::size_t size) override
    {
        for (;;) {
            if (!m_pending.empty()) {
                const std::size_t n = std::min(size, m_pending.size() - m_pendingAt);
                std::copy_n(m_pending.data() + m_pendingAt, n, buffer);
                m_pendingAt += n;
                if (m_pendingAt == m_pending.size()) {
                    m_pending.clear();
                    m_pendingAt = 0;
                }
                return n;
            }
            if (m_left == 0 || m_status.result != FileScanResult::Found)
                return 0;
            const auto wanted
                = std::size_t(std::min<std::uint64_t>(m_left, m_utf16 || m_first ? kPiece : size));
            if ((m_utf16 || m_first) && !m_raw)
                m_raw.reset(new char[kPiece]);
            char *target = m_utf16 || m_first ? m_raw.get() : buffer;
            const long long count = m_file->read(target, wanted);
            if (count < 0) {
                m_status = {FileScanResult::ReadError, errno};
                return 0;
            }
            if (count == 0) {
                m_left = 0;
                return 0;
            }
            m_left -= std::uint64_t(count);
            if (!m_first && !m_utf16)
                return std::size_t(count);
            std::string_view piece(m_raw.get(), std::size_t(count));
            if (m_first) {
                m_first = false;
                if (const auto order = Utf16ToUtf8::orderFromMark(piece)) {
                    m_utf16.emplace(*order);
                    piece.remove_prefix(Utf16ToUtf8::kMarkSize);
                } else if (piece.starts_with("\xEF\xBB\xBF")) {
                    piece.remove_prefix(3);
                }
            }
            if (m_utf16)
                m_utf16->convert(piece, m_pending);
            else
                m_pending.assign(piece);
        }
    }

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    std::unique_ptr<OpenFile> m_file;
    std::uint64_t m_left;
    FileScanStatus m_status;
    bool m_first = true;
    std::optional<Utf16ToUtf8> m_utf16;
    // The first piece, and every piece of a UTF-16 file, before it is given
    // on; left uninitialised, as most pages fit in a fraction of it.
    std::unique_ptr<char[]> m_raw;
    std::string m_pending;
    std::size_t m_pendingAt = 0;
};

} // namespace

std::unique_ptr<TextFileSource> OpenTextFile(
    const std::filesystem::path &path, FileScanStatus &status) noexcept
{
    try {
        status = FileScanStatus {};
        auto file = OpenFile::open(path, status);
        if (!file)
            return nullptr;
        return std::make_unique<OpenTextFileSource>(std::move(file));
    } catch (...) {
        status = {FileScanResult::CannotOpen, ENOMEM};
        return nullptr;
    }
}
