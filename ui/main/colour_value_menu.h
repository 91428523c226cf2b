// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The context menu of the "Current Colour Value" box: undo and redo of the
// colours' history, the box's own entries, the colour in three CSS forms for
// the clipboard, the two ways of giving the current element a colour from
// outside, and "Raise contrast". Entries that have a key show it; the key
// itself is the window's (WindowKeys), the entry only names it.

#include "ui/main/box_menu_trigger.h"

class ColourPaste;
class ColourEditor;
class ContrastRaise;
class QLineEdit;
class ScreenPick;

class ColourValueMenu : public BoxMenuTrigger
{
    Q_OBJECT

public:
    ColourValueMenu(QLineEdit *box, ColourEditor &state, ColourPaste &paste, ScreenPick &pick,
        ContrastRaise &contrast);

    // The copied forms are in lower case when set, in capitals otherwise, as
    // the box shows its text.
    void setLowerCase(bool lowercase) { m_lowercase = lowercase; }

protected:
    void showMenu(const QPoint &globalPos) override;

private:
    QLineEdit *m_box;
    ColourEditor &m_state;
    ColourPaste &m_paste;
    ScreenPick &m_pick;
    ContrastRaise &m_contrast;
    bool m_lowercase = false;
};
