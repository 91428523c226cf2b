// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Start-up: prepares the settings store, runs the main window modally with
// the file named on the command line, and ends when it closes.
class CPickerApp
{
public:
    // arguments as QCoreApplication::arguments() gives them (Qt's own options
    // already removed); returns the process exit code.
    int InitInstance(const QStringList &arguments);
};

// The file named on the command line: the first argument after the program
// name that is not empty and does not begin with "-" (nor, on Windows, with
// "/"), or an empty string.
QString commandLineFileName(const QStringList &arguments);
