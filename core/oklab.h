// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The OKLab colour space (Ottosson, 2020) over linear sRGB, and its polar
// form OKLCH: perceptual lightness L (0 black, 1 white), chroma C and hue h.
// Euclidean distance in OKLab is the measure of "nearest colour".

#include "core/colour.h"
#include "core/srgb.h"

struct OkLab
{
    double L = 0;
    double a = 0;
    double b = 0;
};

struct OkLch
{
    double L = 0;
    double C = 0;
    double h = 0; // radians
};

OkLab ToOkLab(const LinearRgb &rgb);
OkLab ToOkLab(COLORREF colour);
OkLab ToOkLab(const OkLch &lch);
OkLch ToOkLch(const OkLab &lab);
LinearRgb ToLinearRgb(const OkLab &lab);

// Rounded to 8 bits a channel, clamped to the sRGB gamut.
COLORREF ToColour(const OkLab &lab);

double OkLabDistance(const OkLab &x, const OkLab &y);

// Whether sRGB can show it, allowing for rounding in the last digits.
bool InSrgbGamut(const OkLab &lab);

// The colour of lightness lch.L and hue lch.h with chroma lch.C, or, where
// sRGB has no such colour, with the largest chroma that sRGB has there. L is
// taken within 0..1; at 0 and 1 only black and white remain.
OkLab ReduceChromaToGamut(const OkLch &lch);
