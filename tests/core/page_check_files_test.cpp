// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_files.h"

#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh folder of its own, so that pages and sheets of the same name in two
// tests cannot meet.
class PageCheckFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = makeTempFolder(fs::temp_directory_path(), "swatchling-check-");
        // A fatal failure in SetUp makes GoogleTest skip the body, so no test writes its files
        // under an empty path.
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail a test that has passed.
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    fs::path write(const std::string &name, const std::string &bytes)
    {
        // The stream is a temporary and is closed at the end of this statement, so the bytes are
        // in the file before its path is handed on. Writing the same name again replaces the file.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return m_dir / name;
    }

    fs::path m_dir;
};

// Many files on several threads come back in the order of their names, each
// with its own colours; failures among them are reported in their places.
TEST_F(PageCheckFiles, ResultsInTheOrderOfTheNames)
{
    std::vector<fs::path> paths;
    for (int i = 0; i < 500; ++i) {
        // Ten of the 500 names (7, 57, up to 457) have no file. Each pass of the loop adds exactly
        // one path, so an index in paths is also the number i, which the checks below rely on.
        if (i % 50 == 7) {
            paths.push_back(m_dir / ("missing-" + std::to_string(i)));
            continue;
        }
        char tag[64];
        // The number of the page is its colour: page 300 has #00012C. A result handed over under
        // the wrong index then shows a wrong colour.
        std::snprintf(tag, sizeof tag, "<body bgcolor=#%06X>\n", unsigned(i));
        paths.push_back(write("page-" + std::to_string(i) + ".html", tag));
    }
    for (unsigned threads : {1u, 2u, 4u, 16u}) {
        SCOPED_TRACE(threads);
        std::vector<std::size_t> order;
        // The callback adds to order without a lock, so it counts on CheckFiles not making two
        // calls at once, whatever the number of threads.
        CheckFiles(paths, {}, threads, [&](std::size_t index, const FileCheck &check) {
            order.push_back(index);
            if (index % 50 == 7) {
                EXPECT_EQ(check.scan.result, FileScanResult::NoSuchFile);
                EXPECT_FALSE(check.checked());
                return;
            }
            // A fatal failure inside the lambda leaves only this call; the remaining files are
            // still reported and checked.
            ASSERT_TRUE(check.checked());
            // This takes the colour apart as it was written: 300 gives 0x00, 0x01 and 0x2C.
            const COLORREF i = COLORREF(index);
            EXPECT_EQ(check.page.colours[ColourElement::BGCOLOR],
                makeColour((i >> 16) & 0xFF, (i >> 8) & 0xFF, i & 0xFF));
        });
        // The sizes must agree first, since the loop alone would not notice files missing at the
        // end.
        ASSERT_EQ(order.size(), paths.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i], i);
    }
}

// A page that sets no colour leaves them to the reader's browser: it
// passes; a file that is no page at all cannot be checked.
TEST_F(PageCheckFiles, APageWithoutColoursPasses)
{
    // Found here means that the body tag was read. That it has no colours is told by the two
    // flags, which is why the page can pass with no failures.
    const FileCheck check = CheckFile(write("bare.html", "<html><body>\n"), {});
    EXPECT_EQ(check.scan.result, FileScanResult::Found);
    EXPECT_FALSE(check.hasColours);
    EXPECT_TRUE(check.setsNoColours);
    EXPECT_TRUE(check.checked());
    EXPECT_TRUE(check.passes());
    EXPECT_EQ(check.failures(), 0);

    const FileCheck notes = CheckFile(write("notes.txt", "just words\n"), {});
    EXPECT_EQ(notes.scan.result, FileScanResult::NoTag);
    EXPECT_FALSE(notes.checked());
}

// However many pages link a sheet, and on however many threads, it is read
// once a run.
TEST_F(PageCheckFiles, ASharedSheetIsReadOnce)
{
    write("site.css", "body { background: #fff; color: #333 }");
    // site.css is reached in two ways on each page, by its own link and by this import. It also
    // gives the text colour while more.css gives the link colour, so both sheets must take part in
    // the result.
    write("more.css", "@import 'site.css'; a { color: #0645ad }");
    std::vector<fs::path> paths;
    for (int i = 0; i < 200; ++i)
        paths.push_back(write("page-" + std::to_string(i) + ".html",
            "<!doctype html><link rel=stylesheet href=site.css><link rel=stylesheet "
            "href=more.css>"));
    // Counts the openings of each path and leaves the reading to the real loader.
    class CountingLoader final : public SheetLoader
    {
    public:
        std::unique_ptr<ByteSource> open(const std::string &path, int &error) override
        {
            // Worker threads may open sheets at the same time. The lock covers the count and also
            // the call to m_files, so one thread at a time uses either.
            const std::lock_guard lock(m_mutex);
            ++m_reads[path];
            return m_files.open(path, error);
        }
        // Read without the lock, but only after CheckFiles has returned.
        std::map<std::string, int> m_reads;

    private:
        std::mutex m_mutex;
        FileSheetLoader m_files;
    };
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        // A new loader for each number of threads starts the counts from zero.
        CountingLoader loader;
        int checked = 0;
        CheckFiles(
            paths, {}, threads,
            [&](std::size_t, const FileCheck &check) {
                checked += check.checked();
                EXPECT_EQ(check.page.colours[ColourElement::TEXT], makeColour(0x33, 0x33, 0x33));
                EXPECT_EQ(check.page.colours[ColourElement::LINK], makeColour(0x06, 0x45, 0xAD));
            },
            &loader);
        EXPECT_EQ(checked, 200);
        // Exactly two paths also means that the linked and the imported site.css are opened under
        // one spelling.
        ASSERT_EQ(loader.m_reads.size(), 2u);
        for (const auto &[path, reads] : loader.m_reads)
            EXPECT_EQ(reads, 1) << path;
    }
}

TEST(PageCheckThreads, FewFilesOneThreadManyAtMostFour)
{
    // No files still give one thread, never none.
    EXPECT_EQ(CheckThreadCount(0), 1u);
    EXPECT_EQ(CheckThreadCount(3), 1u);
    EXPECT_LE(CheckThreadCount(100000), 4u);
    // hardware_concurrency may return 0 when the number is not known, so the limit is raised to at
    // least 1.
    EXPECT_LE(CheckThreadCount(100000), std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace
