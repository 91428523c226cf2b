// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into swatchling_dark, never into swatchling: the real program with
// the Fusion style and the dark desktop palette of dark_palette.h, as a
// dark KDE or GNOME theme would hand them to Qt. For looking at the window
// and for its screenshot with a dark palette (scripts/screenshot).

#include "tests/support/dark_palette.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

void applyDarkPalette()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkDesktopPalette());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(applyDarkPalette)
