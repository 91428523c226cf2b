// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link_tone.h"

#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Decides whether a background counts as dark and, on a dark one, lightens a colour until it is
// readable there. LinkToneOn returns the colour early on a light background or when its contrast
// already suffices. Otherwise it goes through HSL, raises the lightness step by step and converts
// back each time, so that the contrast is measured on the rounded 8-bit colour.
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;

struct Hsl
{
    double h; // 0..6, in sixths of the circle
    double s;
    double l;
};

Hsl toHsl(COLORREF colour)
{
    const double r = redChannel(colour) / 255.0;
    const double g = greenChannel(colour) / 255.0;
    const double b = blueChannel(colour) / 255.0;
    const double hi = std::max({r, g, b});
    const double lo = std::min({r, g, b});
    const double l = (hi + lo) / 2;
    const double d = hi - lo;
    // A grey has no hue, and for black and white the divisor of the saturation below would be 0.
    if (d == 0)
        return {0, 0, l};
    const double s = d / (1 - std::abs(2 * l - 1));
    double h = 0;
    // Adding 6 keeps the hue from going negative: magenta (255, 0, 255) gives (0 - 1) / 1 + 6 = 5.
    if (hi == r)
        h = std::fmod((g - b) / d + 6, 6);
    else if (hi == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    return {h, s, l};
}

COLORREF fromHsl(const Hsl &c)
{
    const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
    const double x = chroma * (1 - std::abs(std::fmod(c.h, 2) - 1));
    const double m = c.l - chroma / 2;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(c.h) % 6) {
    case 0:
        r = chroma, g = x;
        break;
    case 1:
        r = x, g = chroma;
        break;
    case 2:
        g = chroma, b = x;
        break;
    case 3:
        g = x, b = chroma;
        break;
    case 4:
        r = x, b = chroma;
        break;
    default:
        r = chroma, b = x;
        break;
    }
    const auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255), 0L, 255L));
    };
    return makeColour(byte(r + m), byte(g + m), byte(b + m));
}

} // namespace

bool IsDarkBackground(COLORREF background) noexcept
{
    return ContrastRatio(background, kWhite) > ContrastRatio(background, kBlack);
}

COLORREF LinkToneOn(COLORREF colour, COLORREF background) noexcept
{
    colour &= 0x00FFFFFF;
    if (!IsDarkBackground(background) || ContrastRatio(colour, background) >= kReadableContrast)
        return colour;
    // The first step tried is the next whole percent, 51 for a lightness of 0.502.
    Hsl tone = toHsl(colour);
    // On a dark background every lighter tone stands out more.
    for (int percent = static_cast<int>(std::floor(tone.l * 100)) + 1; percent < 100; ++percent) {
        tone.l = percent / 100.0;
        const COLORREF lighter = fromHsl(tone);
        if (ContrastRatio(lighter, background) >= kReadableContrast)
            return lighter;
    }
    // By the WCAG formula white's and black's ratios against one background multiply to 21, so on
    // a dark one white has at least 4.58.
    return kWhite;
}
