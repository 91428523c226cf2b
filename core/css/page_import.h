// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window takes from a page's style: the light reading's five
// colours. A colour the page leaves unset is the browser's default in a
// page styled by sheets, and the program's own default in a page with only
// <BODY> attributes, as the tag import has always done.

#include "core/colour.h"
#include "core/css/page_style.h"

#include <array>
#include <vector>

struct PageImport
{
    BodyColours colours;
    std::array<bool, kColourElementCount> fromPage {};
    // The page sets not one colour.
    bool setsNone = true;
    // The dark reading gives other colours, which the import leaves out.
    bool darkExists = false;
    // Valid values this program does not work out: left at their defaults.
    std::vector<ColourElement> notComputed;
};

PageImport ImportPageStyle(const PageStyle &style);
