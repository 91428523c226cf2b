// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_commands.h"

#include "model/colour_set.h"

#include <QCoreApplication>

ElementColourCommand::ElementColourCommand(
    ColourSet &state, ColourElement element, COLORREF before, COLORREF after, const QString &text)
    : QUndoCommand(text)
    , m_state(state)
    , m_element(element)
    , m_before(before)
    , m_after(after)
{ }

void ElementColourCommand::undo()
{
    m_state.applyElementColour(m_element, m_before);
}

void ElementColourCommand::redo()
{
    m_state.applyElementColour(m_element, m_after);
}

ChannelEditCommand::ChannelEditCommand(ColourSet &state, const QObject *control, int run,
    ColourElement element, COLORREF before, COLORREF after)
    // The history's texts keep the context the catalogues hold them in.
    : ElementColourCommand(state, element, before, after,
        QCoreApplication::translate("ColourState", "Change a channel"))
    , m_control(control)
    , m_run(run)
{ }

bool ChannelEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ChannelEditCommand *>(other);
    // A change from no control (a screen reader setting a value) is a step
    // of its own.
    if (!m_control || next->m_control != m_control || next->m_run != m_run
        || next->m_element != m_element)
        return false;
    m_after = next->m_after;
    // A run that came back to where it began leaves nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

ColourSetCommand::ColourSetCommand(ColourSet &state, const QString &text, const BodyColours &before,
    bool webSafeBefore, const BodyColours &after, bool webSafeAfter)
    : QUndoCommand(text)
    , m_state(state)
    , m_before(before)
    , m_after(after)
    , m_webSafeBefore(webSafeBefore)
    , m_webSafeAfter(webSafeAfter)
{ }

void ColourSetCommand::undo()
{
    m_state.applyColours(m_before, m_webSafeBefore);
}

void ColourSetCommand::redo()
{
    m_state.applyColours(m_after, m_webSafeAfter);
}
