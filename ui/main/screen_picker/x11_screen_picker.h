// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Picking on an X11 desktop without the portal: a window over all screens
// shows a grab of every screen, taken when the pick starts, with a magnified
// view of the pixels around the pointer and their hex value. A click of the
// left button picks the pixel under the pointer; Escape or the right button
// cancels.

#include "ui/main/screen_picker/screen_picker.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class X11PickerWindow;

class X11ScreenPicker : public ScreenPicker
{
    Q_OBJECT

public:
    // owner: the window that starts the pick. The picker window is its child,
    // so that a modal owner does not keep the input from it.
    explicit X11ScreenPicker(QWidget *owner = nullptr, QObject *parent = nullptr);
    ~X11ScreenPicker() override;

    // True on the X11 platform, where any window may grab the screens.
    static bool isAvailable();
    void start() override;
    // The full-screen window while a pick runs, for tests.
    QWidget *window() const;

private:
    QWidget *m_owner;
    QPointer<X11PickerWindow> m_window;
};

class X11PickerWindow : public QWidget
{
    Q_OBJECT

public:
    X11PickerWindow(QImage grab, const QPoint &origin, QWidget *owner);
    QColor colourAt(const QPoint &pos) const;

signals:
    void picked(const QColor &colour);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRect loupeRect() const;
    void finish();

    QImage m_grab; // every screen, in the window's coordinates
    QPoint m_pointer;
    bool m_done = false;
    bool m_grabbed = false;
};
