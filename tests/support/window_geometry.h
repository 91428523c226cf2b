// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

// A control's box in its window's coordinates, whether it stands on the
// window or in a group box.
inline QRect windowGeometry(const QWidget &w)
{
    return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size());
}
