// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_report.h"

#include "core/contrast.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(PageCheckReport, SubstituteArguments)
{
    const std::vector<std::string> eleven {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    const struct
    {
        const char *text;
        std::vector<std::string> arguments;
        const char *expected;
    } cases[] = {
        {"%1: %2", {"x", "y"}, "x: y"},
        {"%2 before %1", {"x", "y"}, "y before x"},
        {"%10 and %11 are two digits", eleven, "j and k are two digits"},
        {"%3 beyond the arguments stays", {"x"}, "%3 beyond the arguments stays"},
        {"100% sure, %", {}, "100% sure, %"},
        {"an argument with %1 in it is not read again", {"%1"},
            "an argument with %1 in it is not read again"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SubstituteArguments(c.text, c.arguments), c.expected);
    }
}

TEST(PageCheckReport, LinesOfFailingChecksOrOfAll)
{
    PageCheck page;
    ASSERT_TRUE(CheckBodyTag(
        R"(<BODY BGCOLOR="#223344" TEXT="#FFFFFF" LINK="#3366CC" VLINK="#990099" ALINK="#FF0000">)",
        {}, page));
    const PageCheckTexts texts;
    EXPECT_EQ(FormatCheckLines("about.html", page, {}, false, texts),
        "about.html: LINK #3366CC on BGCOLOR #223344: 2.40:1, fails AA (needs 4.5:1)\n"
        "about.html: VLINK #990099 on BGCOLOR #223344: 1.73:1, fails AA (needs 4.5:1)\n"
        "about.html: ALINK #FF0000 on BGCOLOR #223344: 3.23:1, fails AA (needs 4.5:1)\n");
    EXPECT_EQ(FormatCheckLines("about.html", page, {}, true, texts),
        "about.html: TEXT #FFFFFF on BGCOLOR #223344: 12.92:1, passes AA (needs 4.5:1)\n"
        "about.html: LINK #3366CC on BGCOLOR #223344: 2.40:1, fails AA (needs 4.5:1)\n"
        "about.html: VLINK #990099 on BGCOLOR #223344: 1.73:1, fails AA (needs 4.5:1)\n"
        "about.html: ALINK #FF0000 on BGCOLOR #223344: 3.23:1, fails AA (needs 4.5:1)\n"
        "about.html: LINK #3366CC against TEXT #FFFFFF: 5.37:1, passes (needs 3:1)\n"
        "about.html: VLINK #990099 against TEXT #FFFFFF: 7.46:1, passes (needs 3:1)\n"
        "about.html: ALINK #FF0000 against TEXT #FFFFFF: 4.00:1, passes (needs 3:1)\n");

    const PageCheckOptions aaaDeuteranopia {CheckLevel::AAA, Vision::Deuteranopia};
    ASSERT_TRUE(
        CheckBodyTag("<body bgcolor=#ffffff text=#000000 alink=#ee0000>", aaaDeuteranopia, page));
    EXPECT_EQ(FormatCheckLine("x.html", page.checks[3], aaaDeuteranopia, texts),
        "x.html: ALINK #EE0000 on BGCOLOR #FFFFFF, seen with deuteranopia as #988600 on #FFFFFF: "
        "3.65:1, fails AAA (needs 7:1)");
    EXPECT_EQ(FormatCheckLine("x.html", page.checks[6], aaaDeuteranopia, texts),
        "x.html: ALINK #EE0000 against TEXT #000000, seen with deuteranopia as #988600 against "
        "#000000: 5.75:1, passes (needs 3:1)");
}

TEST(PageCheckReport, TranslatedTemplatesAreUsed)
{
    PageCheckTexts texts;
    texts.translateAll([](const std::string &text) { return "[" + text + "]"; });
    EXPECT_EQ(texts.visionNames[0], "");
    EXPECT_EQ(texts.visionNames[1], "[protanopia]");
    PageCheck page;
    ASSERT_TRUE(CheckBodyTag("<body text=#cccccc>", {}, page));
    EXPECT_EQ(FormatCheckLine("p", page.checks[0], {}, texts),
        "[p: TEXT #CCCCCC on BGCOLOR #CCCCCC: 1.00:1, fails AA (needs 4.5:1)]");
    EXPECT_EQ(FormatCheckSummary("3 files", "2 fail", "", 0, texts), "[3 files, 2 fail]");
}

// The ratios as the program gives them in the user's locale.
TEST(PageCheckReport, RatiosInTheFormGiven)
{
    PageCheckTexts texts;
    texts.formatRatio = [](double ratio) { return "<" + FormatContrastRatio(ratio) + ">"; };
    texts.formatNeededRatio = [](double ratio) { return "(" + FormatNeededRatio(ratio) + ")"; };
    PageCheck page;
    ASSERT_TRUE(CheckBodyTag("<body text=#cccccc>", {}, page));
    EXPECT_EQ(FormatCheckLine("p", page.checks[0], {}, texts),
        "p: TEXT #CCCCCC on BGCOLOR #CCCCCC: <1.00:1>, fails AA (needs (4.5:1))");
}

TEST(PageCheckReport, Summary)
{
    const PageCheckTexts texts;
    EXPECT_EQ(FormatCheckSummary(
                  EnglishFileCount(3), EnglishFailingCount(2), EnglishUncheckedCount(0), 0, texts),
        "3 files, 2 fail");
    EXPECT_EQ(FormatCheckSummary(
                  EnglishFileCount(1), EnglishFailingCount(1), EnglishUncheckedCount(0), 0, texts),
        "1 file, 1 fails");
    EXPECT_EQ(FormatCheckSummary(
                  EnglishFileCount(4), EnglishFailingCount(0), EnglishUncheckedCount(1), 1, texts),
        "4 files, 0 fail, 1 could not be checked");
}

TEST(PageCheckReport, FileErrors)
{
    const PageCheckTexts texts;
    const struct
    {
        FileScanStatus scan;
        const char *code;
        const char *line;
    } cases[] = {
        {{FileScanResult::NoSuchFile, 0}, "no-such-file", "f: no such file"},
        {{FileScanResult::Directory, 0}, "directory", "f: is a directory"},
        {{FileScanResult::NotRegularFile, 0}, "not-a-regular-file", "f: is not a regular file"},
        {{FileScanResult::CannotOpen, 13}, "cannot-open", "f: cannot be opened: why"},
        {{FileScanResult::ReadError, 5}, "read-error", "f: cannot be read: why"},
        {{FileScanResult::NoTag, 0}, "no-tag", "f: holds no <BODY> tag"},
        {{FileScanResult::TagNotClosed, 0}, "tag-not-closed", "f: its <BODY> tag is not closed"},
        {{FileScanResult::TagTooLong, 0}, "tag-too-long",
            "f: its <BODY> tag is not closed within 1 MiB"},
        {{FileScanResult::Found, 0}, "no-colours",
            "f: its <BODY> tag has no colour attribute that can be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        FileCheck check;
        check.scan = c.scan;
        EXPECT_EQ(FileErrorCode(check), c.code);
        EXPECT_EQ(FormatFileError("f", check, "why", texts), c.line);
        std::string json
            = std::string(R"({"file":"f","level":"AA","vision":"normal","error":")") + c.code + '"';
        if (c.scan.systemError)
            json += ",\"errno\":" + std::to_string(c.scan.systemError);
        EXPECT_EQ(FormatCheckJson("f", check, {}), json + "}\n");
    }
}

TEST(PageCheckReport, JsonOfACheckedPage)
{
    const PageCheckOptions options {CheckLevel::AAA, Vision::Tritanopia};
    FileCheck check;
    ASSERT_TRUE(CheckBodyTag("<body bgcolor=#000000 text=#ffffff>", options, check.page));
    check.hasColours = true;
    const std::string json = FormatCheckJson("p.html", check, options);
    EXPECT_TRUE(json.starts_with(
        R"({"file":"p.html","level":"AAA","vision":"tritanopia","passes":false,"failures":)"))
        << json;
    EXPECT_NE(
        json.find(
            R"("colours":{"BGCOLOR":"#000000","TEXT":"#FFFFFF","LINK":"#0000FF","VLINK":"#990099","ALINK":"#FF0000"},"defaults":["LINK","VLINK","ALINK"])"),
        std::string::npos)
        << json;
    EXPECT_NE(
        json.find(
            R"({"element":"TEXT","against":"BGCOLOR","colour":"#FFFFFF","against_colour":"#000000","seen":"#FFFFFF","seen_against":"#000000","luminance":1,"against_luminance":0,"ratio":21,"needed":7,"passes":true})"),
        std::string::npos)
        << json;
    EXPECT_EQ(json.back(), '\n');
    EXPECT_EQ(json.find('\n'), json.size() - 1);
}

// The name is data: quotes, control characters and bytes that are no UTF-8
// never break the JSON, and a name that is no UTF-8 carries its bytes, so
// that two names that read the same are told apart; the figures never take
// the locale's decimal comma.
TEST(PageCheckReport, JsonNamesAndNumbers)
{
    const struct
    {
        std::string name;
        const char *expected;
        const char *bytes; // "name_bytes", nullptr when there is none
    } cases[] = {
        {"plain.html", R"("plain.html")", nullptr},
        {"quote\"and\\back", R"("quote\"and\\back")", nullptr},
        {"tab\tline\n", R"("tab\u0009line\u000A")", nullptr},
        {"caf\xC3\xA9.html", "\"caf\xC3\xA9.html\"", nullptr},
        {"lat\xE9.html", R"("lat\uFFFD.html")", "6c6174e92e68746d6c"},
        {"lat\xE8.html", R"("lat\uFFFD.html")", "6c6174e82e68746d6c"},
        {"cut\xE2\x82", R"("cut\uFFFD\uFFFD")", "637574e282"},
        {"surrogate\xED\xA0\x80", R"("surrogate\uFFFD\uFFFD\uFFFD")", "737572726f67617465eda080"},
        {"four\xF0\x9F\x8E\xA8", "\"four\xF0\x9F\x8E\xA8\"", nullptr},
    };
    FileCheck missing;
    missing.scan.result = FileScanResult::NoSuchFile;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        std::string bytes;
        if (c.bytes)
            bytes = std::string(R"(,"name_bytes":")") + c.bytes + '"';
        EXPECT_EQ(FormatCheckJson(c.name, missing, {}),
            std::string(R"({"file":)") + c.expected + bytes
                + R"(,"level":"AA","vision":"normal","error":"no-such-file"})" + "\n");
    }

    FileCheck check;
    ASSERT_TRUE(CheckBodyTag("<body bgcolor=#223344>", {}, check.page));
    check.hasColours = true;
    const std::string before = FormatCheckJson("p", check, {});
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(FormatCheckJson("p", check, {}), before);
        std::setlocale(LC_NUMERIC, "C");
    }
    EXPECT_NE(before.find(R"("against_luminance":0.03125089308079939)"), std::string::npos)
        << before;
}

} // namespace
