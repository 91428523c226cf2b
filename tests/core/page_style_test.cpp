// SPDX-License-Identifier: GPL-3.0-or-later
// The five colours of pages, read as a browser shows them: a table of
// real-shaped pages, each with the colours of its light reading and, where it
// differs, its dark one.
#include "core/css/page_import.h"
#include "core/css/page_style.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Sheets from memory, with the count of reads of each.
class MemoryLoader final : public SheetLoader
{
public:
    // The loader takes its own copy of the map, so the caller's map may change or go away while
    // sheets are still being read.
    explicit MemoryLoader(std::map<std::string, std::string> sheets)
        : m_sheets(std::move(sheets))
    { }
    std::unique_ptr<ByteSource> open(const std::string &path, int &error) override
    {
        // Counted before the lookup, so a request for a missing sheet counts too. The first
        // request for a path creates its entry at zero.
        ++reads[path];
        const auto found = m_sheets.find(path);
        if (found == m_sheets.end()) {
            // Answers as a file system would for a file that is not there: an error code and no
            // source.
            error = ENOENT;
            return nullptr;
        }
        return std::make_unique<StringByteSource>(found->second);
    }
    // Public so that a test can look at the counts. The keys are the paths as the loader was asked
    // for them, after they were resolved against the page or the importing sheet.
    std::map<std::string, int> reads;

private:
    std::map<std::string, std::string> m_sheets;
};

// "FFFFFF* 000000 0000EE* ...": each colour's digits, '*' when it is the
// browser's default, "?" when it is not computed here.
std::string shown(const SchemeColours &scheme)
{
    std::string out;
    for (const PageColour &c : scheme.colours) {
        // The blank goes before each colour but the first, so the text has none at its end and can
        // be compared whole.
        if (!out.empty())
            out += ' ';
        // There is no colour to print in this state, so the mark stands alone, without digits or a
        // star.
        if (c.state == PageColour::State::NotComputed) {
            out += '?';
            continue;
        }
        out += FormatColourValue(c.colour);
        if (c.state == PageColour::State::Default)
            out += '*';
    }
    return out;
}

// Each call makes its own loader and cache, so no sheet read for one page can show up in another.
// The keys of the sheets must be paths as the loader is asked for them, such as docs/gone.css;
// unlike the table test, this adds no folder.
PageStyle read(const std::string &page, const std::map<std::string, std::string> &sheets,
    FileScanStatus *status = nullptr)
{
    MemoryLoader loader(sheets);
    SheetCache cache(loader);
    StringByteSource source(page);
    PageStyle style;
    // The page's path gives the folder for relative references: href=site.css is looked for as
    // docs/site.css.
    const FileScanStatus result = ReadPageStyle(source, "docs/page.html", cache, style);
    if (status)
        *status = result;
    return style;
}

struct PageCase
{
    const char *name;
    std::string page;
    std::map<std::string, std::string> sheets; // by their paths from the page's folder
    const char *light;
    const char *dark = ""; // "" when the dark reading is the light one
};

// GoogleTest calls this when a row fails. The rows' names hold blanks and punctuation, so they can
// be shown here but could not be used as test names.
void PrintTo(const PageCase &c, std::ostream *out)
{
    *out << c.name;
}

class PageStyleTable : public testing::TestWithParam<PageCase>
{
};

TEST_P(PageStyleTable, ColoursAsABrowserShowsThem)
{
    const PageCase &c = GetParam();
    std::map<std::string, std::string> sheets;
    // The rows name their sheets from the page's folder, while the loader is asked for resolved
    // paths, so the keys are brought to the same form. "../shared/site.css" becomes
    // "docs/../shared/site.css" and then "shared/site.css". A name that starts with '/' is kept as
    // it is. generic_string gives forward slashes on each platform.
    for (const auto &[name, text] : c.sheets)
        sheets[name.starts_with('/')
                ? name
                : std::filesystem::path("docs/" + name).lexically_normal().generic_string()]
            = text;
    const PageStyle style = read(c.page, sheets);
    // The five places are background, text, unvisited, visited and pressed link. A pressed link is
    // taken as an unvisited one that is also active, so a:link reaches it: with a:link #111 and a
    // later a #222 it shows 111111, because the pseudo-class outweighs the order, while the
    // visited link is matched by a alone and shows 222222.
    EXPECT_EQ(shown(style.light), c.light);
    // A row without a dark string also claims that the page has no dark reading of its own, so
    // hasDark is checked in both directions.
    EXPECT_EQ(style.hasDark, *c.dark != '\0');
    if (*c.dark) {
        EXPECT_EQ(shown(style.dark), c.dark);
    }
}

