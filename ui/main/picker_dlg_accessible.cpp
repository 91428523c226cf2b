// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/picker_dlg_accessible.h"

#include "ui/main/picker_dlg.h"

PickerDlgAccessible::PickerDlgAccessible(CPickerDlg *dlg)
    : QAccessibleWidget(dlg, QAccessible::Window)
{ }
