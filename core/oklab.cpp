// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/oklab.h"

#include <algorithm>
#include <cmath>

namespace {

// How far outside 0..1 a linear channel may lie and still count as shown:
// the published matrices are rounded in their tenth digit, so white itself
// comes back a little off 1.
constexpr double kGamutSlack = 1e-9;

} // namespace

OkLab ToOkLab(const LinearRgb &c)
{
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
        1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
        0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

OkLab ToOkLab(COLORREF colour)
{
    return ToOkLab(ToLinearRgb(colour));
}

OkLab ToOkLab(const OkLch &lch)
{
    return {lch.L, lch.C * std::cos(lch.h), lch.C * std::sin(lch.h)};
}

OkLch ToOkLch(const OkLab &lab)
{
    return {lab.L, std::hypot(lab.a, lab.b), std::atan2(lab.b, lab.a)};
}

LinearRgb ToLinearRgb(const OkLab &lab)
{
    const double l = std::pow(lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

COLORREF ToColour(const OkLab &lab)
{
    return ToColour(ToLinearRgb(lab));
}

double OkLabDistance(const OkLab &x, const OkLab &y)
{
    return std::sqrt(
        (x.L - y.L) * (x.L - y.L) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

bool InSrgbGamut(const OkLab &lab)
{
    const LinearRgb c = ToLinearRgb(lab);
    const auto inside = [](double v) { return v >= -kGamutSlack && v <= 1 + kGamutSlack; };
    return inside(c.r) && inside(c.g) && inside(c.b);
}

OkLab ReduceChromaToGamut(const OkLch &lch)
{
    OkLch point {std::clamp(lch.L, 0.0, 1.0), std::max(lch.C, 0.0), lch.h};
    if (const OkLab lab = ToOkLab(point); InSrgbGamut(lab))
        return lab;
    // The colours of one lightness and hue that sRGB shows run from the grey
    // out to the edge of the gamut: halve the interval to find the edge.
    double inside = 0;
    double outside = point.C;
    while (outside - inside > 1e-12) {
        const double middle = (inside + outside) / 2;
        if (InSrgbGamut(ToOkLab(OkLch {point.L, middle, point.h})))
            inside = middle;
        else
            outside = middle;
    }
    point.C = inside;
    return ToOkLab(point);
}
