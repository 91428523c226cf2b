// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A paste that gives no colour: the warning beep, and a short balloon at the
// control that got it, as native edit boxes show, going by itself.
namespace RefusedPaste {

// "Not a colour: banana" or "Colours with transparency cannot be used in a
// page"; a long text is cut short.
QString refusal(const QString &pasted);
void tell(QWidget *at, const QString &pasted);
// The beep, and reason in the balloon.
void refuse(QWidget *at, const QString &reason);

// How long the balloon stays.
inline constexpr int kBalloonMs = 4000;

} // namespace RefusedPaste
