// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The colour of an outline drawn straight on a window of this palette: black
// on a light window, the window's text colour on one too dark for black
// (core/outline_colour.h).
QColor paletteOutlineColour(const QPalette &palette);
