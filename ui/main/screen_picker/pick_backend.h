// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The back end of a pick: one way of picking a colour from any pixel on the
// screen, which ScreenPick (screen_pick.h) runs for the window. start() begins
// the pick and returns at once; exactly one of the three signals follows,
// failed() with the sentence to show. start() again while a pick runs is
// never ignored: each kind of picker says what it does then. After any of
// the signals the picker can start again.
// PortalScreenPicker asks the desktop portal, X11ScreenPicker shows a grab of
// the screens of an X11 desktop itself.

#include <QColor>
#include <QCoreApplication>
#include <QObject>
#include <QString>

class PickBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void start() = 0;

    // What failed() says when the desktop gave no colour; the catalogues
    // hold it under the context it has always had.
    static QString couldNotPick()
    {
        return QCoreApplication::translate(
            "ScreenPicker", "The colour could not be picked from the screen.");
    }

signals:
    void picked(const QColor &colour);
    void cancelled();
    void failed(const QString &message);
};
