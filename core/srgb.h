// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sRGB transfer curve: 8-bit channels to linear light and back.

#include "core/colour.h"

#include <cstdint>

struct LinearRgb
{
    double r = 0;
    double g = 0;
    double b = 0;
};

// 0..255 to linear light 0..1.
double SrgbToLinear(std::uint8_t value);

// Linear light, clamped to 0..1, encoded and rounded to the nearest of 0..255.
std::uint8_t LinearToSrgb(double linear);

// The three channels of the colour, each through SrgbToLinear().
LinearRgb ToLinearRgb(COLORREF colour);

// The three channels, each through LinearToSrgb().
COLORREF ToColour(const LinearRgb &rgb);
