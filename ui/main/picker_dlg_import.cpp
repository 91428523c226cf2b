// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder: imports, drops, "Create Page..." and "Options...".
#include "ui/main/picker_dlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QUrl>

void CPickerDlg::ImportTag(const QString &, bool, bool, bool) { }
int CPickerDlg::AskConvertImported() { return 0; }
void CPickerDlg::OnImport() { }
void CPickerDlg::OnDropFiles(const QList<QUrl> &) { }
void CPickerDlg::WritePage() { }
void CPickerDlg::OnOptions() { }
void CPickerDlg::dragEnterEvent(QDragEnterEvent *event) { TemplateDialog::dragEnterEvent(event); }
void CPickerDlg::dropEvent(QDropEvent *event) { TemplateDialog::dropEvent(event); }
