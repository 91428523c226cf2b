// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of picking from a grab of the screen: which device pixel a
// pointer position stands on, and where the magnifier goes beside the
// pointer.

struct PickPoint
{
    int x;
    int y;
    bool operator==(const PickPoint &) const = default;
};

struct PickSize
{
    int width;
    int height;
};

// The device pixel under the logical position `logical` on a screen of
// `deviceSize` device pixels at `ratio` device pixels to each logical one.
// The window system reports device pixel n as n / ratio, which a product
// can bring back a hair below n; the tolerance keeps it at n. A position
// past the last pixel (the screen's logical size is rounded up from a
// fraction) stands on the last pixel.
int DevicePixelAt(double logical, double ratio, int deviceSize);
PickPoint DevicePixelAt(double logicalX, double logicalY, double ratio, PickSize deviceSize);

// One axis of the magnifier's place: `gap` after the pointer, or `gap`
// before it where the box would leave the area, and inside the area where it
// fits on neither side.
int MagnifierOffset(int pointer, int box, int area, int gap);
// The magnifier's top left corner for the pointer at `pointer`, all in the
// same units: below and to the right of the pointer, on the other side near
// the right and the bottom edges, so that it never covers the pixel picked.
PickPoint MagnifierPlace(PickPoint pointer, PickSize box, PickSize area, int gap);
