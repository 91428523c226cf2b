// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_scanner.h"

#include "tests/core/line_by_line_scan.h"
#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/prctl.h>

extern char **environ;
#endif

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

// A fresh folder under the temporary directory, removed with its files.
class TempDir
{
public:
    explicit TempDir(const fs::path &parent = fs::temp_directory_path())
        : m_path(makeTempFolder(parent, "swatchling-scan-"))
    { }
    ~TempDir()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path &path() const { return m_path; }

    // Creates or replaces a file and returns its path for the scan. The stream is closed on
    // return, so the bytes are handed over before the caller opens the file.
    fs::path write(const std::string &name, std::string_view bytes) const
    {
        const fs::path file = m_path / name;
        // Binary mode keeps CR, LF and NUL bytes as given, and truncation lets a loop reuse one
        // name without leftovers from a longer file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        return file;
    }

private:
    fs::path m_path;
};

// The scan on a thread of its own: a scan that blocks or never ends must fail
// the test, not hang it. A blocked thread cannot be stopped, so the process
// ends with a message.
bool scanWithDeadline(const fs::path &path, std::string &tag)
{
    std::packaged_task<bool()> task([&] { return ReadBodyTagFromFile(path, tag); });
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        std::fprintf(stderr, "scanning %s did not return\n", path.string().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    return result.get();
}

// GoogleTest builds a new fixture object for each test and each parameter, so each of them works
// in an empty folder of its own.
class FileScanner : public testing::Test
{
protected:
    TempDir m_dir;
};

// The bytes and the tag are string_views because some rows contain NUL bytes, at which a C string
// would end. The tag is compared only when result is true.
struct FileCase
{
    const char *name;
    std::string_view bytes;
    bool result;
    std::string_view tag;
};

// Shows a failing row by its name; without this GoogleTest would print the fields as raw memory.
void PrintTo(const FileCase &c, std::ostream *out)
{
    *out << c.name;
}

// Joins the fixture with its folder to the table rows: TestWithParam would bring its own
// testing::Test as a second base.
class FileScannerContent : public FileScanner, public testing::WithParamInterface<FileCase>
{
};

// Holds both the scanner and the line-by-line reading to the same row. That second reading is the
// yardstick where a test has no written result, so it must agree with the table here.
TEST_P(FileScannerContent, FindsTheFirstTag)
{
    const FileCase &c = GetParam();
    const fs::path file = m_dir.write("page.html", c.bytes);
    // A tag from an earlier call must be replaced and not added to.
    std::string tag = "left over";
    EXPECT_EQ(ReadBodyTagFromFile(file, tag), c.result);
    if (c.result) {
        EXPECT_EQ(tag, c.tag);
    }

    // The plain line-by-line reading agrees.
    std::string expected;
    EXPECT_EQ(lineByLineBodyTag(c.bytes, expected), c.result);
    if (c.result) {
        EXPECT_EQ(expected, c.tag);
    }
}

// The start is a bare "<BODY" in either case and within one line, so "<bodyguard>" counts, and the
// tag ends at the first '>', even inside quotes. Each line break inside the tag becomes one blank,
// and only the CR directly before an LF belongs to the break: CR CR LF leaves one CR and a blank.
// Letters from a to z are raised to capitals, while the bytes of an accented letter stay as they
// are.
const FileCase kFileCases[] = {
    {"third_line_lower_case",
        "<html>\n<head></head>\n<body bgcolor=\"#ffffff\" text=\"#000000\">\n</body>\n", true,
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">"},
    {"close_before_start_is_not_the_end", "<HTML><HEAD></HEAD><BODY TEXT=\"#000000\">Hello", true,
        "<BODY TEXT=\"#000000\">"},
    {"continuation_keeps_its_blanks", "<BODY BGCOLOR=\"#FFFFFF\"\n      TEXT=\"#000000\">", true,
        "<BODY BGCOLOR=\"#FFFFFF\"       TEXT=\"#000000\">"},
    {"text_before_start_dropped", "</HEAD><BODY BGCOLOR=\"#FFFFFF\"\nTEXT=\"#000000\">", true,
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">"},
    {"crlf_inside_tag_is_one_space", "<BODY\r\nBGCOLOR=\"#FFFFFF\"\r\nTEXT=\"#000000\">\r\n", true,
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\">"},
    {"blank_line_inside_tag", "<BODY\r\n\r\nTEXT=#000000>", true, "<BODY  TEXT=#000000>"},
    {"lone_cr_is_ordinary", "<BODY\rTEXT=#000000\r>", true, "<BODY\rTEXT=#000000\r>"},
    {"cr_cr_lf_keeps_one_cr", "<BODY\r\r\nTEXT=#000000>", true, "<BODY\r TEXT=#000000>"},
    {"cr_only_file_is_one_line", "<html>\r<body text=\"#000000\">\r</body>\r", true,
        "<BODY TEXT=\"#000000\">"},
    {"close_inside_quoted_value", "<BODY ONLOAD=\"IF (A>B) GO()\" TEXT=\"#000000\">", true,
        "<BODY ONLOAD=\"IF (A>"},
    {"first_start_counts_also_in_a_comment", "<!-- <bodyguard> -->\n<BODY TEXT=#000000>", true,
        "<BODYGUARD>"},
    {"only_the_first_tag", "<body text=#111111>\n<body text=#222222>", true, "<BODY TEXT=#111111>"},
    {"high_bytes_and_nul_pass", "\0<body title=\"caf\xC3\xA9\0\">"sv, true,
        "<BODY TITLE=\"CAF\xC3\xA9\0\">"sv},
    {"start_cut_by_a_line_break", "<BO\nDY TEXT=#000000>", false, {}},
    {"never_closed", "<BODY TEXT=\"#000000\"\n\nno end\n", false, {}},
    {"never_closed_ends_in_cr", "<BODY TEXT=\"#000000\"\r", false, {}},
    {"no_body", "<html><head><title>x</title></head></html>\n", false, {}},
    {"empty_file", "", false, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FileScannerContent, testing::ValuesIn(kFileCases),
    [](const auto &info) { return std::string(info.param.name); });

// When no start is found the caller's string keeps its old content; when a tag is found nothing of
// the old content remains.
TEST_F(FileScanner, ReplacesTheTagOnlyOnceAStartIsFound)
{
    std::string tag = "old";
    EXPECT_FALSE(ReadBodyTagFromFile(m_dir.write("none.html", "<html></html>"), tag));
    EXPECT_EQ(tag, "old");
    EXPECT_TRUE(ReadBodyTagFromFile(m_dir.write("one.html", "<body>"), tag));
    EXPECT_EQ(tag, "<BODY>");
}

TEST_F(FileScanner, CommittedPages)
{
    const char *data = std::getenv("SWATCHLING_TEST_DATA");
    // A missing variable fails the test instead of skipping it, and stops it before a null pointer
    // is made into a path.
    ASSERT_NE(data, nullptr);
    const struct
    {
        const char *file;
        const char *tag;
    } cases[] = {
        {"crlf_page.html", "<BODY BGCOLOR=\"#FFFFF0\"   TEXT=\"#202020\"   LINK=\"#0033CC\" >"},
        {"cr_only_page.html", "<BODY BGCOLOR=\"#000000\" TEXT=\"#E0E0E0\">"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        std::string tag;
        EXPECT_TRUE(ReadBodyTagFromFile(fs::path(data) / c.file, tag));
        EXPECT_EQ(tag, c.tag);
    }
}

// Each pattern is placed across the first and the second chunk boundary at
// every offset near it, right after a run of one of the bytes that change
// the scanner's state.
TEST_F(FileScanner, ChunkBoundaries)
{
    // These put the tricky places at the boundary: a CR parted from its LF, a start that begins
    // again inside a partial one, as in "<BO<BODY>", and a first start broken by a line break with
    // a good one after it.
    const std::string_view patterns[] = {
        "<body text=#ff0000>",
        "<BODY\r\nTEXT=#FF0000>",
        "<BODY TEXT=#FF0000\r\n>",
        "<BO<BODY>",
        "<BODY\r\r\n\r\n>",
        "<BODY\r>",
        "<BODY\n TEXT=#FF0000\r\n\n>",
        "<B\r\nODY><bOdY\r\nx\r\n>",
    };
    // A CR just before the pattern may turn out to be half of a line break, and a '<' may look
    // like the beginning of a start.
    const char fillers[] = {'x', '\n', '\r', '<'};
    for (std::size_t boundary : {kFileScanChunkSize, 2 * kFileScanChunkSize}) {
        for (char filler : fillers) {
            // The bytes that change the state are tried at the first boundary only; the second one
            // is tried with 'x' alone.
            if (boundary > kFileScanChunkSize && filler != 'x')
                continue;
            for (std::size_t pattern = 0; pattern < std::size(patterns); ++pattern) {
                const int length = int(patterns[pattern].size());
                // From a pattern that ends exactly at the boundary (-length), through one that
                // begins there (0), to one that begins a byte after it (1).
                for (int shift = -length; shift <= 1; ++shift) {
                    // The run of 'x' only lengthens the first line, so the
                    // short end of the file alone gives the expected tag.
                    const std::size_t prefix = boundary + shift - 16;
                    // Together with the 16 fillers this places the first byte of the pattern at
                    // offset boundary + shift.
                    std::string bytes(prefix, 'x');
                    bytes.append(16, filler);
                    bytes += patterns[pattern];
                    bytes += "\r\ntail";
                    SCOPED_TRACE(testing::Message()
                        << "boundary " << boundary << " filler " << int(filler) << " pattern "
                        << pattern << " shift " << shift);
                    std::string expected;
                    // An assertion and not only a comparison: a pattern that contains no tag would
                    // prove nothing about the scanner.
                    ASSERT_TRUE(
                        lineByLineBodyTag(std::string_view(bytes).substr(prefix), expected));
                    std::string tag;
                    ASSERT_TRUE(ReadBodyTagFromFile(m_dir.write("chunks.html", bytes), tag));
                    ASSERT_EQ(tag, expected);
                }
            }
        }
    }
}

TEST_F(FileScanner, TagSpanningSeveralChunks)
{
    // The tag opens near the end of the first piece, fills the second and
    // closes in the third, and stays shorter than the longest tag allowed.
    std::string bytes
        = "<html>\r\n" + std::string(kFileScanChunkSize - 100, 'x') + "<body onload=\"";
    while (bytes.size() < 2 * kFileScanChunkSize + 100)
        bytes += "x = 1; \r\n";
    bytes += "\" text=#00ff00>rest";
    std::string expected;
    ASSERT_TRUE(lineByLineBodyTag(bytes, expected));
    std::string tag;
    ASSERT_TRUE(ReadBodyTagFromFile(m_dir.write("long.html", bytes), tag));
    EXPECT_EQ(tag, expected);
}

#ifndef _WIN32
// The memory tests read the peak memory through getrusage(), and the growth
// test below grows the file from a forked process: POSIX only.

// A folder on tmpfs where there is one: there the holes of a sparse file are
// read without filling the page cache first.
fs::path fastTempParent()
{
    // The error is not looked at: when the folder cannot be examined, is_directory gives false and
    // the ordinary temporary folder is used.
    std::error_code error;
    const bool shm = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0;
    return shm ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// Linux gives ru_maxrss in KiB. It is the highest use since the process began and does not fall
// again, so the difference of two calls is the growth beyond the earlier peak, not the memory in
// use at that moment.
long peakRssKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 200 MiB of zero bytes without a line break (a sparse file, so it costs no
// disk), then a tag: found, without the memory following the line.
TEST_F(FileScanner, LongFileWithoutLineBreaksInSmallMemory)
{
    const TempDir shmDir(fastTempParent());
    const fs::path file = shmDir.path() / "zeros.html";
    constexpr off_t kSize = 200 << 20;
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // Lengthening the file this way leaves a hole that reads as zero bytes.
        ASSERT_EQ(::ftruncate(fd, kSize), 0);
        constexpr std::string_view tail = "<body text=#ff0000>";
        // Written at offset kSize, right after the hole, so the tag ends a first line of more than
        // 200 MiB.
        ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), kSize), ssize_t(tail.size()));
        ::close(fd);
    }
    const long before = peakRssKiB();
    std::string tag;
    EXPECT_TRUE(ReadBodyTagFromFile(file, tag));
    EXPECT_EQ(tag, "<BODY TEXT=#FF0000>");
    // 16 MiB leaves room for buffers but is far less than the 200 MiB line, so a scanner that
    // collected the whole line would fail here.
    EXPECT_LT(peakRssKiB() - before, 16 * 1024);
}

// A "<BODY" that is never closed, then 256 MiB of zero bytes: no tag, and
// the scan lets go of it at the longest tag allowed instead of keeping it all.
TEST_F(FileScanner, UnclosedTagStopsAtTheLongestTagInSmallMemory)
{
    const TempDir dir(fastTempParent());
    const fs::path file = dir.path() / "unclosed.html";
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        constexpr std::string_view head = "<html><body text=#ff0000 ";
        ASSERT_EQ(::write(fd, head.data(), head.size()), ssize_t(head.size()));
        ASSERT_EQ(::ftruncate(fd, off_t(256) << 20), 0);
        ::close(fd);
    }
    const long before = peakRssKiB();
    std::string tag;
    EXPECT_FALSE(ReadBodyTagFromFile(file, tag));
    EXPECT_LT(peakRssKiB() - before, 16 * 1024);
}

