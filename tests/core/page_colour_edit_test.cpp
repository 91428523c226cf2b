// SPDX-License-Identifier: GPL-3.0-or-later
// Colours written into pages: each fixture page (and its sheet) under
// data/page_edit/<case>/ is planned with the colours of its row, and every
// file that changes must equal the one under <case>/expected/ byte for byte;
// a file with no expected twin must not change.

#include "core/css/sheet_cache.h"
#include "core/page_edit/page_colour_edit.h"
#include "core/page_edit/page_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path &path)
{
    // Binary mode keeps line ends and UTF-16 bytes as they are on disk; translated line ends would
    // spoil the byte for byte comparison. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Targets = std::array<std::optional<COLORREF>, kColourElementCount>;

Targets only(ColourElement e, COLORREF c)
{
    // The optionals start empty, and an empty entry means that no new colour is asked for that
    // element.
    Targets t;
    t[std::size_t(e)] = c;
    return t;
}

Targets with(Targets t, ColourElement e, COLORREF c)
{
    // The targets come in by value, so calls can be nested to add one colour after another without
    // changing the set they started from.
    t[std::size_t(e)] = c;
    return t;
}

constexpr COLORREF kNewLink = makeColour(0x1F, 0x5F, 0xAA);

struct EditCase
{
    // Serves both as the folder name under page_edit and as the test's name, so it may hold only
    // letters, digits and underscores and must be unique.
    const char *name;
    Targets light;
    Targets dark;
    // Whether linked sheets may be changed. The same kind of page gives a change in page.html and
    // a SharedLeftAlone note when false, and a change in style.css without a note when true.
    bool inSheets;
    // The changes as formatted lines, in the order of the plan. The old colour is the one shown
    // before the edit, so a link without an attribute starts from the browser's #0000EE.
    std::vector<std::string> changes;
    std::vector<PageEditNote::Kind> notes;
};

// GoogleTest finds this by argument type and prints the case's name on a failure instead of the
// raw bytes of the struct.
void PrintTo(const EditCase &c, std::ostream *os)
{
    *os << c.name;
}

class PageColourEditTest : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(PageColourEditTest, WritesOnlyTheColours)
{
    const EditCase &c = GetParam();
    // The environment variable must be set before the test runs: getenv gives null otherwise, and
    // a path cannot be built from null.
    const fs::path dir = fs::path(std::getenv("SWATCHLING_TEST_DATA")) / "page_edit" / c.name;
    const std::string pagePath = (dir / "page.html").string();
    FileSheetLoader loader;
    const PageEditPlan plan = PlanPageColours(
        pagePath, readFile(pagePath), PageColourTargets {c.light, c.dark}, c.inSheets, loader);

    std::vector<std::string> changes;
    // Only the bare file name goes into the line, so the expected text does not depend on where
    // the test data lies.
    for (const PageColourChange &change : plan.changes)
        changes.push_back(FormatColourChange(change, fs::path(change.file).filename().string()));
    EXPECT_EQ(changes, c.changes);
    std::vector<PageEditNote::Kind> notes;
    for (const PageEditNote &n : plan.notes)
        notes.push_back(n.kind);
    // Compared as a sequence, so the order of the notes counts as well as their kinds. A mismatch
    // does not stop the test, and the files below are still compared.
    EXPECT_EQ(notes, c.notes);

    std::vector<std::string> written;
    for (const PageEditFile &f : plan.files) {
        const fs::path name = fs::path(f.path).filename();
        written.push_back(name.string());
        const fs::path expected = dir / "expected" / name;
        // Without an expected twin there is nothing to compare with, so the test stops here and
        // prints the bytes that were planned.
        ASSERT_TRUE(fs::exists(expected)) << name << " changed:\n" << f.bytes;
        EXPECT_EQ(f.bytes, readFile(expected)) << name;
    }
    // Sheets first, the page last; nothing else is written.
    std::vector<std::string> expectedFiles;
    // A case that must change nothing has no expected folder; the list then stays empty, and so
    // must the plan's files.
    if (fs::exists(dir / "expected")) {
        for (const auto &entry : fs::directory_iterator(dir / "expected"))
            expectedFiles.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted into the plan's order.
    // False sorts before true, which puts page.html after the others: style.css comes first
    // although 'p' is before 's'. Names on the same side sort by alphabet.
    std::sort(expectedFiles.begin(), expectedFiles.end(), [](const auto &a, const auto &b) {
        return (a == "page.html") < (b == "page.html")
            || ((a == "page.html") == (b == "page.html") && a < b);
    });
    // The loop above finds files that should not have changed; this also finds an expected file
    // that the plan left out.
    EXPECT_EQ(written, expectedFiles);
}

using Kind = PageEditNote::Kind;
using E = ColourElement;

// The two important_in_sheet rows show what inSheets decides: without it the sheet's !important
// rule cannot be beaten from the page, so there is a note and no change; with it the rule itself
// is edited. The dark_scheme row has only dark targets, and its change lines carry the word
// "dark:".
const EditCase kCases[] = {
    {"odd_quoting", with(only(E::LINK, kNewLink), E::TEXT, makeColour(0x11, 0x11, 0x11)), {}, false,
        {"page.html:2: TEXT #000000 \xE2\x86\x92 #111111",
            "page.html:2: LINK #3366CC \xE2\x86\x92 #1F5FAA"},
        {}},
    {"tag_across_lines", only(E::LINK, kNewLink), {}, false,
        {"page.html:4: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {}},
    {"missing_attributes", with(only(E::LINK, kNewLink), E::VLINK, makeColour(0x55, 0x22, 0x88)),
        {}, false,
        {"page.html:2: LINK #0000EE \xE2\x86\x92 #1F5FAA",
            "page.html:2: VLINK #551A8B \xE2\x86\x92 #552288"},
        {}},
    {"text_red", with(only(E::LINK, kNewLink), E::TEXT, makeColour(0x22, 0x22, 0x22)), {}, false,
        {"page.html:2: TEXT #000000 \xE2\x86\x92 #222222",
            "page.html:2: LINK #0000EE \xE2\x86\x92 #1F5FAA"},
        {}},
    {"lower_case_tag", only(E::LINK, kNewLink), {}, false,
        {"page.html:2: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {}},
    {"utf16", only(E::LINK, kNewLink), {}, false,
        {"page.html:2: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {}},
    {"style_page",
        with(with(only(E::LINK, kNewLink), E::TEXT, makeColour(0x11, 0x11, 0x11)), E::BGCOLOR,
            makeColour(0xFA, 0xFA, 0xFA)),
        {}, false,
        {"page.html:5: BGCOLOR #FFFFFF \xE2\x86\x92 #FAFAFA",
            "page.html:5: TEXT #333333 \xE2\x86\x92 #111111",
            "page.html:7: LINK #3366CC \xE2\x86\x92 #1F5FAA"},
        {Kind::SharedLeftAlone}},
    {"linked_sheet", only(E::LINK, kNewLink), {}, false,
        {"page.html:6: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {Kind::SharedLeftAlone}},
    {"linked_sheet_in_sheets", only(E::LINK, kNewLink), {}, true,
        {"style.css:2: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {}},
    {"shared_selector_list", only(E::LINK, kNewLink), {}, false,
        {"page.html:6: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {Kind::SharedLeftAlone}},
    {"custom_property", only(E::LINK, kNewLink), {}, false,
        {"page.html:8: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {Kind::SharedLeftAlone}},
    {"dark_scheme", {},
        with(only(E::LINK, makeColour(0x9F, 0xA8, 0xDA)), E::ALINK, makeColour(0x9F, 0xA8, 0xDA)),
        false,
        {"page.html:8: dark: LINK #1A237E \xE2\x86\x92 #9FA8DA",
            "page.html:8: dark: ALINK #1A237E \xE2\x86\x92 #9FA8DA"},
        {}},
    {"remote_sheet", only(E::LINK, kNewLink), {}, false,
        {"page.html:5: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {Kind::RemoteSheet}},
    {"important_in_sheet", only(E::LINK, kNewLink), {}, false, {}, {Kind::ImportantElsewhere}},
    // The sheet's rule reaches a pressed link too, which keeps its colour by
    // a rule at the sheet's end.
    {"important_in_sheet_in_sheets", only(E::LINK, kNewLink), {}, true,
        {"style.css:1: LINK #3366CC \xE2\x86\x92 #1F5FAA"}, {}},
    // Where its attributes end is not known: nothing is written.
    {"body_not_closed", only(E::LINK, kNewLink), {}, false, {}, {Kind::BrokenBodyTag}},
    // A character reference in the style attribute: its bytes are not known.
    {"style_attribute_reference", only(E::TEXT, makeColour(0x20, 0x20, 0x20)), {}, false, {},
        {Kind::NotWritten}},
    {"style_attribute",
        with(only(E::TEXT, makeColour(0x20, 0x20, 0x20)), E::BGCOLOR, makeColour(0xFF, 0xFF, 0xFF)),
        {}, false,
        {"page.html:3: BGCOLOR #EEEEEE \xE2\x86\x92 #FFFFFF",
            "page.html:3: TEXT #000000 \xE2\x86\x92 #202020"},
        {}},
};

// The generator names each test after its folder, so a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Pages, PageColourEditTest, ::testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.name); });

// The body tag's attributes as HTML reads them.
TEST(PageOutlineTest, FindsTheBodyTagAsHtmlReadsIt)
{
    struct Case
    {
        const char *name;
        std::string_view page;
        std::string_view link; // the LINK value, "-" when there is none
    };
    const Case cases[] = {
        {"a word inside another value", R"(<body onload="show link" link=#00ff00>)", "#00ff00"},
        {"a body tag inside a comment", "<!-- <body link=red> --><body link=blue>", "blue"},
        {"a body tag inside a script", "<script>x='<body link=red>'</script><body link=blue>",
            "blue"},
        {"single quotes", "<body link='#123456'>", "#123456"},
        {"the first of a name counts", "<body link=a link=b>", "a"},
        {"blanks around '='", "<body link = \"c\" >", "c"},
        {"a name after a quoted value with no blank", "<body text=\"x\"link=y>", "y"},
        {"no link attribute", "<body linkcolor=#123456>", "-"},
        {"an end tag is no start tag", "</body link=a><body link=b>", "b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PageOutline outline = OutlinePage(c.page);
        ASSERT_TRUE(outline.body.found);
        // The whole name has to match, so linkcolor is not taken for link, and of two link
        // attributes the first is returned.
        const MarkupAttribute *a = outline.body.attribute("link");
        if (c.link == "-") {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr);
        // The offsets count bytes from the start of the page and leave out the quotes. In <body
        // link='#123456'> the value begins at 12 and ends at 19, which gives the seven characters
        // #123456.
        EXPECT_EQ(c.page.substr(a->valueBegin, a->valueEnd - a->valueBegin), c.link);
    }
}

} // namespace
