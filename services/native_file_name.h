// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File names as the system spells them. On Unix a name is a string of bytes
// that need not be text in any encoding (a Latin-1 "é" is the byte 0xE9), so
// a name from the command line or from a drop is carried as those very bytes
// to the file scanner, never through a QString. On Windows names are UTF-16;
// they are carried as UTF-8, which keeps every one.

#include <QByteArray>
#include <QString>

#include <filesystem>

class QUrl;

// The path that opens the file with this native name.
std::filesystem::path nativePath(const QByteArray &name);

// The native name of a file named by text (a file dialog, a typed name).
QByteArray nativeName(const QString &name);

// The name as text for a message; bytes that are no text show as U+FFFD.
QString displayName(const QByteArray &name);

// The native name of a local file URL: its path percent-decoded to bytes (a
// host other than the local one as "//host" in front, as Qt does); empty for
// any other URL.
QByteArray localFileName(const QUrl &url);
