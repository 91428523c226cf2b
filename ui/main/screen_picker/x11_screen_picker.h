// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Picking on an X11 desktop without the portal: a window over each screen
// shows a grab of that screen at its own device resolution, taken when the
// pick starts, and the one with the pointer a magnified view of the device
// pixels around it and their hex value. A click of the left button, Enter
// or Space picks the device pixel under the pointer; the arrow keys move the
// pointer by one device pixel (with Shift by ten); Escape or the right
// button cancels. While another program holds the keyboard, the hint says
// that only the mouse picks, until the keyboard comes free.

#include "ui/main/screen_picker/pick_backend.h"

#include <QList>
#include <QPointer>

class QWidget;
class X11PickerWindow;

class X11ScreenPicker : public PickBackend
{
    Q_OBJECT

public:
    // owner: the window that starts the pick. The picker windows are its
    // children, so that a modal owner does not keep the input from them.
    explicit X11ScreenPicker(QWidget *owner = nullptr, QObject *parent = nullptr);
    ~X11ScreenPicker() override;

    // True on the X11 platform, where any window may grab the screens.
    static bool isAvailable();
    // While a pick runs a second start() only raises its windows.
    void start() override;
    // The window that has the keyboard while a pick runs, for tests.
    QWidget *window() const;
    // A window for each screen while a pick runs.
    QList<X11PickerWindow *> windows() const;

private:
    void followPointer(X11PickerWindow *window);
    void takeKey(int key, Qt::KeyboardModifiers modifiers);
    void pick(X11PickerWindow *window, const QPoint &devicePixel);
    void cancel();
    void finish();

    QWidget *m_owner;
    QList<QPointer<X11PickerWindow>> m_windows;
    QPointer<X11PickerWindow> m_keyboard;
    QPointer<X11PickerWindow> m_active; // the one with the pointer
};
