// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/options_dlg.h"

#include "core/vision.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "ui/common/radio_group_focus.h"

#include "core/page_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The font buttons, indexed by m_nFont.
constexpr int kFontButtons[] = {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER};

// The check boxes and the member each one shows.
constexpr std::pair<int, int COptionsDlg::*> kCheckBoxes[] = {
    {IDC_BOLD, &COptionsDlg::m_bBold},
    {IDC_ITALIC, &COptionsDlg::m_bItalic},
    {IDC_UNDERLINE, &COptionsDlg::m_bUnderline},
    {IDC_SAVE_COLOURS, &COptionsDlg::m_bSaveColours},
    {IDC_LOWERCASE_TAGS, &COptionsDlg::m_bLowercaseTags},
    {IDC_SHOW_CONTRAST, &COptionsDlg::m_bShowContrast},
};

// The entries of "Preview as seen with:", indexed by m_nVision.
constexpr const char *kVisionChoices[] = {
    QT_TRANSLATE_NOOP("COptionsDlg", "Normal colour vision"),
    QT_TRANSLATE_NOOP("COptionsDlg", "Protanopia (no red cones)"),
    QT_TRANSLATE_NOOP("COptionsDlg", "Deuteranopia (no green cones)"),
    QT_TRANSLATE_NOOP("COptionsDlg", "Tritanopia (no blue cones)"),
    QT_TRANSLATE_NOOP("COptionsDlg", "Achromatopsia (no colour)"),
};
static_assert(std::size(kVisionChoices) == kVisionCount, "one entry per vision of core/vision.h");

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
    const auto fitText = [](QWidget *box) {
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    };
    for (int id : kFontButtons)
        fitText(GetDlgItem(id));
    for (const auto &[id, member] : kCheckBoxes)
        fitText(GetDlgItem(id));
    auto *vision = dlgItem<QComboBox>(IDC_VISION);
    for (const char *choice : kVisionChoices)
        vision->addItem(tr(choice));
    auto *format = dlgItem<QComboBox>(IDC_PAGE_FORMAT);
    format->addItem(tr("HTML 4 with <BODY> attributes"));
    format->addItem(tr("HTML5 with a style sheet"));
    // One tab stop in the place of "Arial", "Courier New" included, though
    // the template lists it later.
    QList<QAbstractButton *> fontGroup;
    for (int id : kFontButtons)
        fontGroup.append(dlgItem<QRadioButton>(id));
    new RadioGroupFocus(fontGroup, this);
    connect(dlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(dlgItem<QPushButton>(IDCANCEL), &QPushButton::clicked, this, &COptionsDlg::reject);
}

bool COptionsDlg::OnInitDialog()
{
    // Any value but zero shows as a tick; OK writes back 0 or 1.
    for (const auto &[id, member] : kCheckBoxes)
        dlgItem<QCheckBox>(id)->setChecked(this->*member != 0);

    // A stored font outside 1..2 shows as Arial.
    const bool known = m_nFont >= 0 && m_nFont < int(std::size(kFontButtons));
    dlgItem<QRadioButton>(kFontButtons[known ? m_nFont : 0])->setChecked(true);

    // A vision outside the list shows as normal colour vision.
    dlgItem<QComboBox>(IDC_VISION)->setCurrentIndex(static_cast<int>(VisionFromSetting(m_nVision)));
    // Any value but 1 shows as the HTML 4 page.
    dlgItem<QComboBox>(IDC_PAGE_FORMAT)
        ->setCurrentIndex(static_cast<int>(PageFormatFromValue(m_nPageFormat)));

    for (const auto &[id, string] : kToolTips)
        GetDlgItem(id)->setToolTip(loadString(string));
    return true;
}

void COptionsDlg::accept()
{
    m_nFont = 0;
    for (int font = 0; font < int(std::size(kFontButtons)); ++font) {
        if (dlgItem<QRadioButton>(kFontButtons[font])->isChecked())
            m_nFont = font;
    }
    for (const auto &[id, member] : kCheckBoxes)
        this->*member = dlgItem<QCheckBox>(id)->isChecked() ? 1 : 0;
    m_nVision = dlgItem<QComboBox>(IDC_VISION)->currentIndex();
    m_nPageFormat = dlgItem<QComboBox>(IDC_PAGE_FORMAT)->currentIndex();
    TemplateDialog::accept();
}
