// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/contrast_raise.h"

#include "core/contrast.h"
#include "core/contrast_fix.h"
#include "model/colour_editor.h"
#include "ui/main/contrast_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Works out whether the current colour can be raised to a contrast threshold, words the menu
// entries and applies the change. Every path asks the core for the same pair, the current colour
// and its counterpart, so the text, the enabled state and the action follow one rule. Nothing is
// kept between calls: each reads the editor's state afresh. The table below supplies both the
// thresholds offered and their translatable texts.
struct ContrastEntry
{
    double target;
    const char *text;
};

constexpr ContrastEntry kContrastEntries[] = {
    //: %1 is the threshold, "4.5:1" as the locale writes it
    {kContrastAA, QT_TRANSLATE_NOOP("ContrastRaise", "Raise contrast to %1 (AA)")},
    //: %1 is the threshold, "7:1"
    {kContrastAAA, QT_TRANSLATE_NOOP("ContrastRaise", "Raise contrast to %1 (AAA)")},
};

// The colour that the current one is read against.
COLORREF counterpart(const ColourEditor &state)
{
    const BodyColours &colours = state.colours();
    return state.currentElement() == ColourElement::BGCOLOR ? colours[ColourElement::TEXT]
                                                            : colours[ColourElement::BGCOLOR];
}

QString entryText(double target)
{
    for (const ContrastEntry &entry : kContrastEntries) {
        // An exact comparison of doubles holds here because addActions() takes its targets from
        // this same table. Any other value, even one very near to an entry's, gets the general
        // text without a figure.
        if (entry.target == target)
            return ContrastRaise::tr(entry.text)
                .arg(QString::fromStdString(translatedContrastTexts().formatThreshold(target)));
    }
    return ContrastRaise::tr("Raise contrast");
}

} // namespace

ContrastRaise::ContrastRaise(ColourEditor &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{ }

bool ContrastRaise::canRaise(double target) const
{
    // Black and white are among the web-safe colours, so what the search
    // would answer is the same in web-safe mode.
    return ContrastFixNeeded(m_state.currentColour(), counterpart(m_state), target)
        == ContrastFixResult::Raised;
}

// Searches again rather than relying on the state the menu was built with. When the result is not
// Raised, the editor is left alone and no step is made.
void ContrastRaise::raise(double target)
{
    const ContrastFix fix
        = RaiseContrast(m_state.currentColour(), counterpart(m_state), target, m_state.isWebSafe());
    if (fix.result == ContrastFixResult::Raised)
        m_state.setCurrentColour(fix.colour, entryText(target));
}

QString ContrastRaise::menuText(double target) const
{
    return menuText(
        target, ContrastFixNeeded(m_state.currentColour(), counterpart(m_state), target));
}

QString ContrastRaise::menuText(double target, ContrastFixResult result) const
{
    switch (result) {
    // Raised needs no explanation added, so it leaves the switch for the plain entry text at the
    // end.
    case ContrastFixResult::Raised:
        break;
    case ContrastFixResult::AlreadyReached: {
        const double ratio = ContrastRatio(m_state.currentColour(), counterpart(m_state));
        //: The figure is the contrast the colours have now, e.g. "8.21:1".
        return tr("%1 \u2013 reached (%2)")
            .arg(entryText(target),
                QString::fromStdString(
                    translatedContrastTexts().formatRatio(ShownContrastRatio(ratio, target))));
    }
    case ContrastFixResult::Unreachable:
        return tr("%1 \u2013 no colour reaches it").arg(entryText(target));
    }
    return entryText(target);
}

void ContrastRaise::addActions(QMenu *menu)
{
    menu->addSeparator();
    for (const ContrastEntry &entry : kContrastEntries) {
        const ContrastFixResult result
            = ContrastFixNeeded(m_state.currentColour(), counterpart(m_state), entry.target);
        // The result found above serves both the text and the enabled state, so the two cannot
        // disagree and the check runs once per entry.
        QAction *action = menu->addAction(menuText(entry.target, result));
        action->setEnabled(result == ContrastFixResult::Raised);
        connect(
            action, &QAction::triggered, this, [this, target = entry.target] { raise(target); });
    }
}
