// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pixel_grid.h"

#include <cmath>

// Scales, then rounds by floor, so negative halves rise too: -2.5 becomes -2.
int DeviceEdge(int edge, double ratio)
{
    return static_cast<int>(std::floor(edge * ratio + 0.5));
}
