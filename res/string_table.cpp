// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/string_table.h"

#include "res/resource.h"

#include <array>
#include <utility>

namespace {

// UTF-8: string 15 holds a "¬".
constexpr std::array<std::pair<int, const char *>, 16> kStrings {{
    {IDS_TIP_BACKGROUND, "The <BODY> tag BGCOLOR attribute"},
    {IDS_TIP_TEXT, "The <BODY> tag TEXT attribute"},
    {IDS_TIP_LINK, "The <BODY> tag LINK attribute"},
    {IDS_TIP_VLINK, "The <BODY> tag VLINK attribute"},
    {IDS_TIP_ALINK, "The <BODY> tag ALINK attribute"},
    {IDS_TIP_COPY_VALUE, "Copy this single colour value to the clipboard"},
    {IDS_TIP_COPY_TAG, "Copy the entire <BODY> tag to the clipboard"},
    {IDS_TIP_CREATE_PAGE, "Create a blank HTML document containing this <BODY> tag"},
    {IDS_TIP_SAVE_COLOURS, "Keep your colour values between sessions"},
    {IDS_TIP_CHOOSE_COLOUR, "Choose a colour from a palette"},
    {IDS_TIP_FONT, "Choose a font for use in the preview panel"},
    {IDS_TIP_LINK_STYLE, "Choose the font style used for previewing links"},
    {IDS_TIP_IMPORT, "Import a <BODY> tag from the clipboard or an HTML file"},
    {IDS_TIP_WEBSAFE, "Only use colours guaranteed to work with 256-colour displays"},
    {IDS_TIP_LOWERCASE, "Speaks for itself, this one. :\u00AC)"},
    {AFX_IDS_APP_TITLE, "Swatchling"},
}};

} // namespace

QString loadString(int id)
{
    for (const auto &[number, text] : kStrings) {
        if (number == id)
            return QString::fromUtf8(text);
    }
    return {};
}
