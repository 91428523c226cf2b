// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four dialog templates as data: every control with its number, kind,
// text, style and place in dialog units, in template order, which is also the
// tab order. TemplateDialog (ui/common) turns a template into widgets.

#include <span>

enum class ControlKind {
    PushButton,
    DefPushButton,
    GroupBox,
    AutoRadioButton,
    AutoCheckBox,
    Static, // a text label
    Icon, // a label showing the application icon
    VScrollBar,
    Edit, // single line unless MultiLine is given
    DropDownList, // a closed list to choose from; the height is that of the closed box
};

namespace ControlStyle {
enum : unsigned {
    None = 0,
    TabStop = 1u << 0,
    Group = 1u << 1,
    AlignRight = 1u << 2,
    AlignCenter = 1u << 3,
    CenterImage = 1u << 4,
    Border = 1u << 5,
    ReadOnly = 1u << 6,
    UpperCase = 1u << 7,
    MultiLine = 1u << 8,
    AutoHScroll = 1u << 9,
    AutoVScroll = 1u << 10,
};
}

struct ControlTemplate
{
    int id;
    ControlKind kind;
    const char *text; // UTF-8; nullptr when the dialog fills it in; translated
                      // in the template's context when marked
    unsigned style;
    int x, y, w, h; // dialog units
};

struct DialogTemplate
{
    int id;
    // The translation context of the caption and of every control text.
    const char *context;
    const char *caption;
    int w, h; // dialog units
    std::span<const ControlTemplate> controls;
};

// The template of dialog `id` (IDD_PICKER_DIALOG, IDD_ABOUTBOX, IDD_OPTIONS,
// IDD_IMPORT).
const DialogTemplate &dialogTemplate(int id);
