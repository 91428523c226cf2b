// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_paste.h"

#include "core/css/page_style.h"
#include "core/css_colour.h"
#include "model/colour_editor.h"
#include "ui/common/clipboard_reader.h"
#include "ui/dialogs/tag_edit.h"
#include "ui/main/action_notice.h"
#include "ui/main/refused_paste.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// A tag, a page's source or a style sheet, as opposed to one colour.
bool holdsColoursOfAPage(const QString &text)
{
    for (const char *mark : {"<body", "<style", "<link", "<html", "<!doctype"}) {
        if (text.contains(QLatin1String(mark), Qt::CaseInsensitive))
            return true;
    }
    return LooksLikeStyleSheet(text.toStdString());
}

} // namespace

ColourPaste::ColourPaste(ColourEditor &state, QObject *parent)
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
    if (holdsColoursOfAPage(text)) {
        // No longer than a tag the import dialog takes, with the same
        // balloon: more is a whole site pasted, which no import reads.
        if (text.size() > qsizetype(TagEdit::kMaxLength)) {
            RefusedPaste::refuse(shownAt, TagEdit::refusalText(text.size()));
            return;
        }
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
    m_state.setCurrentColour(*colour, QCoreApplication::translate("ColourState", "Paste a colour"));
    QWidget *window = at ? at->window() : qobject_cast<QWidget *>(parent());
    ActionNotice::tell(
        window, ActionNotice::pasted(m_state.currentColour(), m_state.currentElement()));
}
