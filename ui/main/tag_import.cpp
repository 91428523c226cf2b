// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tag_import.h"

#include "core/body_tag.h"
#include "model/colour_editor.h"
#include "res/resource.h"
#include "services/native_file_name.h"
#include "ui/common/platform_ui.h"
#include "ui/dialogs/import_dlg.h"
#include "ui/main/file_import_runner.h"

#include <QCoreApplication>
#include <QUrl>
#include <QWidget>

namespace {

void showMessage(
    QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    PlatformUi::instance().messageBox(parent, text, caption, icon, QMessageBox::Ok);
}

} // namespace

TagImport::TagImport(ColourEditor &state, QWidget *window)
    : QObject(window)
    , m_state(state)
    , m_window(window)
{ }

void TagImport::importTag(
    const QString &source, bool wantWebSafe, bool sourceIsTag, bool showMessages)
{
    if (sourceIsTag)
        importText(source, wantWebSafe, showMessages);
    else
        importFile(nativeName(source), wantWebSafe, showMessages);
}

// The question and the refusal of a drop keep the window's context in the
// catalogues, where translators find them with its other texts.
int TagImport::askConvertImported()
{
    if (!m_state.isWebSafe())
        return 0;
    const auto answer = PlatformUi::instance().messageBox(m_window,
        QCoreApplication::translate(
            "CPickerDlg", "Convert all imported colours to web-safe values?"),
        QCoreApplication::translate("CPickerDlg", "Confirm colour changes"), QMessageBox::Question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default: // Cancel, Escape and the close box
        return IDCANCEL;
    }
}

void TagImport::importWithDialog()
{
    const int answer = askConvertImported();
    if (answer == IDCANCEL)
        return;

    CImportDlg dlg(m_window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    importTag(dlg.m_bSourceIsTag ? dlg.m_strTag : dlg.m_strFile, answer == IDYES,
        dlg.m_bSourceIsTag != 0, true);
}

void TagImport::importDropped(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return;
    if (urls.size() >= 2) {
        showMessage(m_window,
            QCoreApplication::translate("CPickerDlg", "You cannot import from more than one file."),
            QCoreApplication::translate("CPickerDlg", "One at a time please!"),
            QMessageBox::Warning);
        return;
    }

    // Only a local file has a name here; anything else is a name that cannot
    // be read. Names are taken whole, however long.
    const QByteArray name = localFileName(urls.first());
    if (name.isEmpty()) {
        showUnreadableFile(m_window, QString());
        return;
    }

    const int answer = askConvertImported();
    if (answer != IDCANCEL)
        importFile(name, answer == IDYES, true);
}

void TagImport::importPastedTag(const QString &text)
{
    const int answer = askConvertImported();
    if (answer != IDCANCEL)
        importText(text, answer == IDYES, true);
}

void TagImport::importText(const QString &tag, bool wantWebSafe, bool showMessages)
{
    takeTag(tag.toStdString(), true, wantWebSafe, showMessages);
}

void TagImport::importFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages)
{
    std::string tag;
    switch (
        FileImportRunner::readBodyTag(m_window, nativePath(fileName), displayName(fileName), tag)) {
    case FileImportRunner::Result::Found:
        takeTag(tag, false, wantWebSafe, showMessages);
        return;
    case FileImportRunner::Result::Cancelled:
        m_state.takeImported(std::nullopt, wantWebSafe);
        return; // the user knows: no message
    case FileImportRunner::Result::NotFound:
        m_state.takeImported(std::nullopt, wantWebSafe);
        if (showMessages)
            showUnreadableFile(m_window, displayName(fileName));
        return;
    }
}

void TagImport::showUnreadableFile(QWidget *parent, const QString &name)
{
    showMessage(parent,
        tr("The file %1\ncould not be opened or does not contain a valid <BODY> tag.").arg(name),
        tr("Error importing tag"), QMessageBox::Warning);
}

void TagImport::takeTag(
    const std::string &tag, bool sourceIsTag, bool wantWebSafe, bool showMessages)
{
    BodyColours imported;
    if (!ParseBodyTag(tag, imported)) {
        m_state.takeImported(std::nullopt, wantWebSafe);
        if (showMessages) {
            showMessage(m_window,
                sourceIsTag ? tr("The <BODY> tag you supplied was not valid\n"
                                 "or did not contain any colour attributes.\n"
                                 "No values have been imported.")
                            : tr("The <BODY> tag in the file you specified was not valid\n"
                                 "or did not contain any colour attributes.\n"
                                 "No values have been imported."),
                tr("Error importing tag"), QMessageBox::Warning);
        }
        return;
    }

    m_state.takeImported(imported, wantWebSafe);
    if (showMessages) {
        showMessage(m_window,
            tr("The <BODY> tag has been successfully imported.\n"
               "Any missing attributes have been set to default values."),
            tr("Tag imported"), QMessageBox::Information);
    }
}
