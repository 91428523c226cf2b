// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ColourEditor;
class QWidget;

// Ends a run of channel steps, which merge into one undo step, when another
// control of the window is pressed, typed into or given the focus. Events
// that travel on from the control to the window around it do not count. It
// watches the window's controls only while a run is open.
class EditRunWatch : public QObject
{
    Q_OBJECT

public:
    EditRunWatch(QWidget *window, ColourEditor &state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_window;
    ColourEditor &m_state;
    bool m_watching = false;
};
