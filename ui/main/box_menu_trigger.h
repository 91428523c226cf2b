// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Opens the context menu of an edit box of the main window, one that offers
// more than the box's own: by the right button over the text (for a text box
// the event arrives at its viewport, mouseArea; for a one-line box at the
// box) and by the keyboard at the box itself: the Menu key, which the
// platform turns into a context-menu event for the focused control, and
// Shift+F10, which Qt leaves to the application on the X11 and Wayland
// desktops. Installed on the box and its mouse area.
class BoxMenuTrigger : public QObject
{
    Q_OBJECT

public:
    BoxMenuTrigger(QWidget *box, QWidget *mouseArea);

protected:
    // Builds the menu and pops it up at globalPos.
    virtual void showMenu(const QPoint &globalPos) = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_box;
    QWidget *m_mouseArea;
};
