// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/action_notice.h"

#include "core/css_colour.h"
#include "ui/common/spoken_notice.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>

namespace {

// Builds the sentences announced after a colour edit and passes them to SpokenNotice. picked() and
// pasted() differ only in the table they give withColour(), which looks up the element's sentence,
// translates it and then fills in the colour; undone() and redone() wrap the step's text instead.
// The tables keep untranslated text, so the language is the one in force at the call.
constexpr const char *kContext = "ActionNotice";

// Indexed by ColourElement.
constexpr std::array<const char *, kColourElementCount> kPicked {
    QT_TRANSLATE_NOOP("ActionNotice", "Picked %1 for the background"),
    QT_TRANSLATE_NOOP("ActionNotice", "Picked %1 for the text"),
    QT_TRANSLATE_NOOP("ActionNotice", "Picked %1 for the link"),
    QT_TRANSLATE_NOOP("ActionNotice", "Picked %1 for the visited link"),
    QT_TRANSLATE_NOOP("ActionNotice", "Picked %1 for the active link"),
};
// Same order as kPicked: the enum value is the index, so a new or moved element needs both tables
// changed.
constexpr std::array<const char *, kColourElementCount> kPasted {
    QT_TRANSLATE_NOOP("ActionNotice", "Pasted %1 for the background"),
    QT_TRANSLATE_NOOP("ActionNotice", "Pasted %1 for the text"),
    QT_TRANSLATE_NOOP("ActionNotice", "Pasted %1 for the link"),
    QT_TRANSLATE_NOOP("ActionNotice", "Pasted %1 for the visited link"),
    QT_TRANSLATE_NOOP("ActionNotice", "Pasted %1 for the active link"),
};

// The index is unchecked, so element must be below kColourElementCount.
QString withColour(const std::array<const char *, kColourElementCount> &texts, COLORREF colour,
    ColourElement element)
{
    // kContext must equal the context in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation.
    return QCoreApplication::translate(kContext, texts[static_cast<std::size_t>(element)])
        .arg(QString::fromStdString(FormatCssHex(colour)));
}

} // namespace

QString ActionNotice::picked(COLORREF colour, ColourElement element)
{
    return withColour(kPicked, colour, element);
}

QString ActionNotice::pasted(COLORREF colour, ColourElement element)
{
    return withColour(kPasted, colour, element);
}

QString ActionNotice::undone(const QString &step)
{
    //: Said to a screen reader's user after Undo: "Undone: Paste a colour"
    return QCoreApplication::translate(kContext, "Undone: %1").arg(step);
}

QString ActionNotice::redone(const QString &step)
{
    //: Said to a screen reader's user after Redo: "Redone: Paste a colour"
    return QCoreApplication::translate(kContext, "Redone: %1").arg(step);
}

void ActionNotice::tell(QWidget *window, const QString &text)
{
    SpokenNotice::sayIn(window, text);
}