#endif

TEST_F(FileScanner, TagOfTheLongestLengthIsKept)
{
    struct Case
    {
        const char *name;
        std::size_t length; // of the tag text, "<BODY" through '>'
        bool result;
    };
    const Case cases[] = {
        {"exactly the longest tag", kMaxBodyTagLength, true},
        {"one character more", kMaxBodyTagLength + 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = "<body " + std::string(c.length - 7, 'x') + ">";
        ASSERT_EQ(body.size(), c.length);
        std::string tag;
        EXPECT_EQ(
            ReadBodyTagFromFile(m_dir.write("long.html", "<html>\n" + body + "\n"), tag), c.result);
        if (c.result) {
            EXPECT_EQ(tag.size(), c.length);
        }
    }
}

#ifndef _WIN32
// Another process makes the file longer all the time, faster than it can be
// read (sparse growth costs it nothing): the scan stops at the size the file
// had when it was opened.
TEST_F(FileScanner, FileGrownWhileReadEndsAtItsSizeWhenOpened)
{
    const TempDir dir(fastTempParent());
    const fs::path file = dir.path() / "growing.html";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 1 << 20), 0);
    const pid_t grower = ::fork();
    ASSERT_GE(grower, 0);
    if (grower == 0) {
#ifdef __linux__
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // also when the scan ends this process
#endif
        for (off_t size = 1 << 20;; size += off_t(64) << 20) {
            if (::ftruncate(fd, size) != 0)
                ::pause(); // the largest file the folder takes
            ::usleep(1000);
        }
    }
    ::close(fd);
    // The scan starts once the growth is well under way.
    for (std::error_code error; fs::file_size(file, error) < (std::uintmax_t(256) << 20);)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string tag;
    const bool result = scanWithDeadline(file, tag);
    ::kill(grower, SIGKILL);
    ::waitpid(grower, nullptr, 0);
    EXPECT_FALSE(result);
}
#endif

