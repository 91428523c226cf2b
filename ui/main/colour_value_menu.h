// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The context menu of the "Current Colour Value" box: the box's own entries,
// the colour in three CSS forms for the clipboard, and the two ways of
// giving the current element a colour from outside.

#include "core/colour.h"

#include <functional>

class QLineEdit;
class QMenu;

struct ColourValueMenuActions
{
    std::function<void()> paste;
    std::function<void()> pick;
};

// A new menu that deletes itself when closed; the caller may add entries at
// its end before it pops it up. The copied forms are in lower case when
// lowercase is set, in capitals otherwise, as the box shows its text.
QMenu *createColourValueMenu(
    QLineEdit *box, COLORREF colour, bool lowercase, const ColourValueMenuActions &actions);
