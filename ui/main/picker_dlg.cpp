// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder: the main window's state, refresh, editing and painting.
#include "ui/main/picker_dlg.h"

#include "app/settings_store.h"
#include "res/resource.h"

CPickerDlg::CPickerDlg(SettingsStore &store, QWidget *parent)
    : TemplateDialog(IDD_PICKER_DIALOG, parent)
    , m_store(store)
{
    m_pCurrent = &m_colours.values[0];
}

CPickerDlg::~CPickerDlg() = default;

ColourElement CPickerDlg::currentElement() const
{
    return static_cast<ColourElement>(m_pCurrent - m_colours.values.data());
}

void CPickerDlg::RefreshDisplay(bool, bool, bool) { }
void CPickerDlg::ToggleWebSafe() { }
void CPickerDlg::BuildPreviewFonts() { }
void CPickerDlg::ApplyTagCase() { }

bool CPickerDlg::OnInitDialog()
{
    installAboutTrigger();
    return true;
}

void CPickerDlg::paintEvent(QPaintEvent *event)
{
    TemplateDialog::paintEvent(event);
}

void CPickerDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    TemplateDialog::mouseDoubleClickEvent(event);
}

bool CPickerDlg::event(QEvent *event)
{
    return TemplateDialog::event(event);
}

bool CPickerDlg::eventFilter(QObject *watched, QEvent *event)
{
    return TemplateDialog::eventFilter(watched, event);
}
