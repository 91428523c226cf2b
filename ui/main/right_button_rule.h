// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Where a right-button release inside the main window opens the About box:
// over the window's surface, a label or a group box it does; over an edit
// box, a button or a scroll bar (or a part inside one, such as the viewport
// of a text box) it does not, and neither does one outside.
//
// Qt hands a release to the widget that got the press, wherever the pointer
// is then. Installed on every control of the window, this puts each such
// release where the pointer is: it opens the box or does nothing by that
// place, and the control does not see it. Context menus are windows of their
// own and are not touched. A release on the window itself goes to the
// window, which asks opensAbout().
class RightButtonRule : public QObject
{
    Q_OBJECT

public:
    explicit RightButtonRule(QWidget *window);

    // pos in the window's coordinates.
    bool opensAbout(QPoint pos) const;

signals:
    void aboutRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
