// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tag_import.h"

#include "core/ascii.h"
#include "core/body_tag.h"
#include "core/css/page_import.h"
#include "core/css/sheet_cache.h"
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

// Takes colours from text or a file into the ColourEditor and reports the outcome. Every route
// ends in importText or importFile: text starting like a BODY tag goes through takeTag, while
// other text and files are read into a PageStyle for takeStyle. Once a source has been tried,
// takeImported is called once, with nullopt if there are no colours to take, and any message box
// follows it. Where the web-safe question is asked, it comes before the source is read, so
// cancelling there leaves the editor untouched.
void showMessage(
    QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    PlatformUi::instance().messageBox(parent, text, caption, icon, QMessageBox::Ok);
}

// Text that is a <BODY> tag on its own goes to the tag reader as it always
// has; anything else is a page's source or a style sheet.
bool isBodyTag(std::string_view text)
{
    // Only the first five characters decide, in either case: "<body text=red>" gives "<BODY" and
    // is a tag, while a page opening with "<html>" is not, even if a body tag follows further on.
    const std::string_view trimmed = ascii::trimmed(text);
    if (trimmed.size() < 5)
        return false;
    std::string start(trimmed.substr(0, 5));
    ascii::makeUpper(start);
    return start == "<BODY";
}

// Pasted text has no folder of its own: the sheets it links are not read.
class NoSheets final : public SheetLoader
{
public:
    std::unique_ptr<ByteSource> open(const std::string &, int &error) override
    {
        error = ENOENT;
        return nullptr;
    }
};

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
    // 0 equals none of the three answers: callers that test for IDCANCEL go on, and those that
    // test for IDYES pass false for wantWebSafe.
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
    // Two chances to back out, here and in the dialog, and neither reaches takeImported, so
    // colours and mode stay as they were. IDNO goes on with wantWebSafe false although the editor
    // is in web-safe mode at this point.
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
    // Several files are refused as a whole, before the web-safe question; the first is not
    // imported in their place.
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
    // The message is shown with no file name, as there is none to give, and the user is not asked
    // about web-safe values for a drop that cannot be read.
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
    const std::string text = tag.toStdString();
    if (isBodyTag(text)) {
        takeTag(text, true, wantWebSafe, showMessages);
        return;
    }
    // Links in pasted text still go through a loader, which answers each one with ENOENT. It is
    // declared before the cache built on it and is therefore destroyed after it. The true passed
    // to takeStyle only selects the wording used when no colours are found.
    NoSheets loader;
    SheetCache cache(loader);
    takeStyle(ReadPageStyleText(text, std::string(), cache), true, wantWebSafe, showMessages);
}

void TagImport::importFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages)
{
    // Filled in by readPageStyle and used only when the result is Found.
    PageStyle style;
    switch (FileImportRunner::readPageStyle(
        m_window, nativePath(fileName), displayName(fileName), style)) {
    case FileImportRunner::Result::Found:
        takeStyle(style, false, wantWebSafe, showMessages);
        // Emitted after takeStyle returns, so receivers find the editor already updated.
        emit pageImported(fileName);
        return;
    case FileImportRunner::Result::Cancelled:
        // Called even without colours, because the call also carries wantWebSafe to the editor.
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

void TagImport::showNoColours(bool sourceIsTag)
{
    showMessage(m_window,
        sourceIsTag ? tr("The <BODY> tag you supplied was not valid\n"
                         "or did not contain any colour attributes.\n"
                         "No values have been imported.")
                    : tr("The <BODY> tag in the file you specified was not valid\n"
                         "or did not contain any colour attributes.\n"
                         "No values have been imported."),
        tr("Error importing tag"), QMessageBox::Warning);
}

void TagImport::takeTag(
    const std::string &tag, bool sourceIsTag, bool wantWebSafe, bool showMessages)
{
    BodyColours imported;
    // A tag that fails to parse hands over nullopt rather than a partly filled imported.
    if (!ParseBodyTag(tag, imported)) {
        m_state.takeImported(std::nullopt, wantWebSafe);
        if (showMessages)
            showNoColours(sourceIsTag);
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

void TagImport::takeStyle(
    const PageStyle &style, bool sourceIsTag, bool wantWebSafe, bool showMessages)
{
    const PageImport imported = ImportPageStyle(style);
    // The source was readable but sets no colour, which is treated like an invalid tag: nothing
    // but the mode request reaches the editor.
    if (imported.setsNone) {
        m_state.takeImported(std::nullopt, wantWebSafe);
        if (showMessages)
            showNoColours(sourceIsTag);
        return;
    }

    m_state.takeImported(imported.colours, wantWebSafe);
    if (!showMessages)
        return;
    // The short message fits only when there is nothing to add: attributes alone set the colours,
    // all were worked out and no dark scheme exists. Otherwise the text is put together from
    // paragraphs.
    if (style.attributesOnly && imported.notComputed.empty() && !imported.darkExists) {
        showMessage(m_window,
            tr("The <BODY> tag has been successfully imported.\n"
               "Any missing attributes have been set to default values."),
            tr("Tag imported"), QMessageBox::Information);
        return;
    }
    // With attributesOnly true, LINK not computed and no dark scheme, two paragraphs result: the
    // tag text, then "LINK could not be worked out here and kept the default."
    QStringList paragraphs {style.attributesOnly
            ? tr("The <BODY> tag has been successfully imported.\n"
                 "Any missing attributes have been set to default values.")
            : tr("The page's colours have been imported.\n"
                 "Any colour the page does not set is the browser's default.")};
    if (!imported.notComputed.empty()) {
        QStringList names;
        // The length is passed with the pointer, so the conversion does not depend on a
        // terminating zero.
        for (ColourElement e : imported.notComputed)
            names << QString::fromLatin1(
                attributeName(e).data(), qsizetype(attributeName(e).size()));
        //: %1 lists colour names such as "TEXT, LINK".
        paragraphs << tr("%1 could not be worked out here and kept the default.")
                          .arg(names.join(QStringLiteral(", ")));
    }
    if (imported.darkExists)
        paragraphs << tr("The page has colours of its own for a dark scheme as well;\n"
                         "those of the light scheme have been imported.");
    showMessage(m_window, paragraphs.join(QStringLiteral("\n\n")), tr("Colours imported"),
        QMessageBox::Information);
}
