// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/screen_pick_geometry.h"

#include <gtest/gtest.h>

namespace {

struct PixelCase
{
    const char *name;
    double logical;
    double ratio;
    int deviceSize;
    int expected;
};

const PixelCase kPixels[] = {
    {"at 1 a pixel is itself", 517.0, 1.0, 1024, 517},
    {"a fraction of a pixel stays on it", 517.99, 1.0, 1024, 517},
    {"at 2 the logical pixel's first device pixel", 300.0, 2.0, 1024, 600},
    {"at 2 the half between is the second one", 300.5, 2.0, 1024, 601},
    {"at 1.5 device pixel 1 as the server reports it", 1.0 / 1.5, 1.5, 1024, 1},
    {"at 1.5 device pixel 2", 2.0 / 1.5, 1.5, 1024, 2},
    {"at 1.25 device pixel 1023", 1023.0 / 1.25, 1.25, 1024, 1023},
    {"at 1.75 device pixel 7", 7.0 / 1.75, 1.75, 1024, 7},
    {"at 1.75 device pixel 1022", 1022.0 / 1.75, 1.75, 1024, 1022},
    {"past the last column at 1.5 (683 logical for 1024)", 682.9, 1.5, 1024, 1023},
    {"the window's last logical pixel at 1.75", 585.0, 1.75, 1024, 1023},
    {"left of the screen", -0.4, 2.0, 1024, 0},
    {"an empty screen", 3.0, 1.0, 0, 0},
};

TEST(ScreenPickGeometry, DevicePixelAt)
{
    for (const auto &c : kPixels) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DevicePixelAt(c.logical, c.ratio, c.deviceSize), c.expected);
    }
}

// Every device pixel, reported by the window system as n / ratio, comes back
// as itself, on a screen whose logical size is a fraction too.
TEST(ScreenPickGeometry, EveryDevicePixelComesBack)
{
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 3.0}) {
        SCOPED_TRACE(ratio);
        for (const int size : {1024, 1023, 767}) {
            for (int n = 0; n < size; ++n)
                ASSERT_EQ(DevicePixelAt(n / ratio, ratio, size), n) << "pixel " << n;
        }
    }
}

struct PlaceCase
{
    const char *name;
    PickPoint pointer;
    PickPoint expected;
};

// A box of 280 x 150 with a gap of 24 on a screen of 1024 x 768.
const PlaceCase kPlaces[] = {
    {"in the middle: below and to the right", {500, 300}, {524, 324}},
    {"the box just fits on the right", {720, 300}, {744, 324}},
    {"near the right edge: on the left", {721, 300}, {417, 324}},
    {"near the bottom: above", {500, 700}, {524, 526}},
    {"in the bottom right corner: above and to the left", {1023, 767}, {719, 593}},
    {"in the top left corner", {0, 0}, {24, 24}},
};

TEST(ScreenPickGeometry, MagnifierPlace)
{
    const PickSize box {280, 150};
    const PickSize screen {1024, 768};
    for (const auto &c : kPlaces) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MagnifierPlace(c.pointer, box, screen, 24), c.expected);
    }
}

struct OffsetCase
{
    const char *name;
    int pointer;
    int box;
    int area;
    int expected;
};

// A box wider than either side of the pointer stays inside the area, as far
// from the pointer as it can.
const OffsetCase kOffsets[] = {
    {"fits on neither side, pointer on the left", 100, 300, 400, 100},
    {"fits on neither side, pointer on the right", 300, 300, 400, 0},
    {"bigger than the area", 50, 500, 400, 0},
};

TEST(ScreenPickGeometry, MagnifierOffsetOnASmallScreen)
{
    for (const auto &c : kOffsets) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MagnifierOffset(c.pointer, c.box, c.area, 24), c.expected);
    }
}

// Wherever the pointer is, the box is inside the screen and clear of the
// pointer.
TEST(ScreenPickGeometry, TheBoxNeverCoversThePointer)
{
    const PickSize box {280, 150};
    const PickSize screen {1024, 768};
    for (int x = 0; x < screen.width; x += 7) {
        for (int y = 0; y < screen.height; y += 5) {
            const PickPoint at = MagnifierPlace({x, y}, box, screen, 24);
            ASSERT_GE(at.x, 0);
            ASSERT_GE(at.y, 0);
            ASSERT_LE(at.x + box.width, screen.width);
            ASSERT_LE(at.y + box.height, screen.height);
            const bool coversX = x >= at.x && x < at.x + box.width;
            const bool coversY = y >= at.y && y < at.y + box.height;
            ASSERT_FALSE(coversX && coversY) << x << "," << y;
        }
    }
}

} // namespace
