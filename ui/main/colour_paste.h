// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class ColourEditor;
class QWidget;

// Ctrl+V and "Paste a colour": the clipboard's text as a CSS colour (every
// form of css_colour.h) becomes the current colour, as one step, snapped in
// web-safe mode; a <BODY> tag, a page's source or a style sheet ("body {
// background: #222 }") goes the way of a tag typed into the import dialog,
// within the length that dialog's tag box takes. Anything else
// is refused with the warning beep and a balloon at the control (by default
// the one with the focus).
class ColourPaste : public QObject
{
    Q_OBJECT

public:
    explicit ColourPaste(ColourEditor &state, QObject *parent = nullptr);

    void paste(QWidget *at = nullptr);
    // text as a colour: the current colour, or refused at at.
    void takeColour(const QString &text, QWidget *at);

signals:
    // The clipboard holds a tag, a page or a sheet: the window imports it
    // with its question.
    void tagPasted(const QString &text);

private:
    ColourEditor &m_state;
};
