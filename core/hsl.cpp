// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hsl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Converts between packed RGB colours and HSL, both ways. Channels are worked on as fractions of
// 255, and on the way back each is clamped before a half is added, so 255 becomes 255.5 and floors
// to 255 instead of overflowing the byte.
std::uint8_t roundChannel(double value)
{
    return std::uint8_t(std::floor(std::clamp(value, 0.0, 255.0) + 0.5));
}

} // namespace

Hsl ToHsl(COLORREF colour) noexcept
{
    const double r = redChannel(colour) / 255.0;
    const double g = greenChannel(colour) / 255.0;
    const double b = blueChannel(colour) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsl hsl;
    hsl.lightness = (max + min) / 2.0;
    const double d = max - min;
    // Equal channels make a grey, which keeps the default hue and saturation. A positive
    // difference also puts lightness strictly between 0 and 1, so neither division below meets a
    // zero.
    if (d > 0) {
        hsl.saturation = (max - hsl.lightness) / std::min(hsl.lightness, 1.0 - hsl.lightness);
        if (max == r)
            hsl.hue = (g - b) / d + (g < b ? 6.0 : 0.0);
        else if (max == g)
            hsl.hue = (b - r) / d + 2.0;
        else
            hsl.hue = (r - g) / d + 4.0;
        hsl.hue *= 60.0;
    }
    return hsl;
}

COLORREF FromHsl(const Hsl &hsl) noexcept
{
    double hue = std::fmod(hsl.hue, 360.0);
    if (!std::isfinite(hue))
        hue = 0;
    if (hue < 0)
        hue += 360.0;
    const double s = std::clamp(hsl.saturation, 0.0, 1.0);
    const double l = std::clamp(hsl.lightness, 0.0, 1.0);
    const double a = s * std::min(l, 1.0 - l);
    // For hue 0, saturation 1 and lightness 0.5, a is 0.5: f(0) gives 1, f(8) and f(4) give 0,
    // which is pure red.
    auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        return l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return makeColour(
        roundChannel(f(0) * 255.0), roundChannel(f(8) * 255.0), roundChannel(f(4) * 255.0));
}