const std::string kDoctype = "<!DOCTYPE html>\n";
// What a page shows that sets nothing, in the light reading. The stars belong to the comparison: a
// page that sets black text itself gives 000000 without one.
constexpr const char *kDefaults = "FFFFFF* 000000* 0000EE* 551A8B* FF0000*";
// These hold only where color-scheme lets the page be dark. A page with just a
// prefers-color-scheme block keeps the light defaults in its dark reading, as the 551A8B* of the
// visited link in that row shows.
constexpr const char *kDarkDefaults = "121212* FFFFFF* 9E9EFF* D0ADF0* FF9E9E*";

// Translucent colours are worked out on whole channels. White at 50% over a black root gives
// 127.5, rounded to 128, or 80 in hex. The text #0008 is black with alpha 136/255, about 0.53, so
// over 128 it leaves 59.7, rounded to 60, or 3C. White at 10% over the dark canvas 12 gives 18 *
// 0.9 + 25.5 = 41.7, rounded to 42, or 2A. A visited link takes its alpha from the unvisited one,
// so opaque red under a 50% blue link shows as FF8080.
const PageCase kPages[] = {
    {"attributes only",
        R"(<body bgcolor="#FFFFF0" text="#202020" link="#0033cc" vlink=#663399 alink=#cc0000>)", {},
        "FFFFF0 202020 0033CC 663399 CC0000"},
    {"some attributes, the browser's defaults for the rest", "<body bgcolor=#223344>", {},
        "223344 000000* 0000EE* 551A8B* FF0000*"},
    {"alink, not link, colours a pressed link", "<body link=#111111 alink=#222222>", {},
        "FFFFFF* 000000* 111111 551A8B* 222222"},
    {"without alink a pressed link has the browser's active colour", "<body link=#111111>", {},
        "FFFFFF* 000000* 111111 551A8B* FF0000*"},
    {"a style element",
        kDoctype
            + "<style>body { background-color: #fafafa; color: #333 } a { color: #0645ad }"
              "</style>",
        {}, "FAFAFA 333333 0645AD 0645AD 0645AD"},
    {"a linked sheet", kDoctype + "<link rel=stylesheet href=css/site.css>",
        {{"css/site.css", "body{background:#000;color:#fff}a:visited{color:#c9f}"}},
        "000000 FFFFFF 0000EE* CC99FF FF0000*"},
    {"an @import, resolved against the importing sheet",
        kDoctype + "<link rel=stylesheet href=css/site.css>",
        {{"css/site.css", "@import 'parts/colours.css';\nbody { color: #111 }"},
            {"css/parts/colours.css", "body { color: #999; background: #eee }"}},
        "EEEEEE 111111 0000EE* 551A8B* FF0000*"},
    {"an @import after a rule is ignored",
        kDoctype + "<style>body { color: #111 } @import 'late.css';</style>",
        {{"late.css", "body { background: #000 }"}}, "FFFFFF* 111111 0000EE* 551A8B* FF0000*"},
    {"a sheet of the base's folder",
        kDoctype + "<base href=\"../shared/\"><link rel=stylesheet href=site.css>",
        {{"/shared/site.css", "body { color: #123456 }"},
            {"../shared/site.css", "body { color: #654321 }"}},
        "FFFFFF* 654321 0000EE* 551A8B* FF0000*"},
    {"a sheet from the file system's root", kDoctype + "<link rel=stylesheet href=/srv/site.css>",
        {{"/srv/site.css", "body { color: #123456 }"}}, "FFFFFF* 123456 0000EE* 551A8B* FF0000*"},
    {"a file: URL", kDoctype + "<link rel=stylesheet href='file:///srv/a%20b.css'>",
        {{"/srv/a b.css", "body { color: #123456 }"}}, "FFFFFF* 123456 0000EE* 551A8B* FF0000*"},
    {"a remote and a missing sheet are read past",
        kDoctype
            + "<link rel=stylesheet href=https://cdn.example/a.css>"
              "<link rel=stylesheet href=gone.css><style>body{color:#222}</style>",
        {}, "FFFFFF* 222222 0000EE* 551A8B* FF0000*"},
    {"an alternate sheet, a disabled one and one for print are skipped",
        kDoctype
            + "<link rel='alternate stylesheet' href=a.css><link rel=stylesheet disabled "
              "href=a.css><link rel=stylesheet media=print href=a.css>",
        {{"a.css", "body { color: #f00 }"}}, kDefaults},
    {"markup in comments and scripts is read past",
        kDoctype
            + "<!-- <style>body{color:red}</style> --><script>var s = '<style>body{color:"
              "blue}</style>';</script><style>/* body{color:green} */ body{color:#010101}"
              "</style>",
        {}, "FFFFFF* 010101 0000EE* 551A8B* FF0000*"},
    {"a comment, a string or url() never ends a rule early",
        kDoctype
            + "<style>body { background: url(\"a;b}.png\") #ddd; /* } */ color: #444; "
              "--x: '}' } a { color: #0000aa }</style>",
        {}, "DDDDDD 444444 0000AA 0000AA 0000AA"},
    {"the body's style attribute comes last",
        kDoctype
            + "<style>body { color: #111 !important; background: #eee }</style>"
              "<body style='color: #222; background: #333' bgcolor=#444444>",
        {}, "333333 111111 0000EE* 551A8B* FF0000*"},
    {"attributes lose to any sheet's rule",
        "<style>* { color: #010203 }</style><body "
        "bgcolor=#ffffff text=#aaaaaa link=#bbbbbb>",
        {}, "FFFFFF 010203 010203 010203 010203"},
    {"a:link beats a later a, also for the pressed link",
        kDoctype + "<style>a:link { color: #111 } a { color: #222 }</style>", {},
        "FFFFFF* 000000* 111111 222222 111111"},
    {"a later a:active beats a:link by order",
        kDoctype
            + "<style>a:link { color: #111 } a:active { color: #333 } a { color: #222 }"
              "</style>",
        {}, "FFFFFF* 000000* 111111 222222 333333"},
    {"a:link:active beats a:link",
        kDoctype + "<style>a:link:active { color: #333 } a:link { color: #111 }</style>", {},
        "FFFFFF* 000000* 111111 551A8B* 333333"},
    {"selectors that name other elements reach nothing",
        kDoctype
            + "<style>.page, #main, body > p, body.home, a:hover, a:focus, p a, body:not(.x) "
              "{ color: #f00 } div a { color: #0f0 } :link, html body a { color: #123 } "
              "a::before { color: #f00 }</style>",
        {}, "FFFFFF* 000000* 112233 112233 112233"},
    {"a list with one bad selector is dropped whole",
        kDoctype + "<style>body, :bad(( { color: #f00 } body, a! { color: #0f0 }</style>", {},
        kDefaults},
    {"* and body a", kDoctype + "<style>body a { color: #111 } * { color: #222 }</style>", {},
        "FFFFFF* 222222 111111 111111 111111"},
    {"the text of a paragraph inherits from html",
        kDoctype + "<style>html { color: #aaa } :root { background: #bbb }</style>", {},
        "BBBBBB AAAAAA 0000EE* 551A8B* FF0000*"},
    {"the body's background before the root's",
        kDoctype + "<style>html { background: #111 } body { background: #222 }</style>", {},
        "222222 000000* 0000EE* 551A8B* FF0000*"},
    {"a background shorthand without a colour resets it",
        kDoctype
            + "<style>body { background-color: #333 } body { background: url(a.png) "
              "no-repeat }</style>",
        {}, kDefaults},
    {"a translucent colour is laid over what is behind it",
        kDoctype
            + "<style>html { background: #000 } body { background: rgb(255 255 255 / 50%); "
              "color: #0008 }</style>",
        {}, "808080 3C3C3C 0000EE* 551A8B* FF0000*"},
    {"a visited link shows with the alpha of the unvisited one",
        kDoctype + "<style>a { color: rgb(0 0 255 / 50%) } a:visited { color: #ff0000 }</style>",
        {}, "FFFFFF* 000000* 8080FF FF8080 8080FF"},
    {"custom properties from the root, with fallbacks",
        kDoctype
            + "<style>:root { --bg: #fdfdfd; --ink: var(--fg, #101010) } body { "
              "background: var(--bg); color: var(--ink) } a { color: var(--link, #0000cc) "
              "}</style>",
        {}, "FDFDFD 101010 0000CC 0000CC 0000CC"},
    {"an undeclared property without fallback makes the declaration unset",
        kDoctype
            + "<style>html { color: #555 } body { color: #f00; color: var(--none) } a { "
              "color: #111 } a { color: var(--none) }</style>",
        {}, "FFFFFF* 555555 555555 555555 555555"},
    {"a custom property that refers to itself is invalid",
        kDoctype
            + "<style>:root { --a: var(--b); --b: var(--a) } body { color: #123; color: "
              "var(--a, #456) }</style>",
        {}, "FFFFFF* 445566 0000EE* 551A8B* FF0000*"},
    {"keywords: currentcolor and inherit give a link the text",
        kDoctype
            + "<style>body { color: #246 } a:link { color: currentcolor } a:visited { "
              "color: inherit } a:active { color: currentColor }</style>",
        {}, "FFFFFF* 224466 224466 224466 224466"},
    {"keywords: initial, unset, revert",
        kDoctype
            + "<style>html { color: #777 } body { color: initial; background: #abc } "
              "body { background: initial } a:link { color: unset } a:visited { color: red; "
              "color: revert }</style>",
        {}, "FFFFFF* 000000 000000 551A8B* 000000"},
    {"an invalid value is dropped and the earlier one holds",
        kDoctype
            + "<style>body { color: #123; color: #12; color: rgb(1 2); background: #fff; "
              "background: 12px bogus }</style>",
        {}, "FFFFFF 112233 0000EE* 551A8B* FF0000*"},
    {"bare digits are a colour only without a doctype",
        "<style>body { color: 336699; background: fff }</style>", {},
        "FFFFFF 336699 0000EE* 551A8B* FF0000*"},
    {"bare digits in a background shorthand, beside its positions",
        "<style>body { background: url(a.png) 10px 0 33cc99 }</style>", {},
        "33CC99 000000* 0000EE* 551A8B* FF0000*"},
    {"bare digits are dropped with a doctype",
        kDoctype + "<style>body { color: #111; color: 336699 }</style>", {},
        "FFFFFF* 111111 0000EE* 551A8B* FF0000*"},
    {"values that are not computed here are named, not dropped",
        kDoctype
            + "<style>body { color: #111; color: oklch(50% 0.1 200); background: "
              "color-mix(in srgb, red, blue) } a:link { color: light-dark(#000, #fff) } "
              "a:visited { color: VisitedText } a:active { color: rgb(from red r g b) "
              "}</style>",
        {}, "? ? ? ? ?"},
    {"!important reverses the order",
        kDoctype
            + "<style>body { color: #111 !important } body { color: #222 } html body { "
              "color: #333 } a { color: #444 !important } a:link { color: #555 }</style>",
        {}, "FFFFFF* 111111 444444 444444 444444"},
    {"layers: unlayered beats layered, later layers beat earlier",
        kDoctype
            + "<style>@layer base, theme; @layer theme { body { color: #222 } } @layer "
              "base { body { color: #111 } html body { background: #eee } } body { "
              "background: #ddd } @layer { a { color: #333 } }</style>",
        {}, "DDDDDD 222222 333333 333333 333333"},
    {"layers: important declarations of earlier layers win",
        kDoctype
            + "<style>@layer a { body { color: #111 !important } } @layer b { body { "
              "color: #222 !important } } body { color: #333 !important }</style>",
        {}, "FFFFFF* 111111 0000EE* 551A8B* FF0000*"},
    {"an imported layer",
        kDoctype + "<style>@import 'theme.css' layer(theme); body { color: #333 }</style>",
        {{"theme.css", "body { color: #111; background: #eee }"}},
        "EEEEEE 333333 0000EE* 551A8B* FF0000*"},
    {"@supports as the browser answers it",
        kDoctype
            + "<style>@supports (display: grid) { body { color: #111 } } @supports "
              "(-moz-appearance: none) { body { background: #f00 } } @supports not "
              "(color: oklch(0 0 0)) { a { color: #f00 } }</style>",
        {}, "FFFFFF* 111111 0000EE* 551A8B* FF0000*"},
    {"@media for a 1280 by 800 screen",
        kDoctype
            + "<style>@media screen and (min-width: 1000px) { body { color: #111 } } "
              "@media (max-width: 600px) { body { background: #f00 } } @media print { a { "
              "color: #f00 } } @media (width >= 1280px) and (orientation: landscape) { a { "
              "color: #222 } } @media (600px < height < 700px) { a { color: #f00 } }</style>",
        {}, "FFFFFF* 111111 222222 222222 222222"},
    {"nested rules are not read, the declarations around them are",
        kDoctype
            + "<style>body { color: #111; & a { color: #f00 } a:hover { color: #f00 } "
              "background: #eee }</style>",
        {}, "EEEEEE 111111 0000EE* 551A8B* FF0000*"},
    {"a dark block without color-scheme",
        kDoctype
            + "<style>body { background: #fff; color: #222 } @media (prefers-color-scheme: "
              "dark) { body { background: #111; color: #eee } a:link { color: #8cf } }"
              "</style>",
        {}, "FFFFFF 222222 0000EE* 551A8B* FF0000*", "111111 EEEEEE 88CCFF 551A8B* 88CCFF"},
    {"a page that allows dark, with nothing set",
        kDoctype + "<meta name=color-scheme content=\"light dark\"><body>", {}, kDefaults,
        kDarkDefaults},
    {"color-scheme on the root allows dark",
        kDoctype + "<style>:root { color-scheme: light dark } a { color: #36c }</style>", {},
        "FFFFFF* 000000* 3366CC 3366CC 3366CC", "121212* FFFFFF* 3366CC 3366CC 3366CC"},
    {"a page only dark is dark in both readings",
        kDoctype + "<style>html { color-scheme: dark }</style>", {}, kDarkDefaults},
    {"a dark block in a page that allows dark: a translucent body over the dark canvas",
        kDoctype
            + "<meta name=color-scheme content=dark><style>body { background: rgb(255 255 "
              "255 / 10%) }</style>",
        {}, "2A2A2A FFFFFF* 9E9EFF* D0ADF0* FF9E9E*"},
    {"the media attribute of a style element",
        kDoctype + "<style media='(prefers-color-scheme: dark)'>body { color: #eee }</style>", {},
        kDefaults, "FFFFFF* EEEEEE 0000EE* 551A8B* FF0000*"},
    {"attributes and sheets together",
        "<style>a:visited { color: #444 }</style><body bgcolor=#fffff0 text=#202020 "
        "link=#0000ff vlink=#800080 alink=#ff0000>",
        {}, "FFFFF0 202020 0000FF 444444 FF0000"},
    {"character references in attributes",
        kDoctype + "<link rel=stylesheet href=\"a&amp;b.css\"><body style=\"color:&#x23;123\">",
        {{"a&b.css", "body { background: #abc }"}}, "AABBCC 112233 0000EE* 551A8B* FF0000*"},
    {"all: unset",
        kDoctype
            + "<style>body { color: #111; background: #eee } body { all: unset }"
              "</style>",
        {}, kDefaults},
};

