// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// swatchling --fix FILE...: mends the failing checks of pages, as Raise
// contrast does, and writes the colours back into each page (and with
// --in-sheets into the local sheets that decide them) through the page
// writer, with no window, display or settings.

// A --fix among the arguments before any "--".
bool pageFixRequested(int argc, const char *const argv[]);

// Runs the mending and returns the exit status: 2 when a page could not be
// read or written or the command line is wrong, else 1 when a check could
// not be mended, else 0. Makes a QCoreApplication of its own.
int runPageFix(int argc, char *argv[]);
