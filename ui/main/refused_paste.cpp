// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/refused_paste.h"

#include "core/css_colour.h"
#include "ui/common/platform_ui.h"
#include "ui/common/spoken_notice.h"

#include <QCoreApplication>
#include <QToolTip>
#include <QWidget>

namespace {

// Enough for any colour written out; more would be a page, not a colour.
constexpr qsizetype kShownLength = 40;

} // namespace

QString RefusedPaste::refusal(const QString &pasted)
{
    if (IsTranslucentCssColour(pasted.toStdString()))
        return QCoreApplication::translate(
            "RefusedPaste", "Colours with transparency cannot be used in a page");
    // One line, its blanks run together, so that the balloon stays small.
    QString shown = pasted.simplified();
    if (shown.size() > kShownLength)
        shown = shown.left(kShownLength - 1) + QChar(0x2026);
    return QCoreApplication::translate("RefusedPaste", "Not a colour: %1").arg(shown);
}

void RefusedPaste::tell(QWidget *at, const QString &pasted)
{
    refuse(at, refusal(pasted));
}

void RefusedPaste::refuse(QWidget *at, const QString &reason)
{
    PlatformUi::instance().beep();
    if (!at)
        return;
    // Below the control, where the pointer and the caret are not. A screen
    // reader leaves balloons unread, so its user hears the text as a notice.
    QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), reason, at, QRect(), kBalloonMs);
    SpokenNotice::sayIn(at->window(), reason);
}
