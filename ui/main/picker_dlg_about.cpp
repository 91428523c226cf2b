// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder: the right-button rule and the About box.
#include "ui/main/picker_dlg.h"

#include <QMouseEvent>

void CPickerDlg::OnRButtonUp() { }
void CPickerDlg::installAboutTrigger() { }
void CPickerDlg::mouseReleaseEvent(QMouseEvent *event) { TemplateDialog::mouseReleaseEvent(event); }
