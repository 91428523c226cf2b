// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The freedesktop answers to the classes-root keys of AssociationReader.
//
// ".htm" (any ".ext") is the desktop-file id of the default application for
// the extension's MIME type (text/html), found through the mimeapps.list files
// in their order: $XDG_CONFIG_HOME, each of $XDG_CONFIG_DIRS, then the
// applications folders of $XDG_DATA_HOME and each of $XDG_DATA_DIRS, every
// folder's desktop-specific files (<desktop>-mimeapps.list for each name in
// $XDG_CURRENT_DESKTOP) before its mimeapps.list. [Default Applications]
// decide first; when none of them names an installed application, the added
// associations and then the desktop entries that list the type do, less the
// removed associations.
//
// "<desktop-file id>\shell\open\command" is the Exec line of that desktop
// entry, with the string escapes (\s \n \t \r \\) undone and its quoting
// kept for the command splitter.

#include "ui/hyperlink/association_reader.h"

class XdgAssociationReader : public AssociationReader
{
public:
    long ReadKeyDefaultValue(const QString &subKey, QString &output) const override;

    // The desktop-file id of the default application for mimeType, or an
    // empty string.
    static QString defaultApplication(const QString &mimeType);
    // The desktop entry file that id names: the first applications folder
    // that has it wins, "-" in the id also standing for a subfolder. An
    // empty string when no folder has it.
    static QString desktopEntryPath(const QString &desktopId);
};
