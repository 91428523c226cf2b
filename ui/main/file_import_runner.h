// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the <BODY> tag of a file for the main window on a thread of its own,
// so that a huge file or a slow folder never stops the window from painting.
// Until the scan ends the window takes no input; once it has taken half a
// second a modal progress dialog with a Cancel button shows over the window.

#include <QString>

#include <chrono>
#include <filesystem>
#include <string>

class QWidget;

class FileImportRunner
{
public:
    enum class Result { Found, NotFound, Cancelled };

    // How long a scan runs before the progress dialog shows.
    static constexpr int kDialogDelayMs = 500;

    // The tag of the file's first <BODY ...> as ReadBodyTagFromFile gives
    // it; Cancelled when the user pressed Cancel, tag then untouched. The
    // dialog names the file by shownName.
    static Result readBodyTag(QWidget *parent, const std::filesystem::path &path,
        const QString &shownName, std::string &tag);

    // For tests: a pause before each piece of the file, as a slow folder
    // gives it.
    static void setPieceDelayForTesting(std::chrono::milliseconds delay);
};
