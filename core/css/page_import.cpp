// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/page_import.h"

// Flattens the light reading of a page's style into one plain colour per element, marking those
// the page itself set and listing those it set in a way that could not be worked out.
PageImport ImportPageStyle(const PageStyle &style)
{
    PageImport import;
    import.setsNone = style.setsNone;
    import.darkExists = style.hasDark && !style.setsNone;
    for (int e = 0; e < kColourElementCount; ++e) {
        const auto element = static_cast<ColourElement>(e);
        const PageColour &c = style.light[element];
        COLORREF colour = style.attributesOnly ? BodyColours::kDefaults[std::size_t(e)]
                                               : kBrowserLightDefaults[std::size_t(e)];
        // A NotComputed colour keeps the default.
        if (c.state == PageColour::State::Set) {
            colour = c.colour;
            import.fromPage[std::size_t(e)] = true;
        } else if (c.state == PageColour::State::NotComputed) {
            import.notComputed.push_back(element);
        }
        import.colours[element] = colour;
    }
    return import;
}
