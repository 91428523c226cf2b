// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/owner_reading.h"

struct wl_display;

// The clipboard's text asked of its owner on the window's connection to the
// Wayland compositor, through a data device and an event queue of its own,
// so that only the compositor is waited for and the owner no longer than
// the deadline. The compositor gives the clipboard to the program whose
// window has the keyboard, as it does at a paste. Blocking: meant for a
// thread of its own, and never for the clipboard this process owns, whose
// requests its window serves. NoServer when the compositor offers no
// clipboard to this device.
class WaylandClipboardRead
{
public:
    using Reading = OwnerReading;
    using Outcome = OwnerReading::Outcome;

    static Reading read(wl_display *display, int deadlineMs);
};
