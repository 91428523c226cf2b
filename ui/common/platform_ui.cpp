// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/platform_ui.h"

#ifdef SWATCHLING_XDG_OPEN
#include "ui/common/xdg_opener.h"
#endif

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace {

PlatformUi *g_installed = nullptr;

QStringList fileDialogFilters(const QList<FileType> &types)
{
    // Qt takes the patterns from the last parenthesised part of a filter and
    // splits them at blanks, so a label of its own such as "HTML Files
    // (*.html, *.htm)" would match "*.html," and nothing else. Each label is
    // therefore followed by the patterns Qt reads, and HideNameFilterDetails
    // strips that part again, so the label is shown as it stands.
    QStringList filters;
    for (const FileType &type : types)
        filters.append(type.label + QStringLiteral(" (") + type.patterns.join(QLatin1Char(' '))
            + QLatin1Char(')'));
    return filters;
}

void prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(fileDialogFilters(request.fileTypes));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

QString runFileDialog(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

FileType FileType::html()
{
    return {QCoreApplication::translate("FileType", "HTML Files (*.html, *.htm)"),
        {QStringLiteral("*.html"), QStringLiteral("*.htm")}};
}

FileType FileType::text()
{
    return {
        QCoreApplication::translate("FileType", "Text Files (*.txt)"), {QStringLiteral("*.txt")}};
}

FileType FileType::all()
{
    // "*.*" would pass over names without a dot.
    return {QCoreApplication::translate("FileType", "All Files (*.*)"), {QStringLiteral("*")}};
}

PlatformUi::~PlatformUi() = default;

PlatformUi &PlatformUi::instance()
{
    static QtPlatformUi qtUi;
    return g_installed ? *g_installed : qtUi;
}

void PlatformUi::setInstance(PlatformUi *ui)
{
    g_installed = ui;
}

QMessageBox::StandardButton QtPlatformUi::messageBox(QWidget *parent, const QString &text,
    const QString &caption, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Enter answers OK, or Yes where there is no OK; Escape answers Cancel.
    for (auto b : {QMessageBox::Ok, QMessageBox::Yes}) {
        if (buttons & b) {
            box.setDefaultButton(b);
            break;
        }
    }
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtPlatformUi::beep()
{
    QApplication::beep();
}

std::optional<QColor> QtPlatformUi::chooseColour(QWidget *parent, const QColor &initial)
{
    QColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

QString QtPlatformUi::openFileName(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    prepareFileDialog(dialog, request);
    return runFileDialog(dialog);
}

QString QtPlatformUi::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    prepareFileDialog(dialog, request);
    return runFileDialog(dialog);
}

bool QtPlatformUi::openUrl(const QUrl &url)
{
#ifdef SWATCHLING_XDG_OPEN
    // QDesktopServices only says that xdg-open was started, not whether it
    // found a program for the URL.
    return XdgOpener(m_waitLimit).open(QString::fromLatin1(url.toEncoded()));
#else
    return QDesktopServices::openUrl(url);
#endif
}
