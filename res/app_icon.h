// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application icon (icon 128) with every size that res/icons holds, so
// that the title bar, the task bar and the About box each get a sharp picture.
QIcon applicationIcon();

// The same pictures for the title bar, offered up to 128 px. On X11 the
// window hands the window manager every size its icon offers, in one
// property sent before the window is shown; the 256 px picture alone would
// be three quarters of it (256 KiB), for a size that no title bar, task bar
// or window switcher draws at 100 %, and desktops take their large icons
// from the desktop entry's themed icon anyway.
inline constexpr int kLargestWindowIcon = 128;
QIcon applicationWindowIcon();
