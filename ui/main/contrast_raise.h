// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/contrast_fix.h"

#include <QObject>

class ColourEditor;
class QMenu;

// "Raise contrast to 4.5:1 (AA)" and "Raise contrast to 7:1 (AAA)": the
// current colour becomes the nearest one that reaches the ratio against the
// background or, when the background is current, against the text; one step.
class ContrastRaise : public QObject
{
    Q_OBJECT

public:
    explicit ContrastRaise(ColourEditor &state, QObject *parent = nullptr);

    // Whether raising to target has anything to do: not when the contrast is
    // reached already or no colour reaches it.
    bool canRaise(double target) const;
    void raise(double target);
    // The entry's text; an entry that has nothing to do says why: "...
    // – reached (8.21:1)" or "... – no colour reaches it".
    QString menuText(double target) const;
    // A separator and the two entries, enabled as they are now, at the end
    // of menu.
    void addActions(QMenu *menu);

private:
    QString menuText(double target, ContrastFixResult result) const;

    ColourEditor &m_state;
};
