// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/pixel_snap.h"

#include "core/pixel_grid.h"

#include <QPainter>

PixelSnap::PixelSnap(const QPainter &painter)
    // The device transform holds the scale of high-DPI painting; the paint
    // device's own ratio is that of the widget even while it is rendered
    // into an image of another ratio.
    : m_ratio(painter.deviceTransform().m11())
{
    if (m_ratio <= 0)
        m_ratio = 1;
}

QRectF PixelSnap::snapped(const QRect &r) const
{
    const auto logical = [this](int edge) { return DeviceEdge(edge, m_ratio) / m_ratio; };
    const qreal left = logical(r.x());
    const qreal top = logical(r.y());
    return QRectF(left, top, logical(r.x() + r.width()) - left, logical(r.y() + r.height()) - top);
}

void PixelSnap::fill(QPainter &painter, const QRect &r, const QColor &colour) const
{
    if (r.isEmpty())
        return;
    // Aliased fills round each mapped edge to the nearest device pixel edge,
    // which the snapped edges already are.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(snapped(r), colour);
    painter.restore();
}

void PixelSnap::outline(QPainter &painter, const QRect &r, const QColor &colour) const
{
    if (r.width() < 1 || r.height() < 1)
        return;
    const int right = r.x() + r.width() - 1;
    const int bottom = r.y() + r.height() - 1;
    fill(painter, QRect(r.x(), r.y(), r.width(), 1), colour);
    fill(painter, QRect(r.x(), bottom, r.width(), 1), colour);
    fill(painter, QRect(r.x(), r.y(), 1, r.height()), colour);
    fill(painter, QRect(right, r.y(), 1, r.height()), colour);
}
