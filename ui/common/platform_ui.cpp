// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/platform_ui.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace {
PlatformUi *g_installed = nullptr;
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
    // As on the platform the layouts come from, the first button is the default.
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
    Q_UNUSED(parent);
    Q_UNUSED(request);
    return {}; // TODO(import): the open dialog
}

QString QtPlatformUi::saveFileName(QWidget *parent, const FileDialogRequest &request)
{
    Q_UNUSED(parent);
    Q_UNUSED(request);
    return {}; // TODO(page writer): the save dialog
}

bool QtPlatformUi::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
