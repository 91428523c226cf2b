// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/template_dialog.h"

#include <QString>

// "Import a tag": the user chooses between a <BODY> tag typed or pasted into
// the tag box (IDC_IMPORT_TAG_TEXT) and the name of an HTML or text file in
// the file name box (IDC_IMPORT_FILE_NAME). The dialog reads
// and parses nothing; it only refuses to close with the chosen box empty.
// After exec() returns Accepted the caller takes m_strTag when
// m_bSourceIsTag is 1, m_strFile when it is 0, both exactly as typed.
class CImportDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CImportDlg(QWidget *parent = nullptr);

    QString m_strTag;
    QString m_strFile;
    int m_bSourceIsTag = 0;

    void accept() override; // "Import", or Enter

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnPaste();
    void OnBrowse();
    void updateControls();
    bool tagMethodSelected() const;
};
