// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puts a new page in place of a file, keeping what belongs to the file
// itself. A new file, or one that a replacement would leave as it was, is
// replaced through a temporary file beside it and one rename once every byte
// is on the disk: readers see the old page or the new one, never a part. The
// temporary file takes the old file's owner, group, mode and extended
// attributes (its access control list among them). Where the replacement
// could not keep one of these, or where the file has other names (hard
// links), or the folder takes no new file or refuses the rename (a sticky
// folder), the file itself is written over and keeps its identity: a flushed
// copy of the old page is made first, beside the file where the folder takes
// it, so that at every moment the old page or the new one is whole on the
// disk; the copy is put back when the write fails and removed once the new
// page is on the disk. Either way a failure leaves the old page as it was.
//
// A name that is a link, or a chain of links, leads to the file that is
// written; a chain that ends at nothing makes the file at its end.

#include <QString>
#include <QStringList>

#include <string>

// True when path holds bytes and nothing else. On failure reason is the
// system's word for it ("No space left on device"), or empty when the path
// names something that is no place for a page (a device, a FIFO, a socket).
// leftCopies names every copy of an earlier page of this file that is on
// the disk afterwards: one that this write could not put back, or one that
// an earlier write left when the program was stopped half-way.
bool writePageFile(
    const QString &path, const std::string &bytes, QString &reason, QStringList &leftCopies);

// The lines that tell the user where those copies are, or an empty text.
QString leftCopiesNote(const QStringList &leftCopies);

// The steps of a write over the file itself; the hook, when one is set, runs
// right after each. Tests stop the program there.
enum class InPlaceStep { CopyKept, Written, Truncated, Flushed, CopyRemoved };
using InPlaceStepHook = void (*)(InPlaceStep);
void setInPlaceStepHook(InPlaceStepHook hook);
