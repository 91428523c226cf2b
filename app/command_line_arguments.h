// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The arguments that QApplication left in argv, as the system gave them: the
// bytes of argv on Unix, UTF-8 of the wide command line on Windows.
QList<QByteArray> nativeArguments(int argc, char *argv[]);

// The file named on the command line: the first argument after the program
// name that is not empty and does not begin with "-" (nor, on Windows, with
// "/"), or an empty name; its bytes are passed on unchanged.
QByteArray commandLineFileName(const QList<QByteArray> &arguments);
