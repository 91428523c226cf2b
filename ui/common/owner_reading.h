// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What asking another program for the clipboard's text gave, on a thread of
// its own (X11ClipboardRead, WaylandClipboardRead).
struct OwnerReading
{
    // A text larger than this is cut here; it is longer than any paste the
    // program takes, which refuses it by its length.
    static constexpr qsizetype kMaxBytes = 64 * 1024 * 1024;

    enum class Outcome {
        Text, // text holds the clipboard's text, empty when it holds none
        NoAnswer, // the owner did not answer in time
        NoServer, // no clipboard could be asked this way
    };

    Outcome outcome = Outcome::Text;
    QString text;
};
