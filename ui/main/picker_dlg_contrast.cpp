// SPDX-License-Identifier: GPL-3.0-or-later
// "Raise contrast to 4.5:1 (AA)" and "Raise contrast to 7:1 (AAA)": the
// current colour becomes the nearest one that reaches the ratio against the
// background or, when the background is current, against the text.
#include "ui/main/picker_dlg.h"

#include "core/contrast_fix.h"

#include <QAction>
#include <QMenu>

namespace {

struct ContrastEntry
{
    double target;
    const char *text;
};

constexpr ContrastEntry kContrastEntries[] = {
    {kContrastAA, "Raise contrast to 4.5:1 (AA)"},
    {kContrastAAA, "Raise contrast to 7:1 (AAA)"},
};

// The colour that the current one is read against.
COLORREF counterpart(const ColourSet &colours, ColourElement current)
{
    return current == ColourElement::BGCOLOR ? colours[ColourElement::TEXT]
                                             : colours[ColourElement::BGCOLOR];
}

QString entryText(double target)
{
    for (const ContrastEntry &entry : kContrastEntries) {
        if (entry.target == target)
            return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("Raise contrast");
}

} // namespace

bool CPickerDlg::canRaiseContrast(double target) const
{
    // Black and white are among the web-safe colours, so what the search
    // would answer is the same in web-safe mode.
    return ContrastFixNeeded(*m_pCurrent, counterpart(m_colours, currentElement()), target)
        == ContrastFixResult::Raised;
}

void CPickerDlg::raiseContrast(double target)
{
    const ContrastFix fix
        = RaiseContrast(*m_pCurrent, counterpart(m_colours, currentElement()), target, m_bWebSafe);
    if (fix.result == ContrastFixResult::Raised)
        setCurrentColour(fix.colour, entryText(target));
}

void CPickerDlg::addContrastActions(QMenu *menu)
{
    menu->addSeparator();
    for (const ContrastEntry &entry : kContrastEntries) {
        QAction *action = menu->addAction(QString::fromLatin1(entry.text));
        action->setEnabled(canRaiseContrast(entry.target));
        connect(action, &QAction::triggered, this,
            [this, target = entry.target] { raiseContrast(target); });
    }
}
