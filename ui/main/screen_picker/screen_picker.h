// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One way of picking a colour from any pixel on the screen. start() begins
// the pick and returns at once; exactly one of the three signals follows.
// PortalScreenPicker asks the desktop portal, X11ScreenPicker shows a grab of
// the screens of an X11 desktop itself.

#include <QColor>
#include <QObject>

class ScreenPicker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void start() = 0;

signals:
    void picked(const QColor &colour);
    void cancelled();
    void failed();
};
