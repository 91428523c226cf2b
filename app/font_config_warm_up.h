// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the font configuration on a thread of its own while QApplication
// connects to the display, so that the first window does not wait for it.
//
// The first text that Qt measures loads fontconfig: its configuration files
// and the list of every installed font, a few milliseconds on a bare system
// and more on a desktop with many fonts. Connecting to the display and
// loading the platform plugin take about as long, and neither needs fonts,
// so the two can overlap. wait() must return before anything measures a
// text; fontconfig keeps what the thread loaded as its current
// configuration, where Qt finds it.
//
// Where Qt does not use fontconfig (Windows, macOS) this does nothing.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    void wait();

    // Puts the variable, if set, at the end of the environment with its
    // value unchanged. Qt takes DESKTOP_STARTUP_ID out of the environment
    // while it connects to an X server, and taking an entry out shifts the
    // ones after it: fontconfig, reading the environment on the thread at
    // that moment, could step over one of them. Last in the list, it has
    // nothing after it to shift.
    static void moveToEnd(const char *name);

private:
    std::thread m_thread;
};
