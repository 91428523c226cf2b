// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the colours of a page for the main window (its <BODY> attributes and
// its style sheets, as core/css/page_style.h reads them) on a thread of its
// own, so that a huge file or a slow folder never stops the window from
// painting.
// Until the scan ends the window takes no input; once it has taken half a
// second a modal progress dialog with a Cancel button shows over the window.

#include "core/css/page_style.h"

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

    // The page's style as ReadPageStyleFile gives it, Found for a page;
    // Cancelled when the user pressed Cancel, style then untouched. The
    // dialog names the file by shownName.
    static Result readPageStyle(QWidget *parent, const std::filesystem::path &path,
        const QString &shownName, PageStyle &style);

    // For tests: a pause before each piece of the file, as a slow folder
    // gives it.
    static void setPieceDelayForTesting(std::chrono::milliseconds delay);
};
