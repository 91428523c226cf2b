// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts a new page in place of a file, keeping what belongs to the file
// itself. A new file, or one that a replacement would leave as it was, is
// replaced through a temporary file beside it and one rename once every byte
// is on the disk: readers see the old page or the new one, never a part. Where
// the replacement could not keep the owner, the group or the mode (setgid
// included), or where the file has other names (hard links), or the folder
// takes no new file or refuses the rename (a sticky folder), the file itself is
// written over and keeps its identity; its old bytes are kept and put back
// when that write fails. Either way a failure leaves the old page as it was.

#include <QString>

#include <string>

// True when path holds bytes and nothing else. On failure reason is the
// system's word for it ("No space left on device"), or empty when the path
// names something that is no place for a page (a device, a FIFO, a socket).
bool writePageFile(const QString &path, const std::string &bytes, QString &reason);
