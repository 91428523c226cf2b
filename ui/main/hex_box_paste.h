// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class ColourEditor;
class ColourPaste;
class QLineEdit;

// A whole colour pasted into a hex box (Ctrl+V, Shift+Insert or the box's
// menu): every form the window's Ctrl+V takes becomes the current colour,
// its three channels in one step (ColourPaste), snapped in web-safe mode. One
// or two hexadecimal digits are the box's own paste; a read-only box (web-safe
// mode) takes them as its text, which the window snaps. Other text is refused
// with the beep and a balloon. The box's menu offers the window's Undo and
// Redo, as Ctrl+Z in the box does: the box has no history of its own, since
// every change to it is a step of the colours. Installed on the three boxes.
class HexBoxPaste : public QObject
{
    Q_OBJECT

public:
    HexBoxPaste(ColourEditor &state, ColourPaste &paste, const QList<QLineEdit *> &boxes,
        QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One or two digits go into the box, anything else to ColourPaste.
    void paste(QLineEdit *box);
    void showMenu(QLineEdit *box, const QPoint &globalPos);

    ColourEditor &m_state;
    ColourPaste &m_paste;
    QList<QLineEdit *> m_boxes;
};
