// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/options_dlg.h"

#include "res/resource.h"
#include "res/string_table.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace {

// The check boxes and the member each one shows.
constexpr std::pair<int, int COptionsDlg::*> kCheckBoxes[] = {
    {IDC_BOLD, &COptionsDlg::m_bBold},
    {IDC_ITALIC, &COptionsDlg::m_bItalic},
    {IDC_UNDERLINE, &COptionsDlg::m_bUnderline},
    {IDC_SAVE_COLOURS, &COptionsDlg::m_bSaveColours},
    {IDC_LOWERCASE_TAGS, &COptionsDlg::m_bLowercaseTags},
};

constexpr std::pair<int, int> kToolTips[] = {
    {IDC_FONT_ARIAL, IDS_TIP_FONT},
    {IDC_FONT_TIMES, IDS_TIP_FONT},
    {IDC_FONT_COURIER, IDS_TIP_FONT},
    {IDC_UNDERLINE, IDS_TIP_LINK_STYLE},
    {IDC_ITALIC, IDS_TIP_LINK_STYLE},
    {IDC_BOLD, IDS_TIP_LINK_STYLE},
    {IDC_SAVE_COLOURS, IDS_TIP_SAVE_COLOURS},
    {IDC_LOWERCASE_TAGS, IDS_TIP_LOWERCASE},
};

} // namespace

COptionsDlg::COptionsDlg(QWidget *parent)
    : TemplateDialog(IDD_OPTIONS, parent)
{
    // Qt's check mark and the gap after it take a few pixels more than the
    // template allows for, which would cut the last letter off "Show and
    // export tags in lowercase". A box too narrow for its text grows to the
    // right, into the free part of its group.
    for (int id : {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER, IDC_UNDERLINE, IDC_BOLD,
             IDC_ITALIC, IDC_SAVE_COLOURS, IDC_LOWERCASE_TAGS}) {
        QWidget *box = GetDlgItem(id);
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    }
    connect(dlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(dlgItem<QPushButton>(IDCANCEL), &QPushButton::clicked, this, &COptionsDlg::reject);
}

bool COptionsDlg::OnInitDialog()
{
    // Any value but zero shows as a tick; OK writes back 0 or 1.
    for (const auto &[id, member] : kCheckBoxes)
        dlgItem<QCheckBox>(id)->setChecked(this->*member != 0);

    // A stored font outside 1..2 shows as Arial.
    const int radio = m_nFont == 1 ? IDC_FONT_TIMES
        : m_nFont == 2             ? IDC_FONT_COURIER
                                   : IDC_FONT_ARIAL;
    dlgItem<QRadioButton>(radio)->setChecked(true);

    for (const auto &[id, string] : kToolTips)
        GetDlgItem(id)->setToolTip(loadString(string));
    return true;
}

void COptionsDlg::accept()
{
    m_nFont = dlgItem<QRadioButton>(IDC_FONT_TIMES)->isChecked() ? 1
        : dlgItem<QRadioButton>(IDC_FONT_COURIER)->isChecked()   ? 2
                                                                 : 0;
    for (const auto &[id, member] : kCheckBoxes)
        this->*member = dlgItem<QCheckBox>(id)->isChecked() ? 1 : 0;
    TemplateDialog::accept();
}
