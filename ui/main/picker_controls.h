// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"
#include "res/resource.h"

#include <QtGlobal>

#include <array>

// Tables of the main window's controls that its code walks in order.

// The controls of one channel of the main window, the place of its byte in
// a COLORREF, and the name a screen reader gives it (translated in the main
// window's context, where the template's label has the same text).
struct Channel
{
    int label;
    int hexBox;
    int bar;
    int shift;
    const char *name;
};
inline constexpr std::array<Channel, 3> kChannels {{
    {IDC_RED_VALUE, IDC_RED_HEX, IDC_RED_BAR, 0, QT_TRANSLATE_NOOP("CPickerDlg", "Red")},
    {IDC_GREEN_VALUE, IDC_GREEN_HEX, IDC_GREEN_BAR, 8, QT_TRANSLATE_NOOP("CPickerDlg", "Green")},
    {IDC_BLUE_VALUE, IDC_BLUE_HEX, IDC_BLUE_BAR, 16, QT_TRANSLATE_NOOP("CPickerDlg", "Blue")},
}};

// The highest position of a bar, and of a channel. The bars are inverted:
// the top means 255.
inline constexpr int kTop = 255;

// The element buttons in ColourElement order.
inline constexpr std::array<int, kColourElementCount> kElementButtons {
    IDC_BACKGROUND, IDC_TEXT, IDC_LINK, IDC_VLINK, IDC_ALINK};
