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
// it (else in a folder of the program's own that only its user may enter),
// so that at every moment the old page or the new one is whole on the disk;
// the copy is put back when the write fails and removed once the new page is
// on the disk. Either way a failure leaves the old page as it was. Nothing
// is written over a file that another program replaced or wrote to since it
// was read.
//
// The copy lets in no one whom the page keeps out: before a byte is in it,
// it has the page's owner, group, mode and access list, or, where the owner
// cannot be given, it is the writer's alone (0600). A page has one copy at
// most: one that a stopped write left holds the last page known to be whole
// (the page beside it may be torn), so the next write keeps it, makes no
// other and removes it once the page is whole; when that write fails, the
// page is put back as it was before it, from a temporary copy that goes
// with the write, and the kept copy stays.
//
// Temporary files are named ".NAME.swatchling-tmp-" and eight letters or
// digits, and locked (flock) while they are written; each write of a page
// first removes those of its files that a stopped write left and no one
// holds. Where the page's name leaves no room under the longest name the
// folder takes, the names of the copy and of the temporary files are
// shortened, their ends kept.
//
// A name that is a link, or a chain of links, leads to the file that is
// written; a chain that ends at nothing makes the file at its end.

#include <QString>
#include <QStringList>

#include <string>

// True when path holds bytes and nothing else. On failure reason is the
// system's word for it ("No space left on device"), or says that another
// program replaced or changed the file meanwhile, or is empty when the path
// names something that is no place for a page (a device, a FIFO, a socket).
// leftCopies names every copy of an earlier page of this file that is on
// the disk afterwards: the one that this write could not put back first,
// then those that an earlier program numbered.
bool writePageFile(
    const QString &path, const std::string &bytes, QString &reason, QStringList &leftCopies);

// The lines that tell the user where the first of those copies is and how
// many others there are, or an empty text.
QString leftCopiesNote(const QStringList &leftCopies);

// The steps of a write; the hook, when one is set, runs right after each.
// Tests stop or pause the program there. TemporaryNamed belongs to a
// replacement through a temporary file (it has its name, the rename is
// next); the others to a write over the file itself.
enum class WriteStep { TemporaryNamed, CopyKept, Written, Truncated, Flushed, CopyRemoved };
using WriteStepHook = void (*)(WriteStep);
void setWriteStepHook(WriteStepHook hook);

// Whether files are made nameless where the system can (the default).
// Tests turn it off to see what a file system without such files does.
void setNamelessFilesUsed(bool used);
