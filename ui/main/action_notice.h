// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"

#include <QString>

class QWidget;

// What a pick, a paste, an undo or a redo did, said to a screen reader's
// user through the window's SpokenNotice: the focused control does not
// change, so nothing else would say it.
namespace ActionNotice {

// "Picked #1E90FF for the text"
QString picked(COLORREF colour, ColourElement element);
// "Pasted #1E90FF for the text"
QString pasted(COLORREF colour, ColourElement element);
// "Undone: Paste a colour", "Redone: Paste a colour"
QString undone(const QString &step);
QString redone(const QString &step);

void tell(QWidget *window, const QString &text);

} // namespace ActionNotice
