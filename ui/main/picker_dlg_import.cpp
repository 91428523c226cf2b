// SPDX-License-Identifier: GPL-3.0-or-later
// Colours in and out of the main window: imports from the import dialog, a
// dropped file and the command line, "Create Page..." and "Options...".
#include "ui/main/picker_dlg.h"

#include "app/settings_store.h"
#include "core/body_tag.h"
#include "core/page_text.h"
#include "res/resource.h"
#include "ui/common/platform_ui.h"
#include "ui/dialogs/import_dlg.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/main/file_import_runner.h"
#include "ui/main/native_file_name.h"
#include "ui/main/page_file_writer.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <string>

namespace {

// Caption shared by the unreadable-file warning and the rejected-tag warning.
const QString kErrorImporting = QStringLiteral("Error importing tag");

void showMessage(
    QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    PlatformUi::instance().messageBox(parent, text, caption, icon, QMessageBox::Ok);
}

// An empty name is allowed: OnDropFiles passes one when the dropped item has no local name, and
// the first line then ends after "The file".
void showUnreadableFile(QWidget *parent, const QString &name)
{
    showMessage(parent,
        QStringLiteral("The file %1\ncould not be opened or does not contain a valid <BODY> tag.")
            .arg(name),
        kErrorImporting, QMessageBox::Warning);
}

} // namespace

// The meaning of source depends on sourceIsTag: the text of a tag when true, a file name when
// false. Both ways end in importTagText; the file way leaves the change of mode to ImportFile.
void CPickerDlg::ImportTag(
    const QString &source, bool wantWebSafe, bool sourceIsTag, bool showMessages)
{
    if (!sourceIsTag) {
        ImportFile(nativeName(source), wantWebSafe, showMessages);
        return;
    }
    // The mode follows the request before anything is read, and stays so when
    // the import then fails.
    if (wantWebSafe != m_bWebSafe)
        ToggleWebSafe();
    importTagText(source.toStdString(), true, showMessages);
}

void CPickerDlg::ImportFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages)
{
    // ToggleWebSafe only flips the mode, so it must be guarded by the comparison. Calling it when
    // the mode already fits would switch to the wrong one.
    if (wantWebSafe != m_bWebSafe)
        ToggleWebSafe();
    std::string tag;
    switch (FileImportRunner::readBodyTag(this, nativePath(fileName), displayName(fileName), tag)) {
    case FileImportRunner::Result::Found:
        break;
    case FileImportRunner::Result::Cancelled:
        return; // the user knows: no message
    case FileImportRunner::Result::NotFound:
        if (showMessages)
            showUnreadableFile(this, displayName(fileName));
        return;
    }
    // By now the text is in hand, and the false flag does no more than choose the wording of a
    // failure message.
    importTagText(tag, false, showMessages);
}

void CPickerDlg::importTagText(const std::string &tag, bool sourceIsTag, bool showMessages)
{
    ColourSet imported;
    // Parsing goes into a local set, so a rejected tag leaves m_colours, the display and the undo
    // history as they were.
    if (!ParseBodyTag(tag, imported)) {
        if (showMessages) {
            showMessage(this,
                sourceIsTag
                    ? QStringLiteral("The <BODY> tag you supplied was not valid\n"
                                     "or did not contain any colour attributes.\n"
                                     "No values have been imported.")
                    : QStringLiteral("The <BODY> tag in the file you specified was not valid\n"
                                     "or did not contain any colour attributes.\n"
                                     "No values have been imported."),
                kErrorImporting, QMessageBox::Warning);
        }
        return;
    }

    // Snapping comes before the colours are stored, so the display and the undo step both get the
    // web-safe values. The callers have already settled the mode.
    if (m_bWebSafe) {
        for (COLORREF &colour : imported.values)
            SnapColour(colour);
    }
    // Assigned in place: m_pCurrent still points at the selected element.
    const ColourSet before = m_colours;
    m_colours.values = imported.values;
    RefreshDisplay(true, true, true);
    // The command takes the colours from before and after as a pair. QUndoStack runs a command's
    // redo() as it is pushed, so that first run meets colours already in place. pushUndo takes
    // ownership, and deletes the command while colours are being restored or the window is not
    // ready.
    pushUndo(new ImportCommand(*this, before, m_colours));

    if (showMessages) {
        showMessage(this,
            QStringLiteral("The <BODY> tag has been successfully imported.\n"
                           "Any missing attributes have been set to default values."),
            QStringLiteral("Tag imported"), QMessageBox::Information);
    }
}

