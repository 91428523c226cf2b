// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks of the swatch's and the preview's outline in an image of the main
// window painted at any device pixel ratio.

#include "core/pixel_grid.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cmath>

namespace FramePixels {

// The device pixels [x0, x1) x [y0, y1) all have the colour; otherwise the
// first one that has not is described in where.
inline bool allDevicePixels(const QImage &image, int x0, int y0, int x1, int y1,
    const QColor &colour, const char *what, QString &where)
{
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!image.valid(x, y) || image.pixelColor(x, y) != colour) {
                where = QStringLiteral("%1: device pixel (%2, %3) is %4, not %5")
                            .arg(QLatin1String(what))
                            .arg(x)
                            .arg(y)
                            .arg(image.valid(x, y) ? image.pixelColor(x, y).name()
                                                   : QStringLiteral("outside"),
                                colour.name());
                return false;
            }
        }
    }
    return true;
}

// The outline of frame (logical pixels, right and bottom outside): every
// device pixel of its four sides has the outline colour, each side is one
// logical pixel wide and at least one device pixel; the device pixels just
// inside each side have the fill colour, so that fill and outline meet
// without a gap; and the ones just outside have the window colour. Only the
// outermost ring of the fill is looked at, where no preview text reaches.
inline bool framedFill(const QImage &image, const QRect &frame, qreal ratio, const QColor &outline,
    const QColor &fill, const QColor &window, QString &where)
{
    const auto at = [ratio](int edge) { return DeviceEdge(edge, ratio); };
    const int l = frame.x(), t = frame.y();
    const int r = frame.x() + frame.width(), b = frame.y() + frame.height();
    const int L = at(l), L1 = at(l + 1), R1 = at(r - 1), R = at(r);
    const int T = at(t), T1 = at(t + 1), B1 = at(b - 1), B = at(b);

    const int widest = static_cast<int>(std::ceil(ratio));
    for (const int width : {L1 - L, R - R1, T1 - T, B - B1}) {
        if (width < 1 || width > widest) {
            where = QStringLiteral("a side is %1 device pixels wide at ratio %2")
                        .arg(width)
                        .arg(ratio);
            return false;
        }
    }
    return allDevicePixels(image, L, T, R, T1, outline, "top side", where)
        && allDevicePixels(image, L, B1, R, B, outline, "bottom side", where)
        && allDevicePixels(image, L, T, L1, B, outline, "left side", where)
        && allDevicePixels(image, R1, T, R, B, outline, "right side", where)
        && allDevicePixels(image, L1, T1, R1, T1 + 1, fill, "fill below the top", where)
        && allDevicePixels(image, L1, B1 - 1, R1, B1, fill, "fill above the bottom", where)
        && allDevicePixels(image, L1, T1, L1 + 1, B1, fill, "fill right of the left side", where)
        && allDevicePixels(image, R1 - 1, T1, R1, B1, fill, "fill left of the right side", where)
        && allDevicePixels(image, L, T - 1, R, T, window, "window above", where)
        && allDevicePixels(image, L, B, R, B + 1, window, "window below", where)
        && allDevicePixels(image, L - 1, T, L, B, window, "window on the left", where)
        && allDevicePixels(image, R, T, R + 1, B, window, "window on the right", where);
}

} // namespace FramePixels
