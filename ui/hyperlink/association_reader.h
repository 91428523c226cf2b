// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the program registered for opening HTML pages is looked up.
//
// The lookup speaks in the keys of the classes root: ".htm" holds the name of
// the class of HTML pages, "<class>\shell\open\command" the command line
// that opens one (the backslashes are plain characters). The freedesktop
// reader (XdgAssociationReader) answers them from the mimeapps.list files and
// desktop entries; a registry reader can take its place on Windows.

#include <QString>

// The registry's result codes, which every reader answers with.
#ifndef ERROR_SUCCESS // else <windows.h> came first, with the same values
inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_MORE_DATA = 234;
#endif

// A value is read into a buffer of this many bytes, its terminator included;
// a longer one does not fit and is not read.
inline constexpr int kKeyValueBufferBytes = 260;

class AssociationReader
{
public:
    virtual ~AssociationReader();

    // Copies the default value of subKey into output and returns
    // ERROR_SUCCESS; otherwise returns the error and leaves output as it was.
    virtual long ReadKeyDefaultValue(const QString &subKey, QString &output) const = 0;

    // The reader of this platform.
    static const AssociationReader &platformReader();
};
