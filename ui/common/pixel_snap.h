// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills and outlines of whole logical pixels that stay whole at fractional
// scales. A painter at 125 % or 150 % rounds every edge on its own, so a
// one-pixel outline drawn beside a fill may vanish under it or leave a gap.
// Here every edge goes first to its device pixel edge (core/pixel_grid.h),
// so an outline is always at least one device pixel wide and the fill inside
// it meets it exactly. At a ratio of 1 the pixels are the plain ones.

#include <QRect>
#include <QRectF>

class QColor;
class QPainter;

class PixelSnap
{
public:
    // The ratio of device to logical pixels that painter paints with: the
    // widget's scale, or the device pixel ratio of an image rendered into.
    explicit PixelSnap(const QPainter &painter);
    explicit PixelSnap(qreal ratio)
        : m_ratio(ratio)
    { }

    qreal ratio() const { return m_ratio; }

    // r in logical coordinates with its edges on device pixel edges. Right
    // and bottom are taken outside r: x() + width() and y() + height().
    QRectF snapped(const QRect &r) const;

    // Fills the pixels of r.
    void fill(QPainter &painter, const QRect &r, const QColor &colour) const;
    // Draws the outermost logical pixels of r, on all four sides.
    void outline(QPainter &painter, const QRect &r, const QColor &colour) const;

private:
    qreal m_ratio = 1;
};
