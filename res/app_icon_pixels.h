// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// The icon pictures up to kLargestWindowIcon (app_icon.h) as the PNG reader
// gives them, decoded at build time by swatchling_icon_pixels
// (icon_pixels_tool.cpp): the window icon is put together from these without
// decoding anything at start-up. The PNG files stay the pictures' source.
// The bytes are in the build machine's order, as QImage keeps them there.
struct IconPixels
{
    int size; // width and height in pixels
    int bytesPerLine;
    int format; // a QImage::Format
    const unsigned char *bits;
};

extern const IconPixels kIconPixels[];
extern const std::size_t kIconPixelsCount;
