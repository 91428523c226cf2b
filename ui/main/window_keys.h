// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class ColourPaste;
class ColourEditor;
class ScreenPick;
class QWidget;

// The keys of the whole main window, taken before the focused control sees
// them: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+V pastes a colour
// and Ctrl+Shift+P picks one from the screen. The hex boxes' own undo gives
// way to the window's; their paste does not. Installed on the window and
// every control in it.
class WindowKeys : public QObject
{
    Q_OBJECT

public:
    // ownPaste: the controls that keep Ctrl+V to themselves.
    WindowKeys(QWidget *window, ColourEditor &state, ColourPaste &paste, ScreenPick &pick,
        const QList<QWidget *> &ownPaste);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ColourEditor &m_state;
    ColourPaste &m_paste;
    ScreenPick &m_pick;
    QList<QWidget *> m_ownPaste;
};
