// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PlatformUi for tests: it installs itself for its lifetime, answers from
// queues filled by the test and records every request, so a test can assert
// the text, caption, icon and buttons of each message box it caused.

#include "ui/common/platform_ui.h"

#include <QUrl>

#include <chrono>

struct MessageRecord
{
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

class ScriptedUi : public PlatformUi
{
public:
    ScriptedUi() { PlatformUi::setInstance(this); }
    ~ScriptedUi() override { PlatformUi::setInstance(nullptr); }

    // Answers, taken in order. An empty queue answers a message box with its
    // first button (Ok or Yes), cancels the chooser and the file dialogs.
    QList<QMessageBox::StandardButton> messageAnswers;
    QList<std::optional<QColor>> colourAnswers;
    QStringList openAnswers;
    QStringList saveAnswers;
    bool openUrlResult = false;

    // What was asked.
    QList<MessageRecord> messages;
    int beeps = 0;
    QList<QColor> colourRequests;
    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<QUrl> openedUrls;

    QMessageBox::StandardButton messageBox(QWidget *, const QString &text, const QString &caption,
        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) override
    {
        messages.append({text, caption, icon, buttons});
        if (!messageAnswers.isEmpty())
            return messageAnswers.takeFirst();
        return (buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    void beep() override { ++beeps; }
    std::optional<QColor> chooseColour(QWidget *, const QColor &initial) override
    {
        colourRequests.append(initial);
        return colourAnswers.isEmpty() ? std::nullopt : colourAnswers.takeFirst();
    }
    QString openFileName(QWidget *, const FileDialogRequest &request) override
    {
        openRequests.append(request);
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString saveFileName(QWidget *, const FileDialogRequest &request) override
    {
        saveRequests.append(request);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        return openUrlResult;
    }
};

// The same, except that URLs go to the real desktop opener (through a fake
// xdg-open of the test's own on PATH, see FakeDesktop::setXdgOpen), which
// counts as having opened a URL after waitLimit.
class DesktopOpenerUi : public ScriptedUi
{
public:
    explicit DesktopOpenerUi(std::chrono::milliseconds waitLimit = std::chrono::milliseconds(500))
        : m_desktop(waitLimit)
    { }

    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        return m_desktop.openUrl(url);
    }

private:
    QtPlatformUi m_desktop;
};
