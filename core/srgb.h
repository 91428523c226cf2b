// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sRGB transfer curve: 8-bit channels to linear light and back.

#include <cstdint>

// 0..255 to linear light 0..1.
double SrgbToLinear(std::uint8_t value);

// Linear light, clamped to 0..1, encoded and rounded to the nearest of 0..255.
std::uint8_t LinearToSrgb(double linear);
