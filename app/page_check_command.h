// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// swatchling --check (-c) FILE...: checks the colours of pages without a
// window, a display or the settings, for a Makefile, a git hook or CI. Each
// page's colours are read from its <BODY> attributes and its style sheets as
// a browser shows them, in the light reading and the dark one; the lines
// follow the user's language, the JSON never changes.

// A --check or -c among the arguments before any "--".
bool pageCheckRequested(int argc, const char *const argv[]);

// Runs the check and returns the exit status: 2 when a file could not be
// checked or the command line is wrong, else 1 when a check fails, else 0.
// Makes a QCoreApplication of its own, none of the GUI.
int runPageCheck(int argc, char *argv[]);
