// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/template_dialog.h"

// "Swatchling Options": the preview font, the three link styles of the
// preview, saving the colours on exit, lower-case tags and the colour vision
// the preview simulates, the preview lines' contrast verdicts and the format
// of new pages. The caller sets all nine members before exec() and
// reads them after Accepted; the dialog itself touches no settings.
class COptionsDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit COptionsDlg(QWidget *parent = nullptr);

    int m_bBold = 0;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_bSaveColours = 0;
    int m_bLowercaseTags = 0;
    int m_nFont = 0; // 0 Arial, 1 Times New Roman, 2 Courier New
    int m_nVision = 0; // a Vision of core/vision.h, 0 normal colour vision
    int m_bShowContrast = 1; // the preview lines' verdicts
    int m_nPageFormat = 0; // a PageFormat of core/page_text.h

    void accept() override;

protected:
    bool OnInitDialog() override;
};