#ifdef __linux__
// A file in /proc says its size is 0 however much it holds, as some FUSE and
// network file systems say less than their files hold: it is read to its
// end. The command line of a shell that waits for its input, with the tag
// among its arguments, after long ones that take it beyond the first pieces.
TEST_F(FileScanner, FileLongerThanItsSizeIsReadToItsEnd)
{
    struct Case
    {
        const char *name;
        int longArguments; // of 100 KiB each, before the tag
    };
    const Case cases[] = {
        {"the tag in the first bytes", 0},
        {"the tag beyond the first pieces", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int input[2];
        int output[2];
        ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
        std::vector<std::string> arguments = {"sh", "-c", "echo; read line", "sh"};
        for (int i = 0; i < c.longArguments; ++i)
            arguments.push_back(std::string(100 << 10, 'x'));
        arguments.push_back("<body text=#ff0000>");
        std::vector<char *> argv;
        for (std::string &a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        pid_t shell = -1;
        const int spawned
            = ::posix_spawn(&shell, "/bin/sh", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        ASSERT_EQ(spawned, 0);
        // The command line is in place once the shell runs its script.
        char line;
        EXPECT_EQ(::read(output[0], &line, 1), 1);
        ::close(output[0]);

        const fs::path file = "/proc/" + std::to_string(shell) + "/cmdline";
        std::error_code error;
        EXPECT_EQ(fs::file_size(file, error), 0u);
        std::string tag;
        std::vector<std::uint64_t> totals;
        const bool result = ReadBodyTagFromFile(file, tag, [&](std::uint64_t, std::uint64_t total) {
            totals.push_back(total);
            return true;
        });
        ::close(input[1]); // the shell's read ends
        ::waitpid(shell, nullptr, 0);
        EXPECT_TRUE(result);
        EXPECT_EQ(tag, "<BODY TEXT=#FF0000>");
        EXPECT_EQ(totals, std::vector<std::uint64_t>(totals.size(), 0));
    }
}
#endif

// A page saved as UTF-16 with a byte-order mark gives what its UTF-8 twin
// gives, in either byte order, also with characters beyond ASCII and beyond
// the first 65536, and with the tag across a piece boundary.
TEST_F(FileScanner, Utf16PageGivesWhatItsUtf8TwinGives)
{
    // UTF-8 text in, UTF-16 code units out (the text is valid UTF-8).
    const auto toUtf16 = [](std::string_view text, bool littleEndian) {
        // The byte-order mark U+FEFF, low byte first or high byte first.
        std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        const auto unit = [&](std::uint32_t u) {
            out += char(littleEndian ? u & 0xFF : u >> 8);
            out += char(littleEndian ? u >> 8 : u & 0xFF);
        };
        for (std::size_t i = 0; i < text.size();) {
            const auto b = static_cast<unsigned char>(text[i]);
            // The lead byte tells the length of the sequence: 0xC3 begins two bytes, 0xE2 three
            // and 0xF0 four.
            const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three
            // and 0x07 for four. Each byte that follows adds 6 bits.
            std::uint32_t cp = length == 1 ? b : b & (0x3F >> (length - 1));
            for (int k = 1; k < length; ++k)
                cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            i += std::size_t(length);
            // Characters from 0x10000 up need a surrogate pair. For 0x1F600 the remainder is
            // 0xF600, whose upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give
            // 0xDE00.
            if (cp >= 0x10000) {
                unit(0xD800 + ((cp - 0x10000) >> 10));
                unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                unit(cp);
            }
        }
        return out;
    };
    // In UTF-16 the mark and these letters take kFileScanChunkSize - 12 bytes, for an even chunk
    // size. The emoji (4 bytes), the blank, the accented letter and the line break take the other
    // 12, so the '<' of the tag lands right at the boundary.
    std::string farAway(kFileScanChunkSize / 2 - 7, 'x');
    farAway += "\xF0\x9F\x98\x80 \xC3\xA9\r\n<BODY\r\n bgcolor=\"#ffffff\" text=#000000>";
    const std::string pages[] = {
        "<html>\r\n<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n</body>",
        "<p>caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80</p><body link=#0000ff\n  vlink=#990099>",
        "<body title=\"\xC3\xA9t\xC3\xA9\" text=#123456>",
        farAway,
        "<body never closed",
        "no tag",
    };
    for (const std::string &page : pages) {
        std::string expected = "untouched";
        // The scan of the UTF-8 page supplies the expected answer, so this test compares two
        // encodings and leaves the tag rules to the table above.
        const bool expectedResult = ReadBodyTagFromFile(m_dir.write("utf8.html", page), expected);
        for (const bool littleEndian : {true, false}) {
            SCOPED_TRACE(
                testing::PrintToString(page.substr(0, 60)) + (littleEndian ? " LE" : " BE"));
            std::string tag = "untouched";
            EXPECT_EQ(
                ReadBodyTagFromFile(m_dir.write("utf16.html", toUtf16(page, littleEndian)), tag),
                expectedResult);
            if (expectedResult) {
                EXPECT_EQ(tag, expected);
            }
        }
    }
    // Without its mark the same bytes are no UTF-16 page.
    std::string tag;
    // Without the mark the text is taken byte by byte, and the zero byte after each ASCII letter
    // keeps "<BODY" from matching.
    EXPECT_FALSE(
        ReadBodyTagFromFile(m_dir.write("nomark.html", toUtf16(pages[0], true).substr(2)), tag));
}

// In UTF-16 the text before the first place where a tag may begin is passed
// over unconverted: a tag start, or a surrogate pair before it, at every unit
// near a piece boundary gives what the UTF-8 twin gives.
TEST_F(FileScanner, Utf16TagStartAtPieceBoundaries)
{
    struct Case
    {
        const char *name;
        std::u16string lead; // just before the pattern
        std::u16string pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"a tag", u"x", u"<body text=#ff0000>", "<BODY TEXT=#FF0000>"},
        {"a tag after a surrogate pair", u"\xD83D\xDE00", u"<body text=#ff0000>",
            "<BODY TEXT=#FF0000>"},
        {"a pair inside the tag", u"x", u"<body title=\xD83D\xDE00>",
            "<BODY TITLE=\xF0\x9F\x98\x80>"},
        {"a lone high surrogate before the tag", u"\xD83D", u"<BODY>", "<BODY>"},
        {"a start that is no tag, then a tag", u"<", u"<BO<BODY\r\n>", "<BODY >"},
    };
    for (const bool bigEndian : {false, true}) {
        for (const Case &c : cases) {
            for (int shift = -24; shift <= 2; ++shift) {
                SCOPED_TRACE(testing::Message()
                    << c.name << (bigEndian ? " BE" : " LE") << " shift " << shift);
                std::u16string text(kFileScanChunkSize / 2 + shift - 1 - c.lead.size(), u'x');
                text += c.lead + c.pattern + u"tail";
                std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
                for (const char16_t unit : text) {
                    bytes += char(bigEndian ? unit >> 8 : unit & 0xFF);
                    bytes += char(bigEndian ? unit & 0xFF : unit >> 8);
                }
                std::string tag;
                ASSERT_TRUE(ReadBodyTagFromFile(m_dir.write("utf16.html", bytes), tag));
                ASSERT_EQ(tag, c.expected);
            }
        }
    }
}

// Covers both uses of the callback: following how far the scan has come, and ending it by
// returning false.
TEST_F(FileScanner, ProgressSeesTheSizeAndStopsTheScan)
{
    const std::string page = std::string(3 * kFileScanChunkSize, 'x') + "<body text=#000000>";
    const fs::path file = m_dir.write("page.html", page);
    std::vector<std::uint64_t> seen;
    std::string tag;
    EXPECT_TRUE(ReadBodyTagFromFile(file, tag, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(total, page.size());
        seen.push_back(done);
        return true;
    }));
    // The calls come before each chunk is read, with the bytes already done, so the first one
    // reports 0. The last chunk holds the tag and no call follows it, so the full size is not
    // reported here.
    EXPECT_EQ(seen,
        (std::vector<std::uint64_t> {
            0, kFileScanChunkSize, 2 * kFileScanChunkSize, 3 * kFileScanChunkSize}));
    int calls = 0;
    // The first call returns true and the second false. The scan then gives up without asking a
    // third time, although the file does contain a tag.
    EXPECT_FALSE(
        ReadBodyTagFromFile(file, tag, [&](std::uint64_t, std::uint64_t) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST_F(FileScanner, MissingAndNotRegular)
{
    const fs::path dir = m_dir.path() / "folder";
    fs::create_directory(dir);
    std::vector<fs::path> cases = {m_dir.path() / "missing.html", "", dir};
#ifndef _WIN32
    // FIFOs, sockets and devices of these names, and links that need no
    // privilege to make, are the POSIX systems' own.
    const fs::path fifo = m_dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socketPath = m_dir.path() / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.native().size(), sizeof address.sun_path);
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const fs::path linkToDir = m_dir.path() / "link-to-folder";
    fs::create_directory_symlink(dir, linkToDir);
    const fs::path dangling = m_dir.path() / "dangling";
    fs::create_symlink(m_dir.path() / "gone", dangling);

    cases.insert(cases.end(), {linkToDir, dangling, fifo, socketPath, "/dev/null", "/dev/zero"});
#endif
    for (const fs::path &path : cases) {
        SCOPED_TRACE(path);
        std::string tag = "old";
        EXPECT_FALSE(scanWithDeadline(path, tag));
        EXPECT_EQ(tag, "old");
    }
#ifndef _WIN32
    ::close(sock);
#endif
}

TEST_F(FileScanner, ScanSaysWhyThereIsNoTag)
{
    const fs::path dir = m_dir.path() / "folder";
    fs::create_directory(dir);
    const fs::path page = m_dir.write("page.html", "<body text=#ff0000>");
    std::string unclosedTooLong = "<body ";
    unclosedTooLong.append(kMaxBodyTagLength, 'x');

    struct Case
    {
        const char *name;
        fs::path path;
        FileScanResult result;
    };
    std::vector<Case> cases = {
        {"a tag", page, FileScanResult::Found},
        {"nothing of that name", m_dir.path() / "missing.html", FileScanResult::NoSuchFile},
        {"a name through a file", page / "x.html", FileScanResult::NoSuchFile},
        {"a folder", dir, FileScanResult::Directory},
        {"no tag", m_dir.write("none.html", "<html></html>\n"), FileScanResult::NoTag},
        {"an empty file", m_dir.write("empty.html", ""), FileScanResult::NoTag},
        {"a tag left open", m_dir.write("open.html", "<body\ntext=#000000\n"),
            FileScanResult::TagNotClosed},
        {"a tag too long", m_dir.write("long.html", unclosedTooLong), FileScanResult::TagTooLong},
    };
#ifndef _WIN32
    const fs::path fifo = m_dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cases.push_back({"a FIFO", fifo, FileScanResult::NotRegularFile});
    cases.push_back({"a device", "/dev/null", FileScanResult::NotRegularFile});
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string tag;
        const FileScanStatus status = ScanBodyTagFile(c.path, tag);
        EXPECT_EQ(status.result, c.result);
        EXPECT_EQ(status.systemError, 0);
        EXPECT_EQ(ReadBodyTagFromFile(c.path, tag), c.result == FileScanResult::Found);
    }

    std::string tag;
    const FileScanStatus stopped
        = ScanBodyTagFile(page, tag, [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_EQ(stopped.result, FileScanResult::Stopped);
}

#ifndef _WIN32
// Standard input by name, links that need no privilege, /proc and the
// permission bits are the POSIX systems' own.
TEST_F(FileScanner, StandardInputIsRefusedUnlessItIsAFile)
{
    struct stat status
    {
    };
    if (::fstat(0, &status) == 0 && S_ISREG(status.st_mode))
        GTEST_SKIP() << "standard input is a regular file here";
    std::string tag;
    EXPECT_FALSE(scanWithDeadline("/dev/stdin", tag));
}

// The counterpart to the links refused above: what counts is the file a link leads to, not the
// link itself.
TEST_F(FileScanner, SymlinkToAFileIsFollowed)
{
    const fs::path file = m_dir.write("page.html", "<body text=#ff0000>");
    const fs::path link = m_dir.path() / "link.html";
    fs::create_symlink(file, link);
    std::string tag;
    EXPECT_TRUE(ReadBodyTagFromFile(link, tag));
    EXPECT_EQ(tag, "<BODY TEXT=#FF0000>");
}

// A regular file whose reading fails: the memory of this process at address
// 0 is never mapped, so reading it gives EIO.
TEST_F(FileScanner, ReadErrorGivesFalse)
{
    std::string tag;
    struct stat status
    {
    };
    // The file must present itself as a regular one; otherwise it would be refused for its kind
    // and the test would not reach the reading.
    if (::stat("/proc/self/mem", &status) != 0 || !S_ISREG(status.st_mode))
        GTEST_SKIP() << "no /proc/self/mem here";
    EXPECT_FALSE(scanWithDeadline("/proc/self/mem", tag));
}

TEST_F(FileScanner, UnreadableFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const fs::path file = m_dir.write("secret.html", "<body>");
    fs::permissions(file, fs::perms::none);
    std::string tag;
    EXPECT_FALSE(ReadBodyTagFromFile(file, tag));
    const FileScanStatus status = ScanBodyTagFile(file, tag);
    EXPECT_EQ(status.result, FileScanResult::CannotOpen);
    EXPECT_EQ(status.systemError, EACCES);
}
#endif

// An editor keeps the page open for writing while it is imported: the scan
// reads it all the same, what was written by then.
TEST_F(FileScanner, PageHeldOpenForWritingIsRead)
{
    const fs::path file = m_dir.path() / "open.html";
    std::ofstream editor(file, std::ios::binary);
    editor << "<html>\n<body text=#ff0000>\n" << std::flush;
    ASSERT_TRUE(editor.good());
    std::string tag;
    const FileScanStatus status = ScanBodyTagFile(file, tag);
    EXPECT_EQ(status.result, FileScanResult::Found);
    EXPECT_EQ(tag, "<BODY TEXT=#FF0000>");
    editor << "<p>more</p>\n" << std::flush;
    EXPECT_TRUE(editor.good());
}

} // namespace
