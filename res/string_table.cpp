// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/string_table.h"

#include "res/resource.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

// UTF-8: string 15 holds a "¬". The texts are translated where they are
// loaded, in the context "StringTable"; the program's name is not.
constexpr std::array<std::pair<int, const char *>, 16> kStrings {{
    {IDS_TIP_BACKGROUND, QT_TRANSLATE_NOOP("StringTable", "The <BODY> tag BGCOLOR attribute")},
    {IDS_TIP_TEXT, QT_TRANSLATE_NOOP("StringTable", "The <BODY> tag TEXT attribute")},
    {IDS_TIP_LINK, QT_TRANSLATE_NOOP("StringTable", "The <BODY> tag LINK attribute")},
    {IDS_TIP_VLINK, QT_TRANSLATE_NOOP("StringTable", "The <BODY> tag VLINK attribute")},
    {IDS_TIP_ALINK, QT_TRANSLATE_NOOP("StringTable", "The <BODY> tag ALINK attribute")},
    {IDS_TIP_COPY_VALUE,
        QT_TRANSLATE_NOOP("StringTable", "Copy this single colour value to the clipboard")},
    {IDS_TIP_COPY_TAG,
        QT_TRANSLATE_NOOP("StringTable", "Copy the entire <BODY> tag to the clipboard")},
    {IDS_TIP_CREATE_PAGE,
        QT_TRANSLATE_NOOP(
            "StringTable", "Create a blank HTML document containing this <BODY> tag")},
    {IDS_TIP_SAVE_COLOURS,
        QT_TRANSLATE_NOOP("StringTable", "Keep your colour values between sessions")},
    {IDS_TIP_CHOOSE_COLOUR, QT_TRANSLATE_NOOP("StringTable", "Choose a colour from a palette")},
    {IDS_TIP_FONT, QT_TRANSLATE_NOOP("StringTable", "Choose a font for use in the preview panel")},
    {IDS_TIP_LINK_STYLE,
        QT_TRANSLATE_NOOP("StringTable", "Choose the font style used for previewing links")},
    {IDS_TIP_IMPORT,
        QT_TRANSLATE_NOOP("StringTable", "Import a <BODY> tag from the clipboard or an HTML file")},
    {IDS_TIP_WEBSAFE,
        QT_TRANSLATE_NOOP(
            "StringTable", "Only use colours guaranteed to work with 256-colour displays")},
    {IDS_TIP_LOWERCASE, QT_TRANSLATE_NOOP("StringTable", "Speaks for itself, this one. :\u00AC)")},
    {AFX_IDS_APP_TITLE, "Swatchling"},
}};

} // namespace

// Walks the sixteen rows from the top and returns the first whose number matches. The table keeps
// only the English source texts, and the translation is looked up anew on each call, so a string
// loaded before a translator is installed stays English while the next call gets the translated
// text.
QString loadString(int id)
{
    // Each pair is unpacked as its number and its untranslated UTF-8 text.
    for (const auto &[number, text] : kStrings) {
        if (number == id) {
            // The context given here has to be the one in the QT_TRANSLATE_NOOP marks, or the
            // lookup finds no translation and hands back the English source. The title row carries
            // no mark and skips the lookup.
            return id == AFX_IDS_APP_TITLE ? QString::fromUtf8(text)
                                           : QCoreApplication::translate("StringTable", text);
        }
    }
    // A null QString, for which isEmpty() is true, so an unknown number is no error to the caller.
    return {};
}
