// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours that mend a page's failing checks, as Raise contrast finds
// them: a foreground failing against the background moves to the nearest
// colour that passes (the background never moves); a link failing against
// the text as well moves to the nearest colour that passes both its checks.

#include "core/page_check.h"

#include <array>
#include <optional>

struct ContrastMend
{
    // The new colour of each element that moves.
    std::array<std::optional<COLORREF>, kColourElementCount> colours;
    // The elements that no colour mends.
    std::array<bool, kColourElementCount> unmendable {};
    bool any() const;
};

// The checks as --check made them; the page's own colours are the ones that
// move. The link-against-text figure is kLinkTextContrast.
ContrastMend MendPageCheck(const PageCheck &check, CheckLevel level);
