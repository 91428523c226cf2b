// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One screen of the X11 picker: a window over the screen that shows the
// grab of it taken when the pick started, pixel for pixel at the screen's
// own scale, and, while the pointer is on this screen, a magnifier beside
// the pointer with the device pixels around it, the value of the one under
// it and how to pick. X11ScreenPicker makes one for each screen and tells
// them where the pointer is.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <optional>

class QScreen;
class SpokenNotice;

class X11PickerWindow : public QWidget
{
    Q_OBJECT

public:
    // grab: the screen in device pixels, its device pixel ratio the screen's.
    X11PickerWindow(QScreen *screen, QImage grab, QWidget *owner);

    QScreen *pickedScreen() const;
    QSize deviceSize() const;
    // The device pixel under a position in the window's logical coordinates.
    QPoint devicePixelAt(const QPointF &logical) const;
    // Invalid outside the grab.
    QColor colourAt(const QPoint &devicePixel) const;

    // The device pixel under the pointer while the pointer is on this
    // screen.
    std::optional<QPoint> pointer() const;
    void setPointer(std::optional<QPoint> devicePixel);
    // Moves the pointer by device pixels, the real one with it; it stays on
    // the screen.
    void movePointer(int dx, int dy);
    // The device pixel under the real pointer, if it is on this screen.
    std::optional<QPoint> queryPointer();

    // Asks for the keyboard; the server gives it once the window shows and
    // no other program holds it. While one does, the window asks again now
    // and then, and the hint says that only the mouse picks.
    void takeKeyboard();
    // Whether another program keeps the keyboard from the pick: from this
    // window, or from the one of another screen that asks for it.
    bool keyboardBusy() const;
    void setKeyboardBusy(bool busy);
    // The magnifier with its text, in the window's coordinates; empty while
    // the pointer is elsewhere.
    QRect magnifierRect() const;
    // The magnified square of the device pixel `offset` away from the one
    // under the pointer.
    QRect magnifiedCell(const QPoint &offset) const;

    // How to pick, as the magnifier says it.
    QString hint() const;
    // The least time between two spoken values under a moving pointer.
    static constexpr int kSpeechPauseMs = 150;

signals:
    void pointerEntered(X11PickerWindow *window);
    void clicked(const QPoint &devicePixel);
    void cancelRequested();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyboardBusyChanged(bool busy);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QSize magnifierSize() const;
    QRect zoomedRect() const;
    QString valueText() const;
    void announce();
    void askForKeyboard();
    void speak();

    QScreen *m_screen;
    QImage m_grab;
    std::optional<QPoint> m_pointer;
    bool m_wantsKeyboard = false;
    bool m_keyboardAsked = false;
    bool m_qtGrabbed = false;
    bool m_keyboardBusy = false;
    QTimer m_keyboardRetry;
    SpokenNotice *m_notice = nullptr;
    QTimer m_speechPause;
    QString m_spoken;
};