int CPickerDlg::AskConvertImported()
{
    // With web-safe mode off there is nothing to ask. The 0 is neither IDYES, IDNO nor IDCANCEL,
    // so callers go on and the mode stays off.
    if (!m_bWebSafe)
        return 0;
    const auto answer = PlatformUi::instance().messageBox(this,
        QStringLiteral("Convert all imported colours to web-safe values?"),
        QStringLiteral("Confirm colour changes"), QMessageBox::Question,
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

void CPickerDlg::OnImport()
{
    // The question comes before the import dialog, so cancelling it means that dialog is not
    // opened at all.
    const int answer = AskConvertImported();
    if (answer == IDCANCEL)
        return;

    CImportDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Only IDYES asks for web-safe colours. With the mode on, IDNO passes false, which differs
    // from m_bWebSafe, so ImportTag switches the mode off before it reads anything. An answer of 0
    // also passes false, but the mode is off already and nothing is toggled.
    ImportTag(dlg.m_bSourceIsTag ? dlg.m_strTag : dlg.m_strFile, answer == IDYES,
        dlg.m_bSourceIsTag != 0, true);
}

void CPickerDlg::OnDropFiles(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return;
    // Several files are refused here, not while dragging: dragEnterEvent accepts a list as soon as
    // one of its entries is local.
    if (urls.size() >= 2) {
        showMessage(this, QStringLiteral("You cannot import from more than one file."),
            QStringLiteral("One at a time please!"), QMessageBox::Warning);
        return;
    }

    // Only a local file has a name here; anything else is a name that cannot
    // be read. Names are taken whole, however long.
    const QByteArray name = localFileName(urls.first());
    if (name.isEmpty()) {
        showUnreadableFile(this, QString());
        return;
    }

    const int answer = AskConvertImported();
    if (answer == IDCANCEL)
        return;
    // IDNO can only come back while the mode is on, so this toggle always turns it off. The call
    // below then passes the updated m_bWebSafe, and ImportFile finds nothing left to toggle.
    if (answer == IDNO)
        ToggleWebSafe();
    ImportFile(name, m_bWebSafe, true);
}

void CPickerDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        // Without an accepted drag-enter Qt delivers no drop, so one local file among the URLs is
        // enough to let the drop through and have OnDropFiles judge it.
        if (std::any_of(
                urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); })) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void CPickerDlg::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    // The closure below keeps its own copy of the URLs, because the event and its data may be gone
    // when the timer fires. With this window as the timer's context, the call is dropped if the
    // window is destroyed first.
    event->acceptProposedAction();
    // The drop is finished first, so that the program the files came from is
    // not held up by the question and the messages that may follow.
    QTimer::singleShot(0, this, [this, urls = data->urls()] { OnDropFiles(urls); });
}

void CPickerDlg::WritePage()
{
    FileDialogRequest request;
    request.fileName = QStringLiteral("index.html");
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {FileType::html(), FileType::text(), FileType::all()};
    request.confirmOverwrite = true;
    const QString path = PlatformUi::instance().saveFileName(this, request);
    // An empty path means that no file was chosen, and nothing is written or reported.
    if (path.isEmpty())
        return;

    const std::string page
        = WithCrLfLineEnds(BuildPageText(m_strBodyTag.toStdString(), lowercaseTags()));

    QString reason;
    QStringList leftCopies;
    // The page text is complete before the file is touched. Both reason and leftCopies are looked
    // at whatever the result, so a success message can carry extra lines too.
    const bool written = writePageFile(path, page, reason, leftCopies);
    // The system's reason, when there is one, goes under the fixed text, and
    // under that where a copy of an earlier page is.
    QString text = written
        ? QStringLiteral("New file successfully created:\n%1").arg(path)
        : QStringLiteral("There was an error creating the following file:\n%1").arg(path);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    if (!leftCopies.isEmpty())
        text += QLatin1Char('\n') + leftCopiesNote(leftCopies);
    if (written)
        showMessage(this, text, QStringLiteral("File created"), QMessageBox::Information);
    else
        showMessage(this, text, QStringLiteral("Error creating file"), QMessageBox::Critical);
}

void CPickerDlg::OnOptions()
{
    using namespace SettingsNames;
    COptionsDlg dlg(this);
    // The last argument is the default for a setting not yet stored: underlining and saving the
    // colours start on, the others at 0.
    dlg.m_bBold = m_store.GetProfileInt(kSettings, kBold, 0);
    dlg.m_bItalic = m_store.GetProfileInt(kSettings, kItalic, 0);
    dlg.m_bUnderline = m_store.GetProfileInt(kSettings, kUnderline, 1);
    dlg.m_nFont = m_store.GetProfileInt(kSettings, kFont, 0);
    dlg.m_bSaveColours = m_store.GetProfileInt(kSettings, kSaveColours, 1);
    dlg.m_bLowercaseTags = m_store.GetProfileInt(kSettings, kLowercaseTags, 0);
    dlg.m_nVision = m_store.GetProfileInt(kSettings, kVision, 0);
    if (dlg.exec() != QDialog::Accepted)
        return;

    // Reached only after the dialog is accepted, so cancelling leaves the stored settings alone.
    // The writes must precede the calls below, since readVision takes its value from the store and
    // not from the dialog.
    m_store.WriteProfileInt(kSettings, kBold, dlg.m_bBold);
    m_store.WriteProfileInt(kSettings, kItalic, dlg.m_bItalic);
    m_store.WriteProfileInt(kSettings, kUnderline, dlg.m_bUnderline);
    m_store.WriteProfileInt(kSettings, kSaveColours, dlg.m_bSaveColours);
    m_store.WriteProfileInt(kSettings, kFont, dlg.m_nFont);
    m_store.WriteProfileInt(kSettings, kLowercaseTags, dlg.m_bLowercaseTags);
    m_store.WriteProfileInt(kSettings, kVision, dlg.m_nVision);
    BuildPreviewFonts();
    // Sets m_vision, which previewColour uses for each simulated colour, so it has to run before
    // the display is refreshed.
    readVision();
    ApplyTagCase();
    RefreshDisplay(true, true, true);
}
