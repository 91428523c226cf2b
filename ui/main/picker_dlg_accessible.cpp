// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/picker_dlg_accessible.h"

// Fixes the role as Window at construction, since QAccessibleWidget would otherwise default to
// Client.
PickerDlgAccessible::PickerDlgAccessible(QWidget *dlg)
    : QAccessibleWidget(dlg, QAccessible::Window)
{ }
