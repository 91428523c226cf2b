// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pixel_grid.h"

#include <gtest/gtest.h>

namespace {

struct EdgeCase
{
    const char *name;
    int edge;
    double ratio;
    int expected;
};

const EdgeCase kEdges[] = {
    {"at 1 nothing moves", 339, 1.0, 339},
    {"a whole product stays", 312, 1.25, 390},
    {"a quarter goes down", 313, 1.25, 391},
    {"a half goes up", 313, 1.5, 470},
    {"three quarters go up", 339, 1.75, 593},
    {"at 2 every edge doubles", 130, 2.0, 260},
};

TEST(PixelGrid, DeviceEdge)
{
    for (const auto &c : kEdges) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DeviceEdge(c.edge, c.ratio), c.expected);
    }
}

// Each logical pixel of the swatch's and the preview's outlines gets at least
// one device pixel, and the pixels meet without a gap, at every scale the
// desktops offer.
TEST(PixelGrid, EveryLogicalPixelKeepsADevicePixel)
{
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        for (int k = 0; k < 1000; ++k) {
            const int width = DeviceEdge(k + 1, ratio) - DeviceEdge(k, ratio);
            ASSERT_GE(width, 1) << "logical pixel " << k;
            ASSERT_LE(width, static_cast<int>(ratio) + 1) << "logical pixel " << k;
        }
    }
}

} // namespace
