// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line_arguments.h"

#include <QByteArray>
#include <QList>

// Start-up: prepares the settings store, runs the main window modally with
// the file named on the command line, and ends when it closes.
class CPickerApp
{
public:
    // arguments as nativeArguments() gives them (Qt's own options already
    // removed); returns the process exit code.
    int InitInstance(const QList<QByteArray> &arguments);
};