// No name generator is given, so the tests are numbered by their place in the table; a new row in
// the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Pages, PageStyleTable, testing::ValuesIn(kPages));

// What the cascade does not compute or cannot read is a note, never a
// silent guess.
TEST(PageStyle, Notes)
{
    const PageStyle style = read(kDoctype
            + "<link rel=stylesheet href=https://cdn.example/a.css>\n"
              "<link rel=stylesheet href=gone.css>\n"
              "<style>\nbody { color: lab(50% 20 30); background: #fff url(a.png) }\n"
              "a { color: rgb(0 0 0 / 50%); & b { color: red } }\n</style>\n",
        {});
    // Only the kind and the page line are compared for each note; subject and detail are checked
    // for a few of them further down.
    std::vector<std::pair<CssNoteKind, int>> notes;
    for (const CssNote &n : style.notes)
        notes.emplace_back(n.kind, n.where.pageLine);
    const std::vector<std::pair<CssNoteKind, int>> expected {
        {CssNoteKind::RemoteSheet, 2},
        {CssNoteKind::MissingSheet, 3},
        {CssNoteKind::BackgroundImage, 5},
        {CssNoteKind::NestedRule, 6},
        {CssNoteKind::NotComputed, 5},
        {CssNoteKind::Translucent, 6},
        {CssNoteKind::Translucent, 6},
        {CssNoteKind::Translucent, 6},
    };
    EXPECT_EQ(notes, expected);
    // The indexes count on the order of the list above. A missing sheet is named by its resolved
    // path, with the page's folder, and not by the href as written.
    EXPECT_EQ(style.notes[1].subject, "docs/gone.css");
    EXPECT_EQ(style.notes[4].subject, "TEXT");
    // The value is kept as the sheet writes it, so the reader can be shown what was not computed.
    EXPECT_EQ(style.notes[4].detail, "lab(50% 20 30)");
}

