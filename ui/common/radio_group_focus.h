// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;

// Makes a group of radio buttons one stop for Tab, as a keyboard user
// expects of a group: Tab and Shift+Tab land on the checked button, and the
// arrow keys move to the next or previous button of the group and click it,
// so the window refreshes as for a mouse click. The buttons stand together in
// the focus chain at the place of the first one, and the arrows go round at
// the ends. A button the mouse has focused without checking it gives the
// stop back to the checked one once the focus leaves the group.
class RadioGroupFocus : public QObject
{
    Q_OBJECT

public:
    // buttons in the order of the arrow keys; the group belongs to parent.
    RadioGroupFocus(const QList<QAbstractButton *> &buttons, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncTabStop();
    void step(QAbstractButton *from, int direction);

    QList<QPointer<QAbstractButton>> m_buttons;
};
