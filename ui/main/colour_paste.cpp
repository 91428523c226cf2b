// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_paste.h"

#include "core/css_colour.h"
#include "ui/common/clipboard_reader.h"
#include "ui/main/colour_state.h"
#include "ui/main/refused_paste.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

ColourPaste::ColourPaste(ColourState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{ }

void ColourPaste::paste(QWidget *at)
{
    const QPointer<QWidget> shownAt = at ? at : QApplication::focusWidget();
    const ClipboardReader::Reading reading = ClipboardReader::read();
    if (!reading.answered) {
        ClipboardReader::tellNoAnswer(shownAt);
        return;
    }
    const QString &text = reading.text;
    if (text.contains(QLatin1String("<body"), Qt::CaseInsensitive)) {
        emit tagPasted(text);
        return;
    }
    takeColour(text, shownAt);
}

void ColourPaste::takeColour(const QString &text, QWidget *at)
{
    const std::optional<COLORREF> colour = ParseCssColour(text.toStdString());
    if (!colour) {
        RefusedPaste::tell(at, text);
        return;
    }
    m_state.setCurrentColour(*colour, ColourState::tr("Paste a colour"));
}