// Each colour knows the declaration that decides it: the file, its line,
// the selector; a linked sheet's declarations point to the <link> in the page.
TEST(PageStyle, Sources)
{
    const PageStyle style = read(kDoctype
            + "<link rel=stylesheet\n href=site.css>\n<style>\n\na:link { color: #111 }\n"
              "</style>\n<body\n text=#222222>",
        {{"docs/site.css", "\n\nhtml, body { background: #eee }"}});
    const PageColour &bg = style.light[ColourElement::BGCOLOR];
    EXPECT_EQ(bg.source.file, "docs/site.css");
    EXPECT_EQ(bg.source.line, 3);
    // Of the list "html, body" only the selector that decides this colour is given, not the list
    // as a whole.
    EXPECT_EQ(bg.source.selector, "body");
    // This 3 is a line of the page, where the href stands, and only by chance equal to the line in
    // the sheet.
    EXPECT_EQ(bg.source.pageLine, 3);
    const PageColour &link = style.light[ColourElement::LINK];
    EXPECT_EQ(link.source.file, "docs/page.html");
    EXPECT_EQ(link.source.line, 6);
    EXPECT_EQ(link.source.selector, "a:link");
    const PageColour &text = style.light[ColourElement::TEXT];
    // An attribute has no selector, so the tag and the attribute's name stand in its place. The
    // line is the attribute's own, not that of the tag's opening.
    EXPECT_EQ(text.source.selector, "<body text>");
    EXPECT_EQ(text.source.line, 9);
    // The rule names a:link, which a visited link does not match, so this colour stays the
    // browser's.
    EXPECT_EQ(style.light[ColourElement::VLINK].state, PageColour::State::Default);
}

TEST(PageStyle, WhatIsAPage)
{
    const struct
    {
        const char *text;
        FileScanResult result;
        // Separate from the scan result: a style element that only sets a margin is Found and
        // still sets none of the five colours. In the tag that is not closed, the bgcolor does not
        // count as set.
        bool setsNone;
    } cases[] = {
        {"plain words", FileScanResult::NoTag, true},
        {"<html><p>no body</p>", FileScanResult::NoTag, true},
        {"<html><body><p>text", FileScanResult::Found, true},
        {"<style>p { margin: 0 }</style>", FileScanResult::Found, true},
        {"<body bgcolor=#000000", FileScanResult::TagNotClosed, true},
        {"<body bgcolor=#000000>", FileScanResult::Found, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        FileScanStatus status;
        // No sheets are given, so result and colours come from the page's text alone.
        const PageStyle style = read(c.text, {}, &status);
        EXPECT_EQ(status.result, c.result);
        EXPECT_EQ(style.setsNone, c.setsNone);
    }
}

// A sheet that many pages and imports share is read once; an import loop
// ends.
TEST(PageStyle, EachSheetIsReadOnce)
{
    // Each sheet imports the other, so following imports without a check for loops would never
    // end. The colours are split between the two, so the expected text needs both to have been
    // read.
    MemoryLoader loader({{"docs/a.css", "@import 'b.css'; body { color: #111 }"},
        {"docs/b.css", "@import 'a.css'; body { background: #eee }"}});
    // One cache serves all three pages; with a new one in each round the sheets would be read
    // again and the counts below would rise to 3.
    SheetCache cache(loader);
    // Each page links a.css twice, once as ./a.css, and reaches both sheets through imports as
    // well, so there are many requests for only two files.
    for (int i = 0; i < 3; ++i) {
        StringByteSource page("<!doctype html><link rel=stylesheet href=a.css><link "
                              "rel=stylesheet href=b.css><link rel=stylesheet href=./a.css>");
        PageStyle style;
        ReadPageStyle(page, "docs/page.html", cache, style);
        EXPECT_EQ(shown(style.light), "EEEEEE 111111 0000EE* 551A8B* FF0000*");
    }
    // A path that was never asked for would be created here with a count of 0, so the comparison
    // fails for too few reads as well as for too many.
    EXPECT_EQ(loader.reads["docs/a.css"], 1);
    EXPECT_EQ(loader.reads["docs/b.css"], 1);
}

// CSS text on its own, as pasted: what it sets, nothing else.
TEST(PageStyle, StyleSheetText)
{
    // The text has no @import, so an empty loader is enough.
    MemoryLoader loader({});
    SheetCache cache(loader);
    // The name takes the place of a file path, since pasted text has none. The rule for a colours
    // all three link states, as it does in a page.
    const PageStyle style = ReadPageStyleText(
        "body { background: #222; color: #eee } a { color: #8cf }", "pasted", cache);
    EXPECT_EQ(shown(style.light), "222222 EEEEEE 88CCFF 88CCFF 88CCFF");
    EXPECT_TRUE(LooksLikeStyleSheet("a { color: red }"));
    // A rule inside a style element is still markup: text of this kind has to be read as a page,
    // since the tags around the rule are not CSS.
    EXPECT_FALSE(LooksLikeStyleSheet("<style>a { color: red }</style>"));
    EXPECT_FALSE(LooksLikeStyleSheet("<BODY BGCOLOR=\"#FFFFFF\">"));
}

} // namespace

