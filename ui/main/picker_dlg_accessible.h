// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// The main window as a screen reader meets it: a frame, the main window of
// the program, not a dialog. A screen reader that comes back to a dialog
// reads every text in it that labels no control (the hint, the preview's
// lines) before the focused control; coming back to a frame it says the
// focused control alone.
class PickerDlgAccessible : public QAccessibleWidget
{
public:
    // The main window, CPickerDlg; the interface needs no more of it.
    explicit PickerDlgAccessible(QWidget *dlg);
};
