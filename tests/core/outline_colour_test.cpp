// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/outline_colour.h"

#include "core/contrast.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr COLORREF kBlack = makeColour(0, 0, 0);
constexpr COLORREF kLightText = makeColour(0xFC, 0xFC, 0xFC);

struct OutlineCase
{
    const char *name;
    COLORREF window;
    COLORREF expected;
};

// The window text is always the light one: only the window decides.
const OutlineCase kCases[] = {
    {"a light window keeps black", makeColour(0xEF, 0xEF, 0xEF), kBlack},
    {"mid grey still keeps black", makeColour(0x80, 0x80, 0x80), kBlack},
    {"grey 90 gives black 3.04:1 and keeps it", makeColour(90, 90, 90), kBlack},
    {"grey 89 gives black 2.998:1 and takes the text colour", makeColour(89, 89, 89), kLightText},
    {"a dark blue-grey window takes the text colour", makeColour(0x31, 0x36, 0x3B), kLightText},
    {"a black window takes the text colour", kBlack, kLightText},
};

TEST(OutlineColour, BlackWhereItStandsOutElseTheText)
{
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutlineColour(c.window, kLightText), c.expected);
    }
}

// The outline keeps black exactly where the contrast figures of the
// tooltips say black reaches 3:1, over a grid of the whole colour cube.
TEST(OutlineColour, AgreesWithTheContrastRatio)
{
    int checked = 0;
    for (int r = 0; r < 256; r += 3) {
        for (int g = 0; g < 256; g += 3) {
            for (int b = 0; b < 256; b += 3) {
                const COLORREF window
                    = makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
                const double ratio = ContrastRatio(kBlack, window);
                if (std::abs(ratio - kOutlineMinimumContrast) < 1e-6)
                    continue; // too close to the line for either to be wrong
                const COLORREF expected = ratio >= kOutlineMinimumContrast ? kBlack : kLightText;
                ASSERT_EQ(OutlineColour(window, kLightText), expected)
                    << "window " << r << ", " << g << ", " << b;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 600000);
}

} // namespace
