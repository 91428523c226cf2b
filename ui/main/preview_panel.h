// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"
#include "core/vision.h"
#include "ui/main/focusable_part.h"
#include "ui/main/preview_font.h"

#include <QCoreApplication>

#include <array>

class ColourEditor;

// The "Preview" panel: plain text and the three kinds of link on the
// background colour, in the colours of the tag or, while a colour-vision
// deficiency is simulated, as seen with it. Each line's tooltip gives its
// contrast figures. In the focused panel the arrow keys move between the
// lines, the line reached being marked with a dotted frame. A screen reader
// meets a grouping "Preview lines" with one child per line, named by its
// text and its figures in words and described by its tooltip. Unless turned
// off, each line also shows its verdict at its right end ("13.08:1 AAA"),
// small, in black or white, whichever stands out more from the background.
class PreviewPanel : public FocusablePart
{
    Q_OBJECT

public:
    // In the window's pixels; right and bottom edges lie outside. The first
    // two lines share the pixel row 391.
    static constexpr QRect kFrame {20, 372, 252 - 20, 447 - 372};
    static constexpr QRect kFill {21, 373, 252 - 21, 447 - 373};
    struct Line
    {
        ColourElement element;
        QRect rect;
        const char *text; // English; lineText() gives it translated
    };
    static constexpr std::array<Line, 4> kLines {{
        {ColourElement::TEXT, {25, 375, 245 - 25, 392 - 375},
            QT_TRANSLATE_NOOP("PreviewPanel", "This is some plain text")},
        {ColourElement::LINK, {24, 391, 244 - 24, 408 - 391},
            QT_TRANSLATE_NOOP("PreviewPanel", "This is an unvisited link")},
        {ColourElement::VLINK, {24, 408, 244 - 24, 425 - 408},
            QT_TRANSLATE_NOOP("PreviewPanel", "This is a visited link")},
        {ColourElement::ALINK, {24, 425, 244 - 24, 442 - 425},
            QT_TRANSLATE_NOOP("PreviewPanel", "This is an active link")},
    }};
    // The line of element; the whole panel for the background.
    static QRect lineRect(ColourElement element);
    static QString lineText(ColourElement element);

    PreviewPanel(const ColourEditor &state, QWidget *window);

    void setFonts(const FontRecord &text, const FontRecord &link);
    void setVision(Vision vision);
    Vision vision() const { return m_vision; }
    void setShowsContrast(bool shows);
    bool showsContrast() const { return m_showsContrast; }
    // The colour of an element as the preview shows it.
    COLORREF previewColour(ColourElement element) const;
    // A line's contrast figures, of the colours shown.
    QString lineTip(ColourElement element) const;
    // A line's accessible name: its text and the figures, worded for speech.
    QString lineName(ColourElement element) const;
    // A line's verdict, of the colours shown, against the background, for
    // normal text: "13.08:1 AAA", "5.32:1 AA", "4.49:1 fails".
    QString verdictText(ColourElement element) const;
    // Where it is drawn, in the window's pixels, and in which colour.
    QRect verdictRect(ColourElement element) const;
    QColor verdictInk() const;
    static QFont verdictFont(int dpi);
    // The line's text is clipped here, before the verdict, while one shows.
    QRect textRect(ColourElement element) const;

    // Repaints the line of element (the whole panel for the background, or
    // with whole) and tells screen readers of new descriptions.
    void showColours(ColourElement element, bool whole);

    // The line that the arrow keys have reached, as an index of kLines.
    int currentLine() const { return m_current; }
    QString tipAt(QPoint pos, QRect *area) const override;

protected:
    QString focusTip(QRect *area) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void lineReached();

    const ColourEditor &m_state;
    FontRecord m_text;
    FontRecord m_link;
    Vision m_vision = Vision::Normal;
    bool m_showsContrast = true;
    int m_current = 0;
    std::array<QString, kLines.size()> m_tipsShown;
    std::array<QString, kLines.size()> m_namesShown;
};
