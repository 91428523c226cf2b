// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_edit/contrast_mend.h"

#include "core/contrast.h"
#include "core/contrast_fix.h"
#include "core/oklab.h"

#include <algorithm>
#include <vector>

namespace {

// Finds new foreground colours for a page whose text or links miss the contrast a level asks for.
// MendPageCheck settles the text colour first, against the background, and then judges each link
// against the background and that settled text, so the order of the two steps matters. Elements
// whose colours were not computed are passed over, with neither a new colour nor an unmendable
// mark.
bool reaches(COLORREF colour, COLORREF against, double target)
{
    return ContrastRatio(colour, against) >= target;
}

// One colour's nearest way to the target, or nothing.
std::optional<COLORREF> raised(COLORREF colour, COLORREF against, double target)
{
    const ContrastFix fix = RaiseContrast(colour, against, target, false);
    if (fix.result == ContrastFixResult::Unreachable)
        return std::nullopt;
    return fix.colour;
}

} // namespace

bool ContrastMend::any() const
{
    // Counts new colours only: a mend that holds nothing but unmendable elements gives false.
    return std::any_of(colours.begin(), colours.end(), [](const auto &c) { return bool(c); });
}

ContrastMend MendPageCheck(const PageCheck &check, CheckLevel level)
{
    ContrastMend mend;
    const double needed = CheckLevelRatio(level);
    const COLORREF background = check.colours[ColourElement::BGCOLOR];
    COLORREF text = check.colours[ColourElement::TEXT];
    if (check.computed[std::size_t(ColourElement::TEXT)]
        && check.computed[std::size_t(ColourElement::BGCOLOR)]
        && !reaches(text, background, needed)) {
        if (const auto c = raised(text, background, needed)) {
            // The link checks below compare against text, so they must see the new colour and not
            // the page's old one.
            text = *c;
            mend.colours[std::size_t(ColourElement::TEXT)] = text;
        } else {
            mend.unmendable[std::size_t(ColourElement::TEXT)] = true;
        }
    }
    for (ColourElement link : {ColourElement::LINK, ColourElement::VLINK, ColourElement::ALINK}) {
        const std::size_t i = std::size_t(link);
        if (!check.computed[i] || !check.computed[std::size_t(ColourElement::BGCOLOR)]
            || !check.computed[std::size_t(ColourElement::TEXT)])
            continue;
        const COLORREF colour = check.colours[link];
        const auto passesBoth = [&](COLORREF c) {
            return reaches(c, background, needed) && reaches(c, text, kLinkTextContrast);
        };
        if (passesBoth(colour))
            continue;
        // Each check's nearest colour, and the other check's nearest from
        // there; of those that pass both, the nearest to the link's own.
        std::vector<COLORREF> candidates;
        // Both orders are tried, since fixing one check can undo the other: background then text,
        // and text then background, which gives at most four candidates.
        for (const auto &first :
            {std::make_pair(background, needed), std::make_pair(text, kLinkTextContrast)}) {
            const auto a = raised(colour, first.first, first.second);
            if (!a)
                continue;
            candidates.push_back(*a);
            const auto &second = first.first == background && first.second == needed
                ? std::make_pair(text, kLinkTextContrast)
                : std::make_pair(background, needed);
            if (const auto b = raised(*a, second.first, second.second))
                candidates.push_back(*b);
        }
        std::optional<COLORREF> best;
        double bestDistance = 0;
        for (COLORREF c : candidates) {
            // A colour raised for one check may fail the other, even after the second step, so
            // both are tested again here.
            if (!passesBoth(c))
                continue;
            const double d = OkLabDistance(ToOkLab(c), ToOkLab(colour));
            // The strict comparison keeps the earlier candidate when two are equally far away.
            if (!best || d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
        if (best)
            mend.colours[i] = *best;
        else
            mend.unmendable[i] = true;
    }
    return mend;
}
