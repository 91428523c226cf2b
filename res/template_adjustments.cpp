// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/template_adjustments.h"

#include "res/resource.h"

namespace {

// Holds the layout corrections for translated dialogs and the language they are to be picked for.
// The two are not joined here: templateAdjustments() hands out the rows of all languages,
// templateLanguage() tells which language is current, and the caller matches rows by language,
// template and control before adding the four numbers. The language has to be set before a
// template is adjusted for it. It starts empty, which equals no row's language and so leaves the
// English layout as it is.
std::string g_language;

// Main window, for each language that needs it:
// - the element buttons start further left, so that the longest fits, and
//   their group widens where the longest would still touch its frame;
// - the three channel columns move right where "Red" is longer, up to the
//   swatch, which starts at 208;
// - "Use only web-safe colours" starts under "Import a tag..." and takes
//   the width of both buttons;
// - "Body Tag" takes the width of the box below it.
// clang-format off
constexpr TemplateAdjustment kAdjustments[] = {
    // German
    {"de", IDD_PICKER_DIALOG, IDC_BACKGROUND, -4, 0, 4, 0},
    {"de", IDD_PICKER_DIALOG, IDC_TEXT, -4, 0, 4, 0},
    {"de", IDD_PICKER_DIALOG, IDC_LINK, -4, 0, 7, 0},
    {"de", IDD_PICKER_DIALOG, IDC_VLINK, -4, 0, 14, 0},
    {"de", IDD_PICKER_DIALOG, IDC_ALINK, -4, 0, 4, 0},
    {"de", IDD_PICKER_DIALOG, IDC_ELEMENTS_GROUP, 0, 0, 2, 0},
    {"de", IDD_PICKER_DIALOG, IDC_WEBSAFE, -19, 0, 36, 0},
    {"de", IDD_IMPORT, IDC_PASTE, -2, 0, 3, 0},
    {"de", IDD_IMPORT, IDC_BROWSE, -2, 0, 3, 0},
    {"de", IDD_OPTIONS, 0, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_LINK_STYLE_GROUP, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_GENERAL_GROUP, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_VISION_GROUP, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_VISION_CAPTION, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_VISION, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_SHOW_CONTRAST, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_PAGE_FORMAT_CAPTION, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_PAGE_FORMAT, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDOK, 8, 0, 0, 0},
    {"de", IDD_OPTIONS, IDCANCEL, 8, 0, 0, 0},

    // French
    {"fr", IDD_PICKER_DIALOG, IDC_RED_CAPTION, -6, 0, 7, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_RED_BAR, 1, 0, 0, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_RED_VALUE, 1, 0, 0, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_RED_HEX, 1, 0, 0, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_IMPORT, -3, 0, 4, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_CHOOSE_COLOUR, -1, 0, 5, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_WEBSAFE, -19, 0, 36, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_BODY_TAG_CAPTION, 0, 0, 28, 0},
    {"fr", IDD_ABOUTBOX, IDC_MAIL_CAPTION, -3, 0, 3, 0},

    // Spanish
    {"es", IDD_PICKER_DIALOG, IDC_BACKGROUND, -4, 0, 4, 0},
    {"es", IDD_PICKER_DIALOG, IDC_TEXT, -4, 0, 4, 0},
    {"es", IDD_PICKER_DIALOG, IDC_LINK, -4, 0, 7, 0},
    {"es", IDD_PICKER_DIALOG, IDC_VLINK, -4, 0, 14, 0},
    {"es", IDD_PICKER_DIALOG, IDC_ALINK, -4, 0, 10, 0},
    {"es", IDD_PICKER_DIALOG, IDC_WEBSAFE, -19, 0, 36, 0},
    {"es", IDD_PICKER_DIALOG, IDC_BODY_TAG_CAPTION, 0, 0, 28, 0},
    {"es", IDD_OPTIONS, 0, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_LINK_STYLE_GROUP, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_GENERAL_GROUP, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_VISION_GROUP, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_VISION_CAPTION, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_VISION, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_SHOW_CONTRAST, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_PAGE_FORMAT_CAPTION, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_PAGE_FORMAT, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDOK, 8, 0, 0, 0},
    {"es", IDD_OPTIONS, IDCANCEL, 8, 0, 0, 0},
    {"es", IDD_ABOUTBOX, IDC_MAIL_CAPTION, -3, 0, 3, 0},

    // Italian
    {"it", IDD_PICKER_DIALOG, IDC_RED_CAPTION, -6, 0, 6, 0},
    {"it", IDD_PICKER_DIALOG, IDC_LINK, 0, 0, 3, 0},
    {"it", IDD_PICKER_DIALOG, IDC_ELEMENTS_GROUP, 0, 0, 2, 0},
    {"it", IDD_PICKER_DIALOG, IDC_WEBSAFE, -19, 0, 36, 0},

    // Brazilian Portuguese: "Vermelho" moves the channels furthest.
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BACKGROUND, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_TEXT, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_LINK, -4, 0, 7, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_VLINK, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_ALINK, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_CAPTION, -6, 0, 16, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_BAR, 10, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_VALUE, 10, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_HEX, 10, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_CAPTION, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_BAR, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_VALUE, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_HEX, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_CAPTION, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_BAR, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_VALUE, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_HEX, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_WEBSAFE, -19, 0, 36, 0},
};
// clang-format on

} // namespace

// Gives the whole table, unfiltered. Offsets are differences, so x and w work together: German
// IDC_LINK with x -4 and w 7 starts 4 units further left and ends 3 further right. Neighbours have
// to follow the edge that moves: the Brazilian "Red" label, x -6 and w 16, ends 10 units further
// right, and the red bar, value and hex fields all move by 10.
std::span<const TemplateAdjustment> templateAdjustments()
{
    // The span takes its length from the array, so a new row needs no count changed. The array is
    // static and constant, so the span stays valid for the whole run.
    return kAdjustments;
}

// Only stores the name; nothing is laid out again here, so a dialog already built keeps its
// measures. The name has to be spelled as in the table, "pt_BR" and not "pt", for its rows to
// compare equal.
void setTemplateLanguage(const std::string &language)
{
    // The string is copied, so the caller's own may go away afterwards.
    g_language = language;
}

// Returns a reference to the stored string itself, not a snapshot: a reference kept across a later
// setTemplateLanguage() shows the new language. Copy it where the old value is still needed.
const std::string &templateLanguage()
{
    // Empty until the first setTemplateLanguage().
    return g_language;
}
