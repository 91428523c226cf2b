// SPDX-License-Identifier: GPL-3.0-or-later
// The page reader's quick pass stops exactly where the reader's own steps
// must take over, and a page reads the same whether it arrives whole (the
// quick pass does most of the work) or a byte at a time (it does none).
#include "core/css/markup_skim.h"
#include "core/css/page_markup.h"
#include "tests/core/markup_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each case checks three results of one call: the place where the pass ends, the line feeds before
// that place and whether a start tag was passed. The tag at which the pass stops counts for
// neither of the last two, as "<BODY bgcolor=red>" shows with 0 and false.
TEST(MarkupSkim, StopsWhereTheReaderMustLook)
{
    // stop: where the pass ends; -1 for the end of the text.
    struct Case
    {
        std::string_view text;
        // An offset in bytes from the start of the text. In "<td>\n<style>" the first tag takes 4
        // bytes and the line feed one, so the pass ends at 5, on the '<' of the style tag.
        int stop;
        // Only line feeds are counted, so "\r\n" is one line and not two.
        int lines;
        // End tags, declarations in "<?" and a '<' that starts nothing leave this false.
        bool startTag;
    };
    static const Case kCases[] = {
        {"plain text\nover two lines", -1, 1, false},
        {"<tr><td>12</td></tr>\r\n<tr>", -1, 1, true},
        {"</td></tr>", -1, 0, false},
        {"<td align=\"a>b\">x", -1, 0, true}, // the quoted '>' is the value's
        {"<td align = 'a>b'>x", -1, 0, true},
        {"<td title=x\"y><style>\">", 14, 0, true}, // a quote inside a value hides nothing
        {"<td a\"b><style>\">", 8, 0, true}, // nor one in a name
        {"</td title=\"a><style>\">", 14, 0, false}, // an end tag ends at its first '>'
        {"<?xml version=\"1.0\"?>", -1, 0, false},
        {"a < b, 1<2, <=>, <\xC3\xA9", -1, 0, false}, // a '<' that starts nothing
        {"<bodyx>", -1, 0, true},
        {"<b>bold</b><br/>", -1, 0, true},
        {"<p>\n<!-- x -->", 4, 1, true},
        {"<!DOCTYPE html>", 0, 0, false},
        {"<td>\n<style>", 5, 1, true},
        {"<td><STYLE>", 4, 0, true},
        {"<BODY bgcolor=red>", 0, 0, false},
        {"<link rel=stylesheet>", 0, 0, false},
        {"<Script>", 0, 0, false},
        {"<title>", 0, 0, false},
        {"<textarea>", 0, 0, false},
        {"<plaintext>", 0, 0, false},
        {"<noscript>", 0, 0, false},
        {"<base href=x>", 0, 0, false},
        {"<meta name=x>", 0, 0, false},
        {"<iframe>", 0, 0, false},
        // What the end cuts off is left to the reader, which reads on.
        {"<td>x<", 5, 0, true},
        {"<td>x<td", 5, 0, true},
        {"<td>x<td align=\"right", 5, 0, true},
        {"<td>x</td", 5, 0, true},
        {"<td>x<st", 5, 0, true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        const char *from = c.text.data();
        const MarkupSkim skim = SkimMarkup(from, from + c.text.size());
        // The result is a pointer into the text, so it is turned into an offset first. The size is
        // cast to a signed type to match the pointer difference it is compared with.
        EXPECT_EQ(skim.stop - from, c.stop < 0 ? std::ptrdiff_t(c.text.size()) : c.stop);
        EXPECT_EQ(skim.lines, c.lines);
        EXPECT_EQ(skim.startTagSeen, c.startTag);
    }
}

// The starts and lengths lie on and just beside 16 and 4096, so that a count made in blocks is
// tried with whole blocks, with a remainder, with uneven starts and with nothing at all.
// std::count gives the figure to match.
TEST(MarkupSkim, CountsLineFeedsOfAnyRun)
{
    std::string text;
    // Line feeds fall at the multiples of 7 and of 13 (0, 7, 13, 14, 21, 26 and so on), so their
    // spacing is uneven and a block counted twice or left out is likely to show. The furthest read
    // ends at 17 + 19000, within the 20000 bytes.
    for (int i = 0; i < 20000; ++i)
        text += i % 7 == 0 || i % 13 == 0 ? '\n' : char('a' + i % 26);
    for (const std::size_t from : {0, 1, 15, 16, 17}) {
        for (const std::size_t length : {0, 1, 15, 16, 17, 4095, 4096, 4097, 19000}) {
            const char *begin = text.data() + from;
            EXPECT_EQ(
                CountLineFeeds(begin, begin + length), std::count(begin, begin + length, '\n'))
                << from << ' ' << length;
        }
    }
}

std::string fileText(const fs::path &file)
{
    // Binary mode keeps "\r\n" as two bytes on every platform. A file that cannot be opened gives
    // an empty text, not an error.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PageMarkup, ReadsTheSameInAnyPieces)
{
    // The built pages put the awkward places where a read may end. In the cut tag, 32 * 1024 - 3
    // letters come first, so the first 32 KiB end right after "<td" and its attribute comes only
    // with the next bytes.
    std::vector<std::pair<std::string, std::string>> pages = {
        {"table rows",
            "<!DOCTYPE html><table>\n" +
                [] {
                    std::string rows;
                    for (int i = 0; i < 5000; ++i)
                        rows += "<tr><td align=\"right\">" + std::to_string(i)
                            + "</td><td title='a>b'>x</td></tr>\r\n";
                    return rows;
                }()
                + "<style>a:link { color: #123456 }</style>\n<body text=#000000>"},
        {"a tag cut by the buffer",
            std::string(32 * 1024 - 3, 'x') + "<td a=\"b\"><style>p{color:red}" + "</style><body>"},
        {"a long comment and script",
            "<!-- " + std::string(70000, '-') + " -->\n<script>" + std::string(70000, '<')
                + "</script >\n<body link=#0000ff>"},
        {"quotes that hide a '>' and quotes that do not",
            "<td title=x\"y><style>p{color:red}</style>\"><td a\"b><link rel=stylesheet "
            "href=a.css>\"></td title=\"a><meta name=color-scheme content=dark>\"><td a=\"<base "
            "href=x>\"><td a='<body>'><body bgcolor=#ffffff>"},
        {"a long style",
            "<style>\n" + std::string(50000, ' ') + "body { color: red }\n"
                + std::string(50000, '\n') + "a { color: blue }</style><body>"},
    };
    // The variable must be set before the run: std::getenv gives null without it, and no path can
    // be made from null.
    const fs::path data = fs::path(std::getenv("SWATCHLING_TEST_DATA"));
    for (const fs::path &dir : {data / ".." / ".." / "css_pages", data / "page_edit"}) {
        for (const auto &entry : fs::recursive_directory_iterator(dir)) {
            // The comparison is exact, so a file ending in ".HTML" is not taken.
            if (entry.path().extension() == ".html")
                pages.emplace_back(entry.path().string(), fileText(entry.path()));
        }
    }
    // Five pages are built above, so at least 36 must come from the two folders. Without this,
    // folders with few pages in them would pass unnoticed.
    ASSERT_GT(pages.size(), 40u);
    for (const auto &[name, page] : pages) {
        SCOPED_TRACE(name);
        // A piece longer than the page never limits a read; only the size the reader asks for
        // does. This reading is the one the others must match, as text, down to line numbers and
        // offsets.
        const std::string whole = ReadMarkupInPieces(page, page.size() + 1);
        EXPECT_EQ(ReadMarkupInPieces(page, 1), whole);
        // Seven bytes shift the cuts along tags and quoted values, so they fall in other places
        // from one tag to the next.
        EXPECT_EQ(ReadMarkupInPieces(page, 7), whole);
        EXPECT_EQ(ReadMarkupInPieces(page, 4096), whole);
    }
}

} // namespace
