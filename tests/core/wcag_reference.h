// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The WCAG 2 figures worked out here from their definition, apart from the
// program's own arithmetic, for tests that check what it prints.

#include <algorithm>
#include <cmath>

namespace wcag {

// The colour as #RRGGBB reads it: 0xRRGGBB.
inline double luminance(unsigned rgb)
{
    const auto channel = [](unsigned value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF)
        + 0.0722 * channel(rgb & 0xFF);
}

inline double ratio(unsigned a, unsigned b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace wcag
