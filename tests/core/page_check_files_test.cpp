// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_files.h"

#include "tests/core/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class PageCheckFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = makeTempFolder(fs::temp_directory_path(), "swatchling-check-");
        ASSERT_FALSE(m_dir.empty());
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    fs::path write(const std::string &name, const std::string &bytes)
    {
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
        if (i % 50 == 7) {
            paths.push_back(m_dir / ("missing-" + std::to_string(i)));
            continue;
        }
        char tag[64];
        std::snprintf(tag, sizeof tag, "<body bgcolor=#%06X>\n", unsigned(i));
        paths.push_back(write("page-" + std::to_string(i) + ".html", tag));
    }
    for (unsigned threads : {1u, 2u, 4u, 16u}) {
        SCOPED_TRACE(threads);
        std::vector<std::size_t> order;
        CheckFiles(paths, {}, threads, [&](std::size_t index, const FileCheck &check) {
            order.push_back(index);
            if (index % 50 == 7) {
                EXPECT_EQ(check.scan.result, FileScanResult::NoSuchFile);
                EXPECT_FALSE(check.checked());
                return;
            }
            ASSERT_TRUE(check.checked());
            const COLORREF i = COLORREF(index);
            EXPECT_EQ(check.page.colours[ColourElement::BGCOLOR],
                makeColour((i >> 16) & 0xFF, (i >> 8) & 0xFF, i & 0xFF));
        });
        ASSERT_EQ(order.size(), paths.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i], i);
    }
}

TEST_F(PageCheckFiles, ATagWithoutColoursIsNotChecked)
{
    const FileCheck check = CheckFile(write("bare.html", "<html><body>\n"), {});
    EXPECT_EQ(check.scan.result, FileScanResult::Found);
    EXPECT_FALSE(check.hasColours);
    EXPECT_FALSE(check.checked());
}

TEST(PageCheckThreads, FewFilesOneThreadManyAtMostFour)
{
    EXPECT_EQ(CheckThreadCount(0), 1u);
    EXPECT_EQ(CheckThreadCount(3), 1u);
    EXPECT_LE(CheckThreadCount(100000), 4u);
    EXPECT_LE(CheckThreadCount(100000), std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace
