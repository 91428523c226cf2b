// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The five colours of a page as a browser shows them, read from its <BODY>
// attributes and its style sheets: the text of a plain paragraph in the body,
// a plain link in it as unvisited, visited and unvisited while pressed, and
// the background behind them. The whole cascade is read twice, the second
// time for a reader who prefers a dark scheme.

#include "core/colour.h"
#include "core/css/css_cascade.h"
#include "core/css/css_colour_value.h"
#include "core/css/sheet_cache.h"
#include "core/file_scanner.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct PageColour
{
    enum class State {
        Default, // the page leaves it to the browser
        Set,
        NotComputed, // a valid value this program does not work out
    };
    State state = State::Default;
    // As shown: a translucent colour is already laid over what is behind it.
    COLORREF colour = 0;
    // The value's own alpha; below 1 when it was composited.
    double alpha = 1;
    CssSource source; // empty for a default
    NotComputedReason reason = NotComputedReason::None;
    std::string value; // the value as the cascade gave it, for NotComputed
    // The declaration that won for this place itself, even one that takes
    // the colour from elsewhere (inherit, currentcolor); empty where none
    // did and the place shows its parent's or the browser's colour.
    CssSource own;

    bool operator==(const PageColour &) const = default;
};

struct SchemeColours
{
    std::array<PageColour, kColourElementCount> colours;
    // The browser paints the page in its dark scheme in this reading.
    bool dark = false;

    const PageColour &operator[](ColourElement e) const { return colours[std::size_t(e)]; }
    PageColour &operator[](ColourElement e) { return colours[std::size_t(e)]; }
    bool operator==(const SchemeColours &) const = default;
};

// The browser's own colours for what a page leaves unset.
inline constexpr std::array<COLORREF, kColourElementCount> kBrowserLightDefaults {
    makeColour(0xFF, 0xFF, 0xFF), makeColour(0, 0, 0), makeColour(0, 0, 0xEE),
    makeColour(0x55, 0x1A, 0x8B), makeColour(0xFF, 0, 0)};
inline constexpr std::array<COLORREF, kColourElementCount> kBrowserDarkDefaults {
    makeColour(0x12, 0x12, 0x12), makeColour(0xFF, 0xFF, 0xFF), makeColour(0x9E, 0x9E, 0xFF),
    makeColour(0xD0, 0xAD, 0xF0), makeColour(0xFF, 0x9E, 0x9E)};

struct PageStyle
{
    SchemeColours light;
    SchemeColours dark;
    // The dark reading gives other colours than the light one.
    bool hasDark = false;
    // Not one of the five is set in either reading.
    bool setsNone = true;
    // Only <BODY> attributes set colours; no sheet or style attribute does.
    bool attributesOnly = false;
    std::vector<CssNote> notes;
};

// What the cascade that a page's markup and sheets filled gives.
PageStyle ResolvePageStyle(
    const CascadeStore &store, const std::optional<std::string> &metaColourScheme, bool quirks);

// Reads a page's markup, its sheets through the cache, and its colours.
// The status is Found for a page; NoTag for a file with neither a <body>
// tag nor a style sheet; TagNotClosed and TagTooLong for a broken <body>
// tag; else why the file could not be read. pageName is the name sources
// give, and what relative addresses resolve against.
FileScanStatus ReadPageStyle(
    ByteSource &page, const std::string &pageName, SheetCache &cache, PageStyle &style);

// The same for a file on disk. progress is called as the page is read, with
// the bytes read so far and the file's size; when it says false the reading
// stops and the result is Stopped.
FileScanStatus ReadPageStyleFile(const std::string &path, SheetCache &cache, PageStyle &style,
    const FileScanProgress &progress = {}) noexcept;

// A text that is a page, or a style sheet on its own (no '<' before its
// first '{'), read with its addresses resolving against folder.
PageStyle ReadPageStyleText(std::string_view text, const std::string &name, SheetCache &cache);

// Whether text looks like a style sheet rather than a page.
bool LooksLikeStyleSheet(std::string_view text);
