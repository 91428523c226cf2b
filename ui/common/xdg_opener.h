// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hands a target to the freedesktop opener, xdg-open, and waits for its
// verdict: the exit status says whether a program could take the target,
// which Qt's own opening does not tell (it reports only that xdg-open was
// started).
//
// Some back-ends of xdg-open wait until the browser they started ends. So
// xdg-open gets a few seconds: still running then counts as opened, and it
// goes on by itself, detached, adopted by the system when this watch lets go
// of it, so no zombie is left behind. Meanwhile the event loop runs without
// user input: the windows keep painting, and nothing can close the window
// that asked.

#include <QString>

#include <chrono>

class XdgOpener
{
public:
    explicit XdgOpener(std::chrono::milliseconds waitLimit)
        : m_waitLimit(waitLimit)
    { }

    // Runs the xdg-open found on PATH with target as its one argument, without
    // a shell. True when it exits with status 0 or is still running after the
    // wait limit; false for any other status, a signal, or when it is missing
    // or cannot be started.
    bool open(const QString &target) const;

private:
    std::chrono::milliseconds m_waitLimit;
};
