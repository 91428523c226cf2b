// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_paste.h"

#include "core/css_colour.h"
#include "ui/main/action_notice.h"
#include "ui/main/colour_state.h"
#include "ui/main/refused_paste.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

ColourPaste::ColourPaste(ColourState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{ }

void ColourPaste::paste(QWidget *at)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.contains(QLatin1String("<body"), Qt::CaseInsensitive)) {
        emit tagPasted(text);
        return;
    }
    takeColour(text, at ? at : QApplication::focusWidget());
}

void ColourPaste::takeColour(const QString &text, QWidget *at)
{
    const std::optional<COLORREF> colour = ParseCssColour(text.toStdString());
    if (!colour) {
        RefusedPaste::tell(at, text);
        return;
    }
    m_state.setCurrentColour(*colour, ColourState::tr("Paste a colour"));
    QWidget *window = at ? at->window() : qobject_cast<QWidget *>(parent());
    ActionNotice::tell(
        window, ActionNotice::pasted(m_state.currentColour(), m_state.currentElement()));
}
