// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fallback's command line: a registered open command, cut at its first
// placeholder and split into the program and its arguments.

#include <QStringList>

#include <optional>

// The words of command in front of its first placeholder: the program first,
// then its arguments.
//
// Words are split by the quoting rules of a desktop entry's Exec line: blanks
// separate them; a double-quoted part keeps blanks and reads a backslash before
// ", `, $ or another backslash as that character; "%%" is a percent sign. The
// placeholders are the field codes (%f %F %u %U %i %c %k, and the deprecated %d
// %D %n %N %v %m) and "%1". Everything from the first placeholder on is
// dropped, also the rest of its word; a word that had nothing before the
// placeholder (%u, "%1") is dropped whole. Nothing after the placeholder is
// read, so broken quoting there does no harm.
//
// An empty list for a command without any word; nothing when a quote before
// the first placeholder is never closed.
std::optional<QStringList> splitOpenCommand(const QString &command);
