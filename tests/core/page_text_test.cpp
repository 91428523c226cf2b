// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_text.h"

#include "core/body_tag.h"

#include <gtest/gtest.h>

namespace {

// Compares built pages with their full expected text, in the form that puts colours in body
// attributes and in the HTML5 form that puts them in a style sheet. The first form starts from a
// ready body tag, made once here from default colours; the second takes the colours themselves.
// Both are built with bare line feeds, and CR LF comes from a separate step applied to the
// finished page.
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
        // Of the 178 characters 10 are line feeds, and each gains a carriage return, which makes
        // 188 bytes.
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
    // The percent signs would be lost if the tag served as a format string, and \xC9 could change
    // if lowering went beyond ASCII.
    const std::string page = BuildPageText("<BODY %s%d \xC9>", true);
    EXPECT_NE(page.find("\n<body %s%d \xC9>\n"), std::string::npos);
}

TEST(PageText, Html5PageSetsTheColoursInAStyleSheet)
{
    BodyColours colours;
    // Each byte has a letter among its hex digits, so their case shows; the other colours keep
    // their defaults.
    colours[ColourElement::BGCOLOR] = makeColour(0xFA, 0xFB, 0xFC);
    const struct
    {
        const char *name;
        bool lowercase;
        std::string_view language;
        // The language as given, capitals kept even when lowercase is set, or en when it is empty
        // or not a well-formed tag.
        std::string_view langAttribute;
        std::string_view bodyRule;
    } cases[] = {
        {"upper case digits", false, "de-CH", "de-CH",
            "body { background-color: #FAFBFC; color: #000000; }"},
        {"lower case digits", true, "pt-BR", "pt-BR",
            "body { background-color: #fafbfc; color: #000000; }"},
        {"a language that is no tag", false, "en\"><script>", "en",
            "body { background-color: #FAFBFC; color: #000000; }"},
        {"no language", false, "", "en", "body { background-color: #FAFBFC; color: #000000; }"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = BuildHtml5PageText(colours, c.lowercase, c.language);
        const std::string expected = "<!DOCTYPE html>\n<html lang=\"" + std::string(c.langAttribute)
            + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>Your title here!</title>\n<style>\n"
            + std::string(c.bodyRule) + "\n"
            + (c.lowercase ? "a:link { color: #0000ff; }\na:visited { color: #990099; }\n"
                             "a:active { color: #ff0000; }\n"
                           : "a:link { color: #0000FF; }\na:visited { color: #990099; }\n"
                             "a:active { color: #FF0000; }\n")
            + "</style>\n</head>\n<body>\n\nYour content here!\n\n</body>\n</html>\n";
        EXPECT_EQ(page, expected);
        EXPECT_EQ(page.find('\r'), std::string::npos);
    }
}

TEST(PageText, PageFormatValues)
{
    // Of these values 1 alone picks the style sheet. 4294967297 is 2^32 + 1, which would become 1
    // if it were cut to 32 bits before the comparison.
    const std::pair<long long, PageFormat> cases[] = {
        {0, PageFormat::Html4Attributes},
        {1, PageFormat::Html5StyleSheet},
        {2, PageFormat::Html4Attributes},
        {-1, PageFormat::Html4Attributes},
        {4294967297LL, PageFormat::Html4Attributes},
    };
    for (const auto &[value, format] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(PageFormatFromValue(value), format);
    }
}

} // namespace
