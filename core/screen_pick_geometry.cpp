// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/screen_pick_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-6;

} // namespace

int DevicePixelAt(double logical, double ratio, int deviceSize)
{
    if (deviceSize <= 0)
        return 0;
    const double device = std::floor(logical * ratio + kTolerance);
    if (!(device >= 0)) // also a NaN
        return 0;
    if (device >= deviceSize)
        return deviceSize - 1;
    return static_cast<int>(device);
}

PickPoint DevicePixelAt(double logicalX, double logicalY, double ratio, PickSize deviceSize)
{
    return {DevicePixelAt(logicalX, ratio, deviceSize.width),
        DevicePixelAt(logicalY, ratio, deviceSize.height)};
}

int MagnifierOffset(int pointer, int box, int area, int gap)
{
    const int after = pointer + gap;
    if (after + box <= area)
        return after;
    const int before = pointer - gap - box;
    if (before >= 0)
        return before;
    // Too big for either side: as far from the pointer as the area allows,
    // which the other axis then keeps clear of it.
    const int last = std::max(0, area - box);
    return pointer < area / 2 ? last : 0;
}

PickPoint MagnifierPlace(PickPoint pointer, PickSize box, PickSize area, int gap)
{
    return {MagnifierOffset(pointer.x, box.width, area.width, gap),
        MagnifierOffset(pointer.y, box.height, area.height, gap)};
}
