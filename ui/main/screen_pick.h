// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ColourEditor;
class PickBackend;
class QWidget;

// "Pick from the screen" and Ctrl+Shift+P: one pick at a time, through the
// desktop portal or, where there is none, the X11 picker; the pixel becomes
// the current colour as one step, snapped in web-safe mode. A second start
// during a pick goes to the picker, which asks again or stays where it is.
class ScreenPick : public QObject
{
    Q_OBJECT

public:
    ScreenPick(ColourEditor &state, QWidget *window);

    void start();
    // The pick under way, if any.
    PickBackend *picker() const { return m_picker; }

private:
    void startPicker(PickBackend *picker);
    // The X11 picker where there is one, else a message: where the desktop
    // has no portal, or the portal turned the pick down.
    void startWithoutPortal();

    ColourEditor &m_state;
    QWidget *m_window;
    PickBackend *m_picker = nullptr;
};
