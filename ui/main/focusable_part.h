// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

class QHelpEvent;

// A part of the main window that paints itself on the window's surface, the
// swatch or the preview: a widget over its painted rectangle and a margin
// round it, in which a focused part shows a frame in the highlight colour.
// It paints in the window's coordinates (the rectangles stay those of the
// window, snapped to the same device pixels at every scale) and lets the
// mouse through to the window, whose double-click and right-button rules
// look at the place, not at the part.
//
// Only Tab reaches it. Focused, it shows its tooltip, the mouse's text;
// Ctrl+F1 shows it again.
class FocusablePart : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFocusMargin = 3;

    // area: the painted rectangle in the window's coordinates.
    FocusablePart(const QRect &area, QWidget *window);

    // The tooltip for the mouse at pos (the window's coordinates) and the
    // rectangle it belongs to; an empty text when there is none there.
    virtual QString tipAt(QPoint pos, QRect *area) const = 0;
    // Shows tipAt() for a tooltip event that reached the window.
    bool showToolTip(const QHelpEvent *event);

    // Repaints r, given in the window's coordinates.
    void updateWindowRect(const QRect &r);

protected:
    // The text and rectangle (the window's coordinates) of the tooltip that
    // the focus shows.
    virtual QString focusTip(QRect *area) const = 0;
    // Ready for painting in the window's coordinates.
    void translateToWindow(class QPainter &painter) const;
    void paintFocusFrame(QPainter &painter) const;

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showTipSoon();

private:
    void showFocusTip();

    QTimer m_tipTimer;
};
