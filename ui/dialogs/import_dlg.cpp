// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/import_dlg.h"

#include "res/resource.h"
#include "ui/common/edit_box_menu.h"
#include "ui/common/platform_ui.h"
#include "ui/dialogs/tag_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

CImportDlg::CImportDlg(QWidget *parent)
    : TemplateDialog(IDD_IMPORT, parent)
{
    TagEdit::replace(this, IDC_IMPORT_TAG_TEXT);
    EditBoxMenu::install(dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME));
    connect(dlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &CImportDlg::accept);
    connect(dlgItem<QPushButton>(IDCANCEL), &QPushButton::clicked, this, &CImportDlg::reject);
}

bool CImportDlg::OnInitDialog()
{
    auto *tagBox = dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT);
    auto *fileBox = dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME);
    tagBox->setPlainText(m_strTag);
    fileBox->setText(m_strFile);
    tagBox->installEventFilter(this);
    // The radio buttons above the boxes say what goes in them; a screen
    // reader hears these names when a box takes the focus.
    tagBox->setAccessibleName(tr("<BODY> tag to import"));
    fileBox->setAccessibleName(tr("HTML file to import"));

    connect(dlgItem<QPushButton>(IDC_PASTE), &QPushButton::clicked, this, &CImportDlg::OnPaste);
    connect(dlgItem<QPushButton>(IDC_BROWSE), &QPushButton::clicked, this, &CImportDlg::OnBrowse);
    // Either button's toggled signal is enough for both rules; the first
    // update below covers the state the dialog opens with.
    for (int id : {IDC_IMPORT_TAG, IDC_IMPORT_FILE})
        connect(
            dlgItem<QRadioButton>(id), &QRadioButton::toggled, this, &CImportDlg::updateControls);

    dlgItem<QRadioButton>(IDC_IMPORT_TAG)->setChecked(true);
    updateControls();
    return true;
}

bool CImportDlg::tagMethodSelected() const
{
    return dlgItem<QRadioButton>(IDC_IMPORT_TAG)->isChecked();
}

void CImportDlg::updateControls()
{
    const bool tag = tagMethodSelected();
    const bool file = dlgItem<QRadioButton>(IDC_IMPORT_FILE)->isChecked();
    GetDlgItem(IDC_IMPORT_TAG_TEXT)->setEnabled(tag);
    GetDlgItem(IDC_PASTE)->setEnabled(tag);
    GetDlgItem(IDC_IMPORT_FILE_NAME)->setEnabled(file);
    GetDlgItem(IDC_BROWSE)->setEnabled(file);
}

void CImportDlg::OnPaste()
{
    // The clipboard's plain text replaces the selection at the caret.
    dlgItem<TagEdit>(IDC_IMPORT_TAG_TEXT)->pasteClipboard();
}

void CImportDlg::OnBrowse()
{
    FileDialogRequest request;
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {FileType::html(), FileType::text()};
    request.mustExist = true;
    const QString path = PlatformUi::instance().openFileName(this, request);
    if (!path.isEmpty())
        dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME)->setText(path);
}

void CImportDlg::accept()
{
    const bool tag = tagMethodSelected();
    m_bSourceIsTag = tag ? 1 : 0;
    const QString text = tag ? dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT)->toPlainText()
                             : dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME)->text();
    // Only an empty box is refused: a box of blanks goes on to the import,
    // which reports the tag or the file it names.
    if (text.isEmpty()) {
        PlatformUi::instance().messageBox(this,
            tag ? tr("Please enter a tag") : tr("Please enter a filename"), tr("Not so fast!"),
            QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    m_strTag = dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT)->toPlainText();
    m_strFile = dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME)->text();
    TemplateDialog::accept();
}

bool CImportDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A tag is one line: Enter in its box presses "Import", as it does in
    // every other box of the dialog, while Ctrl+Enter or Shift+Enter still
    // breaks the line for whoever wants to lay a long tag out.
    if (watched == GetDlgItem(IDC_IMPORT_TAG_TEXT) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
                static_cast<TagEdit *>(watched)->insertLineBreak();
            else
                accept();
            return true;
        }
    }
    return TemplateDialog::eventFilter(watched, event);
}
