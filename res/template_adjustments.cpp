// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/template_adjustments.h"

#include "res/resource.h"

namespace {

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
    {"de", IDD_PICKER_DIALOG, IDC_BACKGROUND, nullptr, -4, 0, 4, 0},
    {"de", IDD_PICKER_DIALOG, IDC_TEXT, nullptr, -4, 0, 4, 0},
    {"de", IDD_PICKER_DIALOG, IDC_LINK, nullptr, -4, 0, 7, 0},
    {"de", IDD_PICKER_DIALOG, IDC_VLINK, nullptr, -4, 0, 14, 0},
    {"de", IDD_PICKER_DIALOG, IDC_ALINK, nullptr, -4, 0, 4, 0},
    {"de", IDD_PICKER_DIALOG, IDC_STATIC, "HTML Elements", 0, 0, 2, 0},
    {"de", IDD_PICKER_DIALOG, IDC_WEBSAFE, nullptr, -19, 0, 36, 0},
    {"de", IDD_IMPORT, IDC_PASTE, nullptr, -2, 0, 3, 0},
    {"de", IDD_IMPORT, IDC_BROWSE, nullptr, -2, 0, 3, 0},
    {"de", IDD_OPTIONS, 0, nullptr, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_STATIC, "Preview link style", 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_STATIC, "General options", 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_STATIC, "Preview", 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_STATIC, "Preview as seen with:", 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDC_VISION, nullptr, 0, 0, 8, 0},
    {"de", IDD_OPTIONS, IDOK, nullptr, 8, 0, 0, 0},
    {"de", IDD_OPTIONS, IDCANCEL, nullptr, 8, 0, 0, 0},

    // French
    {"fr", IDD_PICKER_DIALOG, IDC_STATIC, "Red", -6, 0, 7, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_RED_BAR, nullptr, 1, 0, 0, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_RED_VALUE, nullptr, 1, 0, 0, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_RED_HEX, nullptr, 1, 0, 0, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_IMPORT, nullptr, -3, 0, 4, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_CHOOSE_COLOUR, nullptr, -1, 0, 5, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_WEBSAFE, nullptr, -19, 0, 36, 0},
    {"fr", IDD_PICKER_DIALOG, IDC_STATIC, "Body Tag", 0, 0, 28, 0},
    {"fr", IDD_ABOUTBOX, IDC_STATIC, "E-mail:", -3, 0, 3, 0},

    // Spanish
    {"es", IDD_PICKER_DIALOG, IDC_BACKGROUND, nullptr, -4, 0, 4, 0},
    {"es", IDD_PICKER_DIALOG, IDC_TEXT, nullptr, -4, 0, 4, 0},
    {"es", IDD_PICKER_DIALOG, IDC_LINK, nullptr, -4, 0, 7, 0},
    {"es", IDD_PICKER_DIALOG, IDC_VLINK, nullptr, -4, 0, 14, 0},
    {"es", IDD_PICKER_DIALOG, IDC_ALINK, nullptr, -4, 0, 10, 0},
    {"es", IDD_PICKER_DIALOG, IDC_WEBSAFE, nullptr, -19, 0, 36, 0},
    {"es", IDD_PICKER_DIALOG, IDC_STATIC, "Body Tag", 0, 0, 28, 0},
    {"es", IDD_OPTIONS, 0, nullptr, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_STATIC, "Preview link style", 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_STATIC, "General options", 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_STATIC, "Preview", 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_STATIC, "Preview as seen with:", 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDC_VISION, nullptr, 0, 0, 8, 0},
    {"es", IDD_OPTIONS, IDOK, nullptr, 8, 0, 0, 0},
    {"es", IDD_OPTIONS, IDCANCEL, nullptr, 8, 0, 0, 0},
    {"es", IDD_ABOUTBOX, IDC_STATIC, "E-mail:", -3, 0, 3, 0},

    // Italian
    {"it", IDD_PICKER_DIALOG, IDC_STATIC, "Red", -6, 0, 6, 0},
    {"it", IDD_PICKER_DIALOG, IDC_LINK, nullptr, 0, 0, 3, 0},
    {"it", IDD_PICKER_DIALOG, IDC_STATIC, "HTML Elements", 0, 0, 2, 0},
    {"it", IDD_PICKER_DIALOG, IDC_WEBSAFE, nullptr, -19, 0, 36, 0},

    // Brazilian Portuguese: "Vermelho" moves the channels furthest.
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BACKGROUND, nullptr, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_TEXT, nullptr, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_LINK, nullptr, -4, 0, 7, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_VLINK, nullptr, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_ALINK, nullptr, -4, 0, 4, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_STATIC, "Red", -6, 0, 16, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_BAR, nullptr, 10, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_VALUE, nullptr, 10, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_RED_HEX, nullptr, 10, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_STATIC, "Green", 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_BAR, nullptr, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_VALUE, nullptr, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_GREEN_HEX, nullptr, 5, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_STATIC, "Blue", 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_BAR, nullptr, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_VALUE, nullptr, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_BLUE_HEX, nullptr, 7, 0, 0, 0},
    {"pt_BR", IDD_PICKER_DIALOG, IDC_WEBSAFE, nullptr, -19, 0, 36, 0},
};
// clang-format on

} // namespace

std::span<const TemplateAdjustment> templateAdjustments()
{
    return kAdjustments;
}

void setTemplateLanguage(const std::string &language)
{
    g_language = language;
}

const std::string &templateLanguage()
{
    return g_language;
}
