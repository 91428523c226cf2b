// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"

#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

class CPickerDlg;

// A stand-in over a part that the main window paints on its own surface: the
// swatch, the preview, or one of the preview's lines. It paints nothing and
// lets the mouse through to the window, so the window looks and answers the
// mouse as before; it gives the part a place in the focus chain and an object
// for screen readers (picker_accessible.cpp).
//
// The swatch and the preview are tab stops. A focused part shows a frame in
// the highlight colour round its outline and its tooltip, the same text as
// the mouse's; Ctrl+F1 shows the tooltip again. In the preview the arrow keys
// move between the lines, the line reached being marked with a dotted frame.
class PaintedPart : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Swatch, Preview, Line };

    // area is the painted rectangle in the parent's coordinates; the
    // stand-in covers it and a margin round it for the focus frame (a line:
    // exactly its rectangle). element is the line's element.
    PaintedPart(CPickerDlg *window, Kind kind, const QRect &area, QWidget *parent,
        ColourElement element = ColourElement::BGCOLOR);

    Kind kind() const { return m_kind; }
    ColourElement element() const { return m_element; }
    CPickerDlg *pickerWindow() const { return m_window; }

    // The preview's lines, in the order of the arrow keys, and the one they
    // have reached.
    void addLine(PaintedPart *line) { m_lines.append(line); }
    const QList<PaintedPart *> &lines() const { return m_lines; }
    PaintedPart *currentLine() const;

    // The tooltip: the swatch's, a line's, or for the preview its current
    // line's.
    QString tip() const;

    static constexpr int kFocusMargin = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showTip();
    void showTipSoon();
    void lineReached();

    CPickerDlg *m_window;
    Kind m_kind;
    ColourElement m_element;
    QList<PaintedPart *> m_lines;
    int m_current = 0;
    QTimer m_tipTimer;
};
