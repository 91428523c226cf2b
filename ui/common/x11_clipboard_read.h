// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/owner_reading.h"

#include <QByteArray>

// The clipboard's text asked of its owner on a connection to the X server of
// its own, so that the caller's thread waits for nobody but the server: an
// owner that does not answer by the deadline is given up on. UTF8_STRING is
// asked first, then STRING, then TEXT; a text sent in pieces (INCR) is taken
// piece by piece within the same deadline, up to OwnerReading::kMaxBytes.
// Blocking: meant for a thread of its own, and never for the clipboard this
// process owns, whose requests its window serves.
class X11ClipboardRead
{
public:
    using Reading = OwnerReading;
    using Outcome = OwnerReading::Outcome;

    // display: as DISPLAY names it; empty for DISPLAY itself. NoServer when
    // it cannot be opened.
    static Reading read(const QByteArray &display, int deadlineMs);
};
