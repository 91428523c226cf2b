// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/srgb.h"

#include <algorithm>
#include <cmath>

// Decodes and encodes sRGB channels with a straight segment near black and a power curve above it.
double SrgbToLinear(std::uint8_t value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t LinearToSrgb(double linear)
{
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    // Truncating here could turn a decoded byte back into the one below.
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}
