// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The clipboard's text asked of its owner on a connection to the X server of
// its own, so that the caller's thread waits for nobody but the server: an
// owner that does not answer by the deadline is given up on. UTF8_STRING is
// asked first, then STRING, then TEXT; a text sent in pieces (INCR) is taken
// piece by piece within the same deadline, up to kMaxBytes. Blocking: meant
// for a thread of its own, and never for the clipboard this process owns,
// whose requests its window serves.
class X11ClipboardRead
{
public:
    // A text larger than this is cut here; it is longer than any paste the
    // program takes, which refuses it by its length.
    static constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;

    enum class Outcome {
        Text, // text holds the clipboard's text, empty when it holds none
        NoAnswer, // the owner did not answer in time
        NoServer, // the display could not be opened
    };
    struct Reading
    {
        Outcome outcome = Outcome::Text;
        QString text;
    };

    // display: as DISPLAY names it; empty for DISPLAY itself.
    static Reading read(const QByteArray &display, int deadlineMs);
};
