// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_text.h"

#include "core/body_tag.h"

#include <gtest/gtest.h>

namespace {

const std::string kTag = FormatBodyTag(BodyColours {});

TEST(PageText, UpperCase)
{
    EXPECT_EQ(BuildPageText(kTag, false),
        "<HTML>\n<HEAD>\n<TITLE>Your title here!</TITLE>\n</HEAD>\n\n"
        "<BODY BGCOLOR=\"#CCCCCC\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#990099\" "
        "ALINK=\"#FF0000\">\n\nYour content here!\n\n</BODY>\n</HTML>");
}

TEST(PageText, LowerCaseKeepsTheFillers)
{
    EXPECT_EQ(BuildPageText(kTag, true),
        "<html>\n<head>\n<title>Your title here!</title>\n</head>\n\n"
        "<body bgcolor=\"#cccccc\" text=\"#000000\" link=\"#0000ff\" vlink=\"#990099\" "
        "alink=\"#ff0000\">\n\nYour content here!\n\n</body>\n</html>");
}

TEST(PageText, FileBytesAreCrLf)
{
    for (bool lowercase : {false, true}) {
        SCOPED_TRACE(lowercase);
        const std::string page = BuildPageText(kTag, lowercase);
        EXPECT_EQ(page.size(), 178u);
        const std::string bytes = WithCrLfLineEnds(page);
        EXPECT_EQ(bytes.size(), 188u);
        EXPECT_TRUE(bytes.starts_with(lowercase ? "<html>\r\n<head>\r\n" : "<HTML>\r\n<HEAD>\r\n"));
        EXPECT_TRUE(
            bytes.ends_with(lowercase ? "\r\n</body>\r\n</html>" : "\r\n</BODY>\r\n</HTML>"));
        EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
    }
}

TEST(PageText, TagIsTakenLiterally)
{
    const std::string page = BuildPageText("<BODY %s%d \xC9>", true);
    EXPECT_NE(page.find("\n<body %s%d \xC9>\n"), std::string::npos);
}

} // namespace
