// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_report.h"

#include "core/contrast.h"
#include "core/css/sheet_cache.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The templates number their arguments from 1, so a translation may put them in another order.
// Text is replaced in one pass: what an argument brings in is not searched for further marks, and
// a mark without an argument stays as it is.
TEST(PageCheckReport, SubstituteArguments)
{
    // Eleven arguments are needed to tell "%10" from "%1" followed by a zero: the tenth is "j",
    // while the wrong reading would give "a0".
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

// A page read from its text, its sheets from memory.
FileCheck checkPage(const std::string &page, const PageCheckOptions &options = {},
    const std::map<std::string, std::string> &sheets = {})
{
    // Stands in for the files on disk, so that a test can give its sheets as plain text, keyed by
    // the path the page links.
    class MemoryLoader final : public SheetLoader
    {
    public:
        // Only a reference to the map is kept. A map written in the call to checkPage, or its
        // empty default, lives until the statement with that call ends, which is longer than the
        // loader.
        explicit MemoryLoader(const std::map<std::string, std::string> &sheets)
            : m_sheets(sheets)
        { }
        std::unique_ptr<ByteSource> open(const std::string &path, int &error) override
        {
            const auto found = m_sheets.find(path);
            if (found == m_sheets.end()) {
                // A sheet not in the map is reported like a missing file: null, with the reason in
                // error.
                error = ENOENT;
                return nullptr;
            }
            return std::make_unique<StringByteSource>(found->second);
        }

    private:
        const std::map<std::string, std::string> &m_sheets;
    } loader(sheets);
    SheetCache cache(loader);
    StringByteSource source(page);
    PageStyle style;
    // Every page here is read under the name "about.html", which is why that name appears in the
    // sources of a colour even when a test formats the result under another one. A fatal assertion
    // cannot be used, since the function returns a value.
    EXPECT_EQ(ReadPageStyle(source, "about.html", cache, style).result, FileScanResult::Found);
    // The style is moved into the check and must not be used afterwards.
    return CheckPageStyle(std::move(style), options);
}

TEST(PageCheckReport, LinesOfFailingChecksOrOfAll)
{
    // The body tag is on the second line, so each expected line begins with "about.html:2".
    const FileCheck page = checkPage(
        "<html>\n"
        R"(<BODY BGCOLOR="#223344" TEXT="#FFFFFF" LINK="#3366CC" VLINK="#990099" ALINK="#FF0000">)");
    const PageCheckTexts texts;
    // With false only the failing checks are given: TEXT, at 12.92:1, is missing here and appears
    // in the full list below.
    EXPECT_EQ(FormatFileCheckLines("about.html", page, {}, false, texts),
        "about.html:2: LINK #3366CC on BGCOLOR #223344: 2.40:1, fails AA (needs 4.5:1)\n"
        "about.html:2: VLINK #990099 on BGCOLOR #223344: 1.73:1, fails AA (needs 4.5:1)\n"
        "about.html:2: ALINK #FF0000 on BGCOLOR #223344: 3.23:1, fails AA (needs 4.5:1)\n");
    // With true the five colours come first, each with its source, then the checks in their fixed
    // order: TEXT, LINK, VLINK and ALINK on the background, then the three link colours against
    // the text. Tests that pick a check by its index, from 0 to 6, rely on this order.
    EXPECT_EQ(FormatFileCheckLines("about.html", page, {}, true, texts),
        "about.html:2: BGCOLOR #223344 from about.html:2 (<body bgcolor>)\n"
        "about.html:2: TEXT #FFFFFF from about.html:2 (<body text>)\n"
        "about.html:2: LINK #3366CC from about.html:2 (<body link>)\n"
        "about.html:2: VLINK #990099 from about.html:2 (<body vlink>)\n"
        "about.html:2: ALINK #FF0000 from about.html:2 (<body alink>)\n"
        "about.html:2: TEXT #FFFFFF on BGCOLOR #223344: 12.92:1, passes AA (needs 4.5:1)\n"
        "about.html:2: LINK #3366CC on BGCOLOR #223344: 2.40:1, fails AA (needs 4.5:1)\n"
        "about.html:2: VLINK #990099 on BGCOLOR #223344: 1.73:1, fails AA (needs 4.5:1)\n"
        "about.html:2: ALINK #FF0000 on BGCOLOR #223344: 3.23:1, fails AA (needs 4.5:1)\n"
        "about.html:2: LINK #3366CC against TEXT #FFFFFF: 5.37:1, passes (needs 3:1)\n"
        "about.html:2: VLINK #990099 against TEXT #FFFFFF: 7.46:1, passes (needs 3:1)\n"
        "about.html:2: ALINK #FF0000 against TEXT #FFFFFF: 4.00:1, passes (needs 3:1)\n");

    // The ratio is taken from the colours as they are seen. #EE0000 on white has about 4.53:1, but
    // as #988600 it has 3.65:1. AAA raises the need on the background to 7:1, while a link against
    // the text still needs 3:1.
    const PageCheckOptions aaaDeuteranopia {CheckLevel::AAA, Vision::Deuteranopia};
    const FileCheck seen
        = checkPage("<body bgcolor=#ffffff text=#000000 alink=#ee0000>", aaaDeuteranopia);
    EXPECT_EQ(FormatCheckText(seen.page.checks[3], seen.page, aaaDeuteranopia, texts),
        "ALINK #EE0000 on BGCOLOR #FFFFFF, seen with deuteranopia as #988600 on #FFFFFF: "
        "3.65:1, fails AAA (needs 7:1)");
    // The last of the seven checks: ALINK against TEXT.
    EXPECT_EQ(FormatCheckText(seen.page.checks[6], seen.page, aaaDeuteranopia, texts),
        "ALINK #EE0000 against TEXT #000000, seen with deuteranopia as #988600 against "
        "#000000: 5.75:1, passes (needs 3:1)");
}

// Each line points to what decides its first colour, else its second; a
// colour the page leaves unset is the browser's and says so; the dark
// reading's lines follow the light ones.
TEST(PageCheckReport, LinesOfAStyledPage)
{
    const FileCheck page
        = checkPage("<!DOCTYPE html>\n<meta name=color-scheme content='light dark'>\n"
                    "<link rel=stylesheet href=site.css>\n<style>\n"
                    "body { background: #fff }\n"
                    "@media (prefers-color-scheme: dark) {\n"
                    "  a:link { color: #1A237E }\n}\n</style>\n",
            {}, {{"site.css", "\n\na { color: #777 }\n"}});
    const PageCheckTexts texts;
    EXPECT_EQ(FormatFileCheckLines("about.html", page, {}, false, texts),
        "about.html:3: LINK #777777 on BGCOLOR #FFFFFF: 4.47:1, fails AA (needs 4.5:1)\n"
        "about.html:3: VLINK #777777 on BGCOLOR #FFFFFF: 4.47:1, fails AA (needs 4.5:1)\n"
        "about.html:3: ALINK #777777 on BGCOLOR #FFFFFF: 4.47:1, fails AA (needs 4.5:1)\n"
        // White text on the page's own white: the dark reading's default
        // text meets a background that only the light reading suits.
        "about.html:5: dark: TEXT #FFFFFF (browser default) on BGCOLOR #FFFFFF: 1.00:1, fails AA "
        "(needs 4.5:1)\n"
        "about.html:3: dark: VLINK #777777 on BGCOLOR #FFFFFF: 4.47:1, fails AA (needs 4.5:1)\n");
}

TEST(PageCheckReport, TranslatedTemplatesAreUsed)
{
    PageCheckTexts texts;
    // Square brackets put around each template show in the results which texts went through the
    // translation.
    texts.translateAll([](const std::string &text) { return "[" + text + "]"; });
    // Normal vision has an empty name, and it must stay empty: a translated one would read "[]".
    EXPECT_EQ(texts.visionNames[0], "");
    EXPECT_EQ(texts.visionNames[1], "[protanopia]");
    const FileCheck page = checkPage("<body bgcolor=#cccccc text=#cccccc>");
    EXPECT_EQ(FormatCheckText(page.page.checks[0], page.page, {}, texts),
        "[TEXT #CCCCCC on BGCOLOR #CCCCCC: 1.00:1, fails AA (needs 4.5:1)]");
    // The brackets are nested because the note about the browser's default is a template of its
    // own, filled in first and then put into the line of the check.
    EXPECT_EQ(FormatCheckText(page.page.checks[4], page.page, {}, texts),
        "[LINK [#0000EE (browser default)] against TEXT #CCCCCC: 5.85:1, passes (needs 3:1)]");
    // Nothing is left unchecked, so the summary uses the form with two parts. The counts come in
    // as finished phrases and get no brackets of their own.
    EXPECT_EQ(FormatCheckSummary("3 files", "2 fail", "", 0, texts), "[3 files, 2 fail]");
}

// The ratios as the program gives them in the user's locale.
TEST(PageCheckReport, RatiosInTheFormGiven)
{
    PageCheckTexts texts;
    // The two functions add different marks, so the result shows which one wrote which figure: the
    // measured ratio or the needed one. They are separate because the figures are written
    // differently, 1.00:1 with two decimals but 3:1 or 7:1 with none.
    texts.formatRatio = [](double ratio) { return "<" + FormatContrastRatio(ratio) + ">"; };
    texts.formatNeededRatio = [](double ratio) { return "(" + FormatNeededRatio(ratio) + ")"; };
    const FileCheck page = checkPage("<body bgcolor=#cccccc text=#cccccc>");
    EXPECT_EQ(FormatCheckText(page.page.checks[0], page.page, {}, texts),
        "TEXT #CCCCCC on BGCOLOR #CCCCCC: <1.00:1>, fails AA (needs (4.5:1))");
}

TEST(PageCheckReport, Summary)
{
    const PageCheckTexts texts;
    // The counts arrive as phrases, since their wording depends on the number: "1 fails" but "0
    // fail" and "2 fail". The part about files that could not be checked appears only when there
    // are some.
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
    // One result is followed through its three forms: the code for the JSON, the line for the
    // reader and the JSON object itself.
    const struct
    {
        // The second value is the system's error number, with 0 for results that have none.
        FileScanStatus scan;
        const char *code;
        const char *line;
    } cases[] = {
        {{FileScanResult::NoSuchFile, 0}, "no-such-file", "f: no such file"},
        {{FileScanResult::Directory, 0}, "directory", "f: is a directory"},
        {{FileScanResult::NotRegularFile, 0}, "not-a-regular-file", "f: is not a regular file"},
        {{FileScanResult::CannotOpen, 13}, "cannot-open", "f: cannot be opened: why"},
        {{FileScanResult::ReadError, 5}, "read-error", "f: cannot be read: why"},
        {{FileScanResult::NoTag, 0}, "no-tag", "f: holds neither a <BODY> tag nor a style sheet"},
        {{FileScanResult::TagNotClosed, 0}, "tag-not-closed", "f: its <BODY> tag is not closed"},
        {{FileScanResult::TagTooLong, 0}, "tag-too-long",
            "f: its <BODY> tag is not closed within 1 MiB"},
        {{FileScanResult::Found, 0}, "no-colours",
            "f: its <BODY> tag has no colour attribute that can be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Only the scan is filled in. A fresh FileCheck has no colours, so even Found ends up as
        // an error here, "no-colours".
        FileCheck check;
        check.scan = c.scan;
        EXPECT_EQ(FileErrorCode(check), c.code);
        // The reason "why" is passed for every result but appears only in the two lines that end
        // with it, for a file that cannot be opened or read.
        EXPECT_EQ(FormatFileError("f", check, "why", texts), c.line);
        std::string json
            = std::string(R"({"file":"f","level":"AA","vision":"normal","error":")") + c.code + '"';
        // The number is written only when it is not 0, so most of these objects have no "errno" at
        // all.
        if (c.scan.systemError)
            json += ",\"errno\":" + std::to_string(c.scan.systemError);
        // An object for a file that could not be checked ends after the error: it holds no colours
        // and no checks. Level and vision are still given, here the defaults AA and normal.
        EXPECT_EQ(FormatCheckJson("f", check, {}), json + "}\n");
    }
}

TEST(PageCheckReport, JsonOfACheckedPage)
{
    const PageCheckOptions options {CheckLevel::AAA, Vision::Tritanopia};
    const FileCheck check = checkPage("<body bgcolor=#000000 text=#ffffff>", options);
    const std::string json = FormatCheckJson("p.html", check, options);
    // Only the beginning is compared, and it stops before the number of failures, which is left
    // open.
    EXPECT_TRUE(json.starts_with(
        R"({"file":"p.html","level":"AAA","vision":"tritanopia","passes":false,"failures":)"))
        << json;
    // The colours hold all five values, also those the page does not set. "defaults" names the
    // ones that are the browser's, so that a reader of the JSON can tell them apart.
    EXPECT_NE(
        json.find(
            R"("colours":{"BGCOLOR":"#000000","TEXT":"#FFFFFF","LINK":"#0000EE","VLINK":"#551A8B","ALINK":"#FF0000"},"defaults":["LINK","VLINK","ALINK"])"),
        std::string::npos)
        << json;
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the highest
    // there is. Both look the same with tritanopia, so "seen" repeats the colours.
    EXPECT_NE(
        json.find(
            R"({"element":"TEXT","against":"BGCOLOR","colour":"#FFFFFF","against_colour":"#000000","seen":"#FFFFFF","seen_against":"#000000","luminance":1,"against_luminance":0,"ratio":21,"needed":7,"passes":true})"),
        std::string::npos)
        << json;
    // A colour that the page sets has its file, line and selector as its source; one left to the
    // browser has null. The file is the name the page was read under in checkPage, not the
    // "p.html" given to the formatter.
    EXPECT_NE(json.find(R"("schemes":{"light":{"colours":{"BGCOLOR":"#000000","TEXT":"#FFFFFF",)"
                        R"("LINK":"#0000EE","VLINK":"#551A8B","ALINK":"#FF0000"},"sources":{)"
                        R"("BGCOLOR":{"file":"about.html","line":1,"selector":"<body bgcolor>"},)"
                        R"("TEXT":{"file":"about.html","line":1,"selector":"<body text>"},)"
                        R"("LINK":null,"VLINK":null,"ALINK":null},"checks":[{"element":"TEXT",)"),
        std::string::npos)
        << json;
    // The dark part is left out altogether when the page has no dark reading of its own.
    EXPECT_EQ(json.find(R"("dark":)"), std::string::npos) << json;
    EXPECT_EQ(json.back(), '\n');
    // The first line feed found is also the last byte, so each file takes exactly one line and the
    // output for many files can be split at line feeds.
    EXPECT_EQ(json.find('\n'), json.size() - 1);
}

// A page that sets nothing passes with no checks; a page with a dark
// reading of its own gives it beside the light one.
TEST(PageCheckReport, JsonOfSchemes)
{
    const FileCheck none = checkPage("<html><body><p>plain</p>");
    const std::string plain = FormatCheckJson("p.html", none, {});
    // The colours are still given in full, all of them as defaults, but the list of checks is
    // empty: the browser's own colours are not judged when the page sets none.
    EXPECT_NE(plain.find(R"("passes":true,"failures":0,"sets_no_colours":true,)"
                         R"("colours":{"BGCOLOR":"#FFFFFF","TEXT":"#000000","LINK":"#0000EE",)"
                         R"("VLINK":"#551A8B","ALINK":"#FF0000"},"defaults":["BGCOLOR","TEXT",)"
                         R"("LINK","VLINK","ALINK"],"checks":[])"),
        std::string::npos)
        << plain;

    // The rule stands only inside the media block, so the light reading sets nothing and the
    // colours must turn up under "dark".
    const FileCheck dark = checkPage("<!doctype html><style>@media (prefers-color-scheme: dark) "
                                     "{ body { background: #000; color: #fff } }</style>");
    const std::string json = FormatCheckJson("p.html", dark, {});
    EXPECT_NE(
        json.find(R"("dark":{"colours":{"BGCOLOR":"#000000","TEXT":"#FFFFFF",)"), std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("BGCOLOR":{"file":"about.html","line":1,"selector":"body"})"),
        std::string::npos)
        << json;
}

// The name is data: quotes, control characters and bytes that are no UTF-8
// never break the JSON, and a name that is no UTF-8 carries its bytes, so
// that two names that read the same are told apart; the figures never take
// the locale's decimal comma.
TEST(PageCheckReport, JsonNamesAndNumbers)
{
    // Each byte that is no part of valid UTF-8 becomes one U+FFFD: two for the cut sequence, three
    // for the encoded surrogate. The names with E9 and E8 therefore look alike, and only their
    // bytes in hex, e9 and e8, tell them apart.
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
    // A missing file gives the shortest object, so the whole line can be compared and the place of
    // "name_bytes", right after the name, is checked too.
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

    const FileCheck check = checkPage("<body bgcolor=#223344>");
    // This text is made before the locale changes and is what the later one must equal.
    const std::string before = FormatCheckJson("p", check, {});
    // setlocale returns null where the German locale is not installed; the comparison is then left
    // out and the test does not fail.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(FormatCheckJson("p", check, {}), before);
        // The locale belongs to the whole process, so it is set back before other tests format
        // numbers.
        std::setlocale(LC_NUMERIC, "C");
    }
    // The luminance is written with all its digits, unlike the ratios in the text lines, and with
    // a point.
    EXPECT_NE(before.find(R"("against_luminance":0.03125089308079939)"), std::string::npos)
        << before;
}

} // namespace
