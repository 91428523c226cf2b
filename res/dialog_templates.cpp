// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/dialog_templates.h"

#include "res/resource.h"

#include <QtGlobal>

#include <array>
#include <cstdlib>

namespace {

using K = ControlKind;
namespace S = ControlStyle;

// Shared by the three two-digit fields for red, green and blue, so that a change here reaches all
// of them. MultiLine is left out on purpose of the style's meaning: without it an Edit is a single
// line, and AutoHScroll goes with that. The flags are separate bits, so | joins them without loss:
// 32 + 1 + 4 + 128 + 512 = 677.
constexpr unsigned kHexBox = S::Border | S::TabStop | S::AlignRight | S::UpperCase | S::AutoHScroll;

// One control a line, so that the tables read as tables.
// clang-format off
constexpr ControlTemplate kPickerControls[] = {
    {IDOK, K::DefPushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Exit"), S::TabStop, 183, 266, 50, 14},
    {IDC_ELEMENTS_GROUP, K::GroupBox, QT_TRANSLATE_NOOP("CPickerDlg", "HTML Elements"), S::None, 7, 7, 71, 111},
    {IDC_BACKGROUND, K::AutoRadioButton, QT_TRANSLATE_NOOP("CPickerDlg", "Background"), S::None, 13, 24, 55, 10},
    {IDC_TEXT, K::AutoRadioButton, QT_TRANSLATE_NOOP("CPickerDlg", "Text"), S::None, 13, 42, 30, 10},
    {IDC_LINK, K::AutoRadioButton, QT_TRANSLATE_NOOP("CPickerDlg", "Unvisited Link"), S::None, 13, 60, 61, 10},
    {IDC_VLINK, K::AutoRadioButton, QT_TRANSLATE_NOOP("CPickerDlg", "Visited Link"), S::None, 13, 78, 52, 10},
    {IDC_ALINK, K::AutoRadioButton, QT_TRANSLATE_NOOP("CPickerDlg", "Active Link"), S::None, 13, 96, 51, 10},
    {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("CPickerDlg", "Colour Values"), S::None, 85, 7, 148, 111},
    {IDC_RED_CAPTION, K::Static, QT_TRANSLATE_NOOP("CPickerDlg", "Red"), S::AlignRight | S::Group, 93, 20, 14, 8},
    {IDC_RED_BAR, K::VScrollBar, nullptr, S::TabStop, 109, 20, 10, 43},
    {IDC_RED_VALUE, K::Static, "R00", S::AlignRight | S::Group, 93, 55, 14, 8},
    {IDC_GREEN_CAPTION, K::Static, QT_TRANSLATE_NOOP("CPickerDlg", "Green"), S::AlignRight | S::Group, 127, 20, 20, 8},
    {IDC_GREEN_BAR, K::VScrollBar, nullptr, S::TabStop, 149, 20, 10, 43},
    {IDC_GREEN_VALUE, K::Static, "G00", S::AlignRight | S::Group, 133, 55, 14, 8},
    {IDC_BLUE_CAPTION, K::Static, QT_TRANSLATE_NOOP("CPickerDlg", "Blue"), S::AlignRight | S::Group, 172, 20, 15, 8},
    {IDC_BLUE_BAR, K::VScrollBar, nullptr, S::TabStop, 189, 20, 10, 43},
    {IDC_BLUE_VALUE, K::Static, "B00", S::AlignRight | S::Group, 173, 55, 14, 8},
    {IDC_RED_HEX, K::Edit, nullptr, kHexBox, 101, 66, 18, 14},
    {IDC_GREEN_HEX, K::Edit, nullptr, kHexBox, 141, 66, 18, 14},
    {IDC_BLUE_HEX, K::Edit, nullptr, kHexBox, 181, 66, 18, 14},
    {IDC_IMPORT, K::PushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Import a tag..."), S::TabStop, 91, 85, 65, 14},
    {IDC_CHOOSE_COLOUR, K::PushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Choose a colour..."), S::TabStop, 161, 85, 65, 14},
    {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("CPickerDlg", "HTML Text"), S::None, 7, 123, 226, 91},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("CPickerDlg", "Current Colour Value"), S::Group, 13, 135, 66, 8},
    {IDC_COLOUR_VALUE, K::Edit, nullptr, S::Border | S::TabStop | S::ReadOnly | S::AutoHScroll, 13, 145, 152, 14},
    {IDC_COPY_VALUE, K::PushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Copy"), S::TabStop, 170, 145, 56, 14},
    {IDC_BODY_TAG_CAPTION, K::Static, QT_TRANSLATE_NOOP("CPickerDlg", "Body Tag"), S::Group, 13, 166, 32, 8},
    {IDC_BODY_TAG, K::Edit, nullptr, S::Border | S::TabStop | S::ReadOnly | S::MultiLine | S::AutoVScroll, 13, 176, 152, 31},
    {IDC_COPY_TAG, K::PushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Copy"), S::TabStop, 170, 176, 56, 14},
    {IDC_CREATE_PAGE, K::PushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Create Page..."), S::TabStop, 170, 193, 56, 14},
    {IDC_PREVIEW_GROUP, K::GroupBox, QT_TRANSLATE_NOOP("CPickerDlg", "Preview"), S::None, 7, 219, 167, 62},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("CPickerDlg", "(Right-click for\ninformation)"), S::AlignRight | S::Group, 186, 223, 47, 16},
    {IDC_OPTIONS, K::PushButton, QT_TRANSLATE_NOOP("CPickerDlg", "Options..."), S::TabStop, 183, 245, 50, 14},
    {IDC_WEBSAFE, K::AutoCheckBox, QT_TRANSLATE_NOOP("CPickerDlg", "Use only web-safe colours"), S::TabStop, 110, 103, 99, 10},
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the plain string in the
// row; its context is gone at run time. The context in each row must therefore equal the one that
// kTemplates gives for the dialog, here "CAboutDlg", or the translation is not found. "E-mail:"
// has a number of its own because French and Spanish adjust it: x 8 - 3 = 5 and width 22 + 3 = 25
// keep its right edge at 30, clear of the address at 36. "Web:" shares IDC_STATIC and cannot be
// singled out that way.
constexpr ControlTemplate kAboutControls[] = {
    {IDOK, K::DefPushButton, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), S::TabStop, 63, 98, 50, 14},
    {IDC_ICON_LINK, K::Icon, nullptr, S::None, 7, 7, 20, 20},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("CAboutDlg", "Swatchling version 1.3b"), S::Group, 36, 7, 134, 17},
    {IDC_STATIC, K::Static, "", S::Group, 36, 35, 134, 18},
    {IDC_WEB_LINK, K::Static, nullptr, S::Group, 36, 62, 134, 8},
    {IDC_MAIL_LINK, K::Static, nullptr, S::Group, 36, 73, 66, 8},
    {IDC_STATIC, K::Static, QT_TRANSLATE_NOOP("CAboutDlg", "Web:"), S::Group, 12, 62, 18, 8},
    {IDC_MAIL_CAPTION, K::Static, QT_TRANSLATE_NOOP("CAboutDlg", "E-mail:"), S::Group, 8, 73, 22, 8},
};

// The coordinates alone place a control, while the row order sets the tab order: "Courier New"
// comes after "Save colours on exit" here, yet 15, 48 puts it in the font frame. The font names
// are unmarked, so they read the same in every language. German and Spanish widen this dialog by 8
// units, from 182 to 190, and move both buttons by 8, so Cancel ends at 125 + 8 + 50 = 183 and
// keeps the margin of 7. A new control that reaches the right edge needs matching rows in
// template_adjustments.cpp.
constexpr ControlTemplate kOptionsControls[] = {
    {IDOK, K::DefPushButton, QT_TRANSLATE_NOOP("COptionsDlg", "OK"), S::TabStop, 70, 202, 50, 14},
    {IDCANCEL, K::PushButton, QT_TRANSLATE_NOOP("COptionsDlg", "Cancel"), S::TabStop, 125, 202, 50, 14},
    {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("COptionsDlg", "Preview font"), S::None, 7, 7, 88, 60},
    {IDC_FONT_ARIAL, K::AutoRadioButton, "Arial", S::None, 15, 20, 29, 10},
    {IDC_FONT_TIMES, K::AutoRadioButton, "Times New Roman", S::None, 15, 34, 76, 10},
    {IDC_LINK_STYLE_GROUP, K::GroupBox, QT_TRANSLATE_NOOP("COptionsDlg", "Preview link style"), S::None, 102, 7, 73, 60},
    {IDC_UNDERLINE, K::AutoCheckBox, QT_TRANSLATE_NOOP("COptionsDlg", "Underline"), S::TabStop, 111, 20, 46, 10},
    {IDC_BOLD, K::AutoCheckBox, QT_TRANSLATE_NOOP("COptionsDlg", "Bold"), S::TabStop, 111, 34, 30, 10},
    {IDC_ITALIC, K::AutoCheckBox, QT_TRANSLATE_NOOP("COptionsDlg", "Italic"), S::TabStop, 111, 48, 31, 10},
    {IDC_GENERAL_GROUP, K::GroupBox, QT_TRANSLATE_NOOP("COptionsDlg", "General options"), S::None, 7, 70, 168, 70},
    {IDC_SAVE_COLOURS, K::AutoCheckBox, QT_TRANSLATE_NOOP("COptionsDlg", "Save colours on exit"), S::TabStop, 15, 83, 80, 10},
    {IDC_FONT_COURIER, K::AutoRadioButton, "Courier New", S::None, 15, 48, 55, 10},
    {IDC_LOWERCASE_TAGS, K::AutoCheckBox, QT_TRANSLATE_NOOP("COptionsDlg", "Show and export tags in lowercase"), S::TabStop, 15, 98, 126, 10},
    {IDC_PAGE_FORMAT_CAPTION, K::Static, QT_TRANSLATE_NOOP("COptionsDlg", "New pages:"), S::Group, 15, 112, 152, 8},
    {IDC_PAGE_FORMAT, K::DropDownList, nullptr, S::TabStop, 15, 122, 152, 14},
    {IDC_VISION_GROUP, K::GroupBox, QT_TRANSLATE_NOOP("COptionsDlg", "Preview"), S::None, 7, 143, 168, 54},
    {IDC_VISION_CAPTION, K::Static, QT_TRANSLATE_NOOP("COptionsDlg", "Preview as seen with:"), S::Group, 15, 155, 152, 8},
    {IDC_VISION, K::DropDownList, nullptr, S::TabStop, 15, 165, 152, 14},
    {IDC_SHOW_CONTRAST, K::AutoCheckBox, QT_TRANSLATE_NOOP("COptionsDlg", "Show contrast in the preview"), S::TabStop, 15, 183, 152, 10},
};

// Each radio button is followed by the box and the button that belong to its choice, so that
// tabbing goes through one method before the next. The tag box takes several lines and scrolls
// down; the file name is one line and scrolls sideways. The boxes end at 25 + 141 = 166 and the
// buttons beside them start at 170. German uses part of that gap: Paste and Browse start at 168
// and are 53 wide, which leaves 2 units free, so widening a box here can make them overlap.
constexpr ControlTemplate kImportControls[] = {
    {IDOK, K::DefPushButton, QT_TRANSLATE_NOOP("CImportDlg", "Import"), S::TabStop, 124, 109, 50, 14},
    {IDCANCEL, K::PushButton, QT_TRANSLATE_NOOP("CImportDlg", "Cancel"), S::TabStop, 179, 109, 50, 14},
    {IDC_STATIC, K::GroupBox, QT_TRANSLATE_NOOP("CImportDlg", "Choose an import method"), S::None, 7, 7, 222, 97},
    {IDC_IMPORT_TAG, K::AutoRadioButton, QT_TRANSLATE_NOOP("CImportDlg", "Import the following <BODY> tag:"), S::TabStop | S::Group, 13, 21, 207, 10},
    {IDC_IMPORT_TAG_TEXT, K::Edit, nullptr, S::Border | S::TabStop | S::MultiLine | S::AutoVScroll, 25, 32, 141, 28},
    {IDC_PASTE, K::PushButton, QT_TRANSLATE_NOOP("CImportDlg", "<< Paste"), S::TabStop, 170, 32, 50, 14},
    {IDC_IMPORT_FILE, K::AutoRadioButton, QT_TRANSLATE_NOOP("CImportDlg", "Import settings from the following HTML file:"), S::TabStop, 13, 71, 207, 10},
    {IDC_IMPORT_FILE_NAME, K::Edit, nullptr, S::Border | S::TabStop | S::AutoHScroll, 25, 82, 141, 14},
    {IDC_BROWSE, K::PushButton, QT_TRANSLATE_NOOP("CImportDlg", "Browse..."), S::TabStop, 170, 82, 50, 14},
};
// clang-format on

constexpr std::array kTemplates {
    DialogTemplate {IDD_PICKER_DIALOG, "CPickerDlg", "Swatchling", 240, 287, kPickerControls},
    DialogTemplate {IDD_ABOUTBOX, "CAboutDlg", QT_TRANSLATE_NOOP("CAboutDlg", "About Swatchling"),
        177, 119, kAboutControls},
    DialogTemplate {IDD_OPTIONS, "COptionsDlg",
        QT_TRANSLATE_NOOP("COptionsDlg", "Swatchling Options"), 182, 223, kOptionsControls},
    DialogTemplate {IDD_IMPORT, "CImportDlg", QT_TRANSLATE_NOOP("CImportDlg", "Import a tag"), 236,
        130, kImportControls},
};

} // namespace

// Gives the template as the tables hold it, in its English measures: templateLanguage() is not
// consulted, so the caller has to add the rows of templateAdjustments() itself. The reference
// points into constant static data and stays valid while the program runs. For IDD_OPTIONS (130)
// the search passes 102 and 129 and returns the third entry.
const DialogTemplate &dialogTemplate(int id)
{
    // The loop variable has to be a reference, since it is returned: with a copy, the caller would
    // be left with a reference to a local that is gone.
    for (const auto &t : kTemplates) {
        // The first match wins, so each dialog number may stand in kTemplates only once; a second
        // entry with the same number would never be reached.
        if (t.id == id)
            return t;
    }
    // Unlike an assert, this also stops a release build, and callers need no check for a missing
    // template. A new dialog needs its number in resource.h and an entry in kTemplates before it
    // is asked for here. As abort() does not return, no value is needed after the loop.
    std::abort(); // a number that no template has is a programming error
}
