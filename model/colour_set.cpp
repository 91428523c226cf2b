// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_set.h"

ColourSet::ColourSet(const BodyColours &colours, bool webSafe, QObject *parent)
    : QObject(parent)
    , m_colours(colours)
    , m_bWebSafe(webSafe)
{
    m_pCurrent = &m_colours[ColourElement::BGCOLOR];
}

ColourElement ColourSet::currentElement() const
{
    return static_cast<ColourElement>(m_pCurrent - m_colours.values.data());
}

void ColourSet::applyElementColour(ColourElement element, COLORREF colour)
{
    const bool moved = element != currentElement();
    m_colours[element] = colour;
    m_pCurrent = &m_colours[element];
    notify(moved ? ElementChanged | ColourChanged : Changes(ColourChanged), m_stepSource);
}

void ColourSet::applyColours(const BodyColours &colours, bool webSafe)
{
    Changes changes;
    if (webSafe != m_bWebSafe)
        changes |= WebSafeChanged;
    // Switching the mode on shows every colour anew, snapped or not.
    if (!(colours == m_colours) || (webSafe && !m_bWebSafe))
        changes |= AllColoursChanged;
    // Assigned in place: m_pCurrent still points at the element shown.
    m_colours.values = colours.values;
    m_bWebSafe = webSafe;
    notify(changes, m_stepSource);
}
