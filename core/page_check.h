// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The contrast checks of a page's five colours, for checking pages from the
// command line: the text and each link against the background at the level
// asked for, and each link against the text at 3:1, the least that lets a
// reader tell a link coloured differently from the text around it. With a
// colour-vision deficiency asked for, the simulated colours are compared.

#include "core/colour.h"
#include "core/vision.h"

#include <array>
#include <string_view>

enum class CheckLevel { AA, AAA };

struct PageCheckOptions
{
    CheckLevel level = CheckLevel::AA;
    Vision vision = Vision::Normal;
};

// The least ratio of a link against the text.
inline constexpr double kLinkTextContrast = 3.0;

// The least ratio of text against the background at the level.
double CheckLevelRatio(CheckLevel level);

// "AA", "AAA".
std::string_view CheckLevelName(CheckLevel level);

struct ContrastCheck
{
    ColourElement element = ColourElement::TEXT; // TEXT, LINK, VLINK or ALINK
    ColourElement against = ColourElement::BGCOLOR; // BGCOLOR or TEXT
    // As the page gives them (or the defaults it left out).
    COLORREF colour = 0;
    COLORREF againstColour = 0;
    // As seen with the vision checked; the page's colours for normal vision.
    COLORREF seen = 0;
    COLORREF seenAgainst = 0;
    double luminance = 0; // of seen
    double againstLuminance = 0; // of seenAgainst
    double ratio = 1; // of the seen colours, unrounded
    double needed = 0;
    // ratio >= needed, unrounded: 4.499 fails 4.5:1 though it shows as 4.50.
    bool passes = false;
    // Both colours are known; a check with a colour that is not computed
    // here neither passes nor fails, and is not shown.
    bool checked = true;
};

// TEXT, LINK, VLINK and ALINK on BGCOLOR, then LINK, VLINK and ALINK
// against TEXT.
inline constexpr int kPageCheckCount = 7;

struct PageCheck
{
    BodyColours colours;
    // false where the tag lacks the attribute (or it is unreadable) and the
    // default stands in.
    std::array<bool, kColourElementCount> fromPage {};
    // false where the page gives a value that is not computed here.
    std::array<bool, kColourElementCount> computed {true, true, true, true, true};
    // The page's line of what decides each colour; 0 for a default.
    std::array<int, kColourElementCount> lines {};
    std::array<ContrastCheck, kPageCheckCount> checks {};

    bool passes() const;
    int failures() const;
};

PageCheck CheckPageColours(const BodyColours &colours,
    const std::array<bool, kColourElementCount> &fromPage, const PageCheckOptions &options,
    const std::array<bool, kColourElementCount> &computed = {true, true, true, true, true});

struct SchemeColours;
// The checks of one reading of a page's style: the colours as shown, the
// browser's defaults where the page sets none.
PageCheck CheckSchemeColours(const SchemeColours &scheme, const PageCheckOptions &options);

// Reads the tag as an import does (the defaults for missing attributes) and
// checks it. False, the check untouched, when ParseBodyTag() refuses the tag:
// no <BODY ...> tag, or not one colour in it.
bool CheckBodyTag(std::string_view tag, const PageCheckOptions &options, PageCheck &check);
