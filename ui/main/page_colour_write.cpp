// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/page_colour_write.h"

#include "model/colour_editor.h"
#include "services/native_file_name.h"
#include "services/page_colour_writer.h"
#include "ui/common/platform_ui.h"
#include "ui/main/page_write_dlg.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Takes the user from choosing a page to having the colours written into it. The page is read
// once, and two plans are made from that reading, one for each answer to the dialog's question
// about sheets. The dialog shows the text of the plan that fits the choice, and the same plan is
// handed to the writer on OK. Each failure is reported and ends the run; leaving either dialog
// without a choice ends it silently.
void showMessage(
    QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    PlatformUi::instance().messageBox(parent, text, caption, icon, QMessageBox::Ok);
}

} // namespace

PageColourWrite::PageColourWrite(const ColourEditor &state, QWidget *window)
    : QObject(window)
    , m_state(state)
    , m_window(window)
{ }

void PageColourWrite::run()
{
    FileDialogRequest request;
    // With nothing imported yet the request carries an empty name.
    request.fileName = m_lastImported.isEmpty() ? QString() : QFile::decodeName(m_lastImported);
    request.fileTypes = {FileType::html(), FileType::all()};
    request.mustExist = true;
    const QString path = PlatformUi::instance().openFileName(m_window, request);
    if (path.isEmpty())
        return;

    PageColourWriter writer;
    QString error;
    if (!writer.read(path, error)) {
        showMessage(m_window, tr("The page %1 could not be read:\n%2").arg(path, error),
            tr("Error writing colours"), QMessageBox::Warning);
        return;
    }
    PageColourTargets targets;
    const BodyColours colours = m_state.colours();
    for (int e = 0; e < kColourElementCount; ++e)
        targets.light[std::size_t(e)] = colours[ColourElement(e)];
    const QString shown = QFileInfo(path).fileName();
    // The index is the sheet choice: 0 leaves it off, 1 turns it on. Both are made before the
    // dialog opens, so switching there only changes which one is described.
    PageEditPlan plans[2] = {writer.plan(targets, false), writer.plan(targets, true)};
    // Captures by reference, which holds because the dialog is a local of this function and is
    // gone before the plans are.
    const auto text = [&](bool inSheets) {
        const PageEditPlan &plan = plans[inSheets ? 1 : 0];
        QStringList lines;
        for (const PageColourChange &c : plan.changes) {
            // A copy, so that the shortening to the bare file name affects only the text; the plan
            // keeps the path that the writer needs.
            PageColourChange named = c;
            named.file = QFileInfo(QFile::decodeName(QByteArray::fromStdString(c.file)))
                             .fileName()
                             .toStdString();
            lines.append(pageColourChangeText(named));
        }
        for (const PageEditNote &n : plan.notes)
            lines.append(pageEditNoteText(n, path));
        const std::string page = QFile::encodeName(path).toStdString();
        for (const PageEditFile &f : plan.files) {
            // The page itself is not a sheet. For the other files a line on the pages that link to
            // them is added, since a change there can reach beyond this page.
            if (f.path == page)
                continue;
            const QString sheet = QFile::decodeName(QByteArray::fromStdString(f.path));
            lines.append(sheetSharingText(QFileInfo(sheet).fileName(),
                OtherPagesLinking(f.path, std::filesystem::path(page), {})));
        }
        // Judged by the files, not by the lines so far: a plan may have notes and still write
        // nothing.
        if (plan.files.empty())
            lines.append(tr("Nothing changes: the page shows these colours already."));
        return lines.join(QLatin1Char('\n'));
    };
    PageWriteDlg dialog(shown, text, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PageEditPlan &plan = plans[dialog.inSheets() ? 1 : 0];
    // OK can be pressed on a plan without files; there is then nothing to write and no message
    // claims otherwise.
    if (plan.files.empty())
        return;
    QStringList written;
    if (!writer.write(plan, written, error)) {
        QString message = tr("The colours could not be written into %1:\n%2").arg(path, error);
        // Writing can fail after some files have been changed, so the message lists those already
        // written.
        if (!written.isEmpty())
            message += QLatin1Char('\n')
                + tr("Written before the error:\n%1").arg(written.join(QLatin1Char('\n')));
        showMessage(m_window, message, tr("Error writing colours"), QMessageBox::Critical);
        return;
    }
    showMessage(m_window,
        tr("The colours were written into:\n%1").arg(written.join(QLatin1Char('\n'))),
        tr("Colours written"), QMessageBox::Information);
}
