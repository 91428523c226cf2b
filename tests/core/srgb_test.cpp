// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/srgb.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The looked-up linear values are the very doubles the transfer curve gives
// when computed with the power function, bit for bit: the contrast figures
// and the outline verdicts rest on them.
TEST(Srgb, LinearValuesAreThoseOfTheCurve)
{
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        const double c = v / 255.0;
        const double expected = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(SrgbToLinear(std::uint8_t(v))),
            std::bit_cast<std::uint64_t>(expected))
            << SrgbToLinear(std::uint8_t(v)) << " != " << expected;
    }
}

} // namespace
