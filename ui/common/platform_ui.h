// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything modal or outside the process goes through PlatformUi: message
// boxes, the warning beep, the colour chooser, the open and save dialogs and
// the desktop's opening of a URL. QtPlatformUi is the real one; tests install
// a scripted one with PlatformUi::setInstance() that answers and records.

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class QUrl;
class QWidget;

struct FileType
{
    // The types the open and save dialogs offer.
    static FileType html();
    static FileType text();
    static FileType all();

    QString label; // shown as it stands: "HTML Files (*.html, *.htm)"
    QStringList patterns; // what it matches: {"*.html", "*.htm"}
};

struct FileDialogRequest
{
    QString fileName; // filled in when the dialog opens
    QString defaultSuffix; // added to a name typed without one
    QList<FileType> fileTypes; // the first one is selected at the start
    bool mustExist = false; // open: only an existing file is accepted
    bool confirmOverwrite = false; // save: ask before an existing file is taken
};

class PlatformUi
{
public:
    virtual ~PlatformUi();

    // A modal message box over parent; returns the button pressed.
    virtual QMessageBox::StandardButton messageBox(QWidget *parent, const QString &text,
        const QString &caption, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
        = 0;
    // The warning sound.
    virtual void beep() = 0;
    // The colour chooser, opened on initial with its custom part shown;
    // nothing when it was cancelled.
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) = 0;
    // The full path chosen, or an empty string when the dialog was cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString saveFileName(QWidget *parent, const FileDialogRequest &request) = 0;
    // Hands a URL to the desktop; true when a program took it.
    virtual bool openUrl(const QUrl &url) = 0;

    // The one in use: the Qt one unless a test installed another.
    static PlatformUi &instance();
    // Installs ui (not owned); nullptr goes back to the Qt one.
    static void setInstance(PlatformUi *ui);
};

// How long a desktop opener may run before it counts as having opened a URL.
inline constexpr std::chrono::milliseconds kDesktopOpenWaitLimit {3000};

class QtPlatformUi : public PlatformUi
{
public:
    // waitLimit: how long a desktop opener may run before it counts as having
    // opened the URL (see XdgOpener); tests shorten it.
    explicit QtPlatformUi(std::chrono::milliseconds waitLimit = kDesktopOpenWaitLimit)
        : m_waitLimit(waitLimit)
    { }

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &text,
        const QString &caption, QMessageBox::Icon icon,
        QMessageBox::StandardButtons buttons) override;
    void beep() override;
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override;
    QString openFileName(QWidget *parent, const FileDialogRequest &request) override;
    QString saveFileName(QWidget *parent, const FileDialogRequest &request) override;
    // On Linux and the other freedesktop systems through xdg-open, whose exit
    // status decides; elsewhere through QDesktopServices.
    bool openUrl(const QUrl &url) override;

private:
    [[maybe_unused]] std::chrono::milliseconds m_waitLimit;
};
