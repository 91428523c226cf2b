// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's colours written back into it, every other byte left as it was.
// Each colour is changed where it is decided when that place decides it for
// this colour alone: a <BODY> attribute, a declaration of the page's own
// <style> or style attribute. A colour decided anywhere else (a linked sheet,
// a custom property, a rule that also styles other things) is left there and
// overridden by a rule of the same selector at the end of the page's last
// <style>; with inSheets a local sheet that decides it is changed instead.
// The result is a plan: what changes, and the new bytes of every file.

#include "core/colour.h"
#include "core/css/sheet_cache.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PageColourTargets
{
    // The colours wanted, for the light reading and the dark one; nothing
    // where the colour stays.
    std::array<std::optional<COLORREF>, kColourElementCount> light;
    std::array<std::optional<COLORREF>, kColourElementCount> dark;
};

struct PageColourChange
{
    std::string file;
    int line = 0;
    bool dark = false;
    ColourElement element = ColourElement::BGCOLOR;
    COLORREF from = 0;
    COLORREF to = 0;
};

struct PageEditNote
{
    enum class Kind {
        SharedLeftAlone, // a declaration that styles more: overridden, not changed
        OverriddenInSheet, // the same, by a rule at the end of its own sheet
        ImportantElsewhere, // refused: !important in another file
        NotComputed, // refused: a value this program does not work out
        NotWritten, // refused: the colour did not come out as asked
        RemoteSheet, // a sheet that is never read may change the colours
        BrokenBodyTag, // refused: the <BODY> tag is not closed, or too long
    };
    Kind kind = Kind::SharedLeftAlone;
    std::string file;
    int line = 0;
    bool dark = false;
    ColourElement element = ColourElement::BGCOLOR;
    std::string detail; // the selector, the value or the address
};

struct PageEditFile
{
    std::string path;
    std::string bytes;
    // The bytes the plan was made from: a file that holds others by the
    // time it is written was changed by someone else meanwhile.
    std::string before;
};

struct PageEditPlan
{
    std::vector<PageColourChange> changes;
    std::vector<PageEditNote> notes;
    // The files that change, sheets first and the page last.
    std::vector<PageEditFile> files;
    bool refused() const;
};

// pagePath names the page and is what its sheets resolve against; sheets are
// read through loader. A page in UTF-16 stays UTF-16 with its mark.
PageEditPlan PlanPageColours(const std::string &pagePath, std::string_view pageBytes,
    const PageColourTargets &targets, bool inSheets, SheetLoader &loader);

// The bytes of a page as the readers take them: UTF-16 turned into UTF-8.
std::string PageTextForReading(std::string_view bytes);

// "about.html:3: LINK #3366CC → #1F5FAA", with "dark: " before a change of
// the dark reading; no line end.
std::string FormatColourChange(const PageColourChange &change, std::string_view shownFile);