namespace {

// The window takes the light reading: a page with only attributes keeps the
// program's defaults for what it leaves out, a page styled by sheets the
// browser's.
TEST(PageImport, DefaultsFollowTheKindOfPage)
{
    // The link colours tell the two sets of defaults apart: 0000FF and 990099 are the program's,
    // 0000EE and 551A8B the browser's. Background, text and active link are no help, as white is
    // not left to default in the first row and the others are the same in both sets.
    const struct
    {
        const char *page;
        const char *colours;
        // A bare <body> sets nothing and gets the browser's colours, although it has no sheet; the
        // program's are kept for a page whose attributes do set something.
        bool setsNone;
        // The import carries the light colours only, so this flag is what tells the caller that
        // the page also has a dark reading.
        bool darkExists;
        // The number of colours that could not be computed. In the oklch row the text falls back
        // to 000000, which looks like any default, and only this count of 1 shows that the page
        // asked for something else.
        std::size_t notComputed;
    } cases[] = {
        {"<body bgcolor=#223344>", "223344 000000 0000FF 990099 FF0000", false, false, 0},
        {"<!doctype html><style>body { background: #223344 }</style>",
            "223344 000000 0000EE 551A8B FF0000", false, false, 0},
        {"<style>a { color: #0000cc }</style><body bgcolor=#223344>",
            "223344 000000 0000CC 0000CC 0000CC", false, false, 0},
        {"<body>", "FFFFFF 000000 0000EE 551A8B FF0000", true, false, 0},
        {"<!doctype html><style>body { color: #111 } @media (prefers-color-scheme: dark) { "
         "body { color: #eee } }</style>",
            "FFFFFF 111111 0000EE 551A8B FF0000", false, true, 0},
        {"<!doctype html><style>body { color: oklch(40% 0.1 200); background: #fff }</style>",
            "FFFFFF 000000 0000EE 551A8B FF0000", false, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        // Runs the same reading as the table above and then the step to plain colours, so a
        // failure here with the table passing points to the import.
        const PageImport import = ImportPageStyle(read(c.page, {}));
        std::string colours;
        // The values are in the order of the elements, so the text lines up with what shown()
        // gives, but without stars: the import holds plain colours and no longer says which were
        // defaults.
        for (COLORREF v : import.colours.values)
            colours += (colours.empty() ? "" : " ") + FormatColourValue(v);
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(import.setsNone, c.setsNone);
        EXPECT_EQ(import.darkExists, c.darkExists);
        EXPECT_EQ(import.notComputed.size(), c.notComputed);
    }
}

} // namespace
