// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_commands.h"

#include <utility>

// Carries out undo and redo by handing stored values back to the ColourCommandTarget; no colour is
// changed here directly. The single-element and whole-set steps each keep a before and an after
// state. Channel steps add a control and a run number, by which successive ones fold into one.
ElementColourCommand::ElementColourCommand(ColourCommandTarget &target, ColourElement element,
    COLORREF before, COLORREF after, const QString &text)
    : QUndoCommand(text)
    , m_target(target)
    , m_element(element)
    , m_before(before)
    , m_after(after)
{ }

void ElementColourCommand::undo()
{
    m_target.restoreElementColour(m_element, m_before);
}

void ElementColourCommand::redo()
{
    // The exchange clears the flag, so just one redo() is skipped.
    if (std::exchange(m_done, false))
        return;
    m_target.restoreElementColour(m_element, m_after);
}

ChannelEditCommand::ChannelEditCommand(ColourCommandTarget &target, int control,
    ColourElement element, COLORREF before, COLORREF after)
    : ElementColourCommand(target, element, before, after, QStringLiteral("Change a channel"))
    , m_control(control)
    , m_run(target.editRun())
{ }

bool ChannelEditCommand::mergeWith(const QUndoCommand *other)
{
    // QUndoStack offers only commands with an equal id(), which the cast relies on.
    const auto *next = static_cast<const ChannelEditCommand *>(other);
    if (next->m_control != m_control || next->m_run != m_run || next->m_element != m_element)
        return false;
    // m_before stays: 10 to 11, then 11 to 12, becomes 10 to 12.
    m_after = next->m_after;
    // A run that came back to where it began leaves nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

ColourSetCommand::ColourSetCommand(ColourCommandTarget &target, const QString &text,
    const ColourSet &before, std::optional<bool> webSafeBefore, const ColourSet &after,
    std::optional<bool> webSafeAfter)
    : QUndoCommand(text)
    , m_target(target)
    , m_before(before)
    , m_after(after)
    , m_webSafeBefore(webSafeBefore)
    , m_webSafeAfter(webSafeAfter)
{ }

void ColourSetCommand::undo()
{
    m_target.restoreColours(m_before, m_webSafeBefore);
}

void ColourSetCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    m_target.restoreColours(m_after, m_webSafeAfter);
}
