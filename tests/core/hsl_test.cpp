// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hsl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Checks the conversions between COLORREF and Hsl against tables of known pairs, then by sending a
// grid of colours through ToHsl and back through FromHsl. Hue is in degrees, saturation and
// lightness run from 0 to 1. A last table gives FromHsl values outside those ranges.
struct HslCase
{
    const char *name;
    COLORREF colour;
    Hsl hsl;
};

// The magenta's hue is 360 - 60 * 128 / 255 = 329.88; teal's lightness is the mean of its largest
// and smallest channel, (128 + 0) / 2 / 255.
const HslCase kCases[] = {
    {"red", makeColour(255, 0, 0), {0, 1, 0.5}},
    {"lime", makeColour(0, 255, 0), {120, 1, 0.5}},
    {"blue", makeColour(0, 0, 255), {240, 1, 0.5}},
    {"a magenta past 300 degrees", makeColour(255, 0, 128), {329.88235294117646, 1, 0.5}},
    {"teal, dark", makeColour(0, 128, 128), {180, 1, 128 / 510.0}},
    {"grey has no hue and no saturation", makeColour(128, 128, 128), {0, 0, 128 / 255.0}},
    {"white", makeColour(255, 255, 255), {0, 0, 1}},
    {"black", makeColour(0, 0, 0), {0, 0, 0}},
};

TEST(Hsl, ToHslOfKnownColours)
{
    for (const HslCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const Hsl hsl = ToHsl(c.colour);
        EXPECT_NEAR(hsl.hue, c.hsl.hue, 1e-9);
        EXPECT_NEAR(hsl.saturation, c.hsl.saturation, 1e-9);
        EXPECT_NEAR(hsl.lightness, c.hsl.lightness, 1e-9);
        // Starts from the table's value, not the computed one, so an error in ToHsl cannot hide
        // one in FromHsl.
        EXPECT_EQ(FromHsl(c.hsl), c.colour);
    }
}

TEST(Hsl, EveryColourComesBack)
{
    // 255 is a multiple of 5, so both ends of each channel are covered.
    for (int r = 0; r < 256; r += 5) {
        for (int g = 0; g < 256; g += 5) {
            for (int b = 0; b < 256; b += 5) {
                const COLORREF colour
                    = makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
                ASSERT_EQ(FromHsl(ToHsl(colour)), colour) << r << ' ' << g << ' ' << b;
            }
        }
    }
}

struct OutOfRangeCase
{
    const char *name;
    Hsl hsl;
    COLORREF colour;
};

// Hues wrap by whole turns: -120 + 360 = 240 is blue, 480 - 360 = 120 is lime.
const OutOfRangeCase kOutOfRange[] = {
    {"a negative hue turns back from 360", {-120, 1, 0.5}, makeColour(0, 0, 255)},
    {"a hue past 360 goes round again", {480, 1, 0.5}, makeColour(0, 255, 0)},
    {"a hue that is not finite is 0", {std::numeric_limits<double>::infinity(), 1, 0.5},
        makeColour(255, 0, 0)},
    {"saturation over 1 is 1", {0, 2, 0.5}, makeColour(255, 0, 0)},
    {"lightness below 0 is black", {0, 1, -1}, makeColour(0, 0, 0)},
};

TEST(Hsl, OutOfRangeValues)
{
    for (const OutOfRangeCase &c : kOutOfRange) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FromHsl(c.hsl), c.colour);
    }
}

} // namespace
