// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of the core for translation, Qt's QT_TRANSLATE_NOOP without
// Qt: the core keeps the English text, and the program translates it in the
// context given where it shows it (lupdate reads the mark with
// -tr-function-alias QT_TRANSLATE_NOOP+=CORE_TRANSLATE_NOOP).
#define CORE_TRANSLATE_NOOP(context, text) text
