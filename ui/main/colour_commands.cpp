// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_commands.h"

#include <utility>

ChannelEditCommand::ChannelEditCommand(ColourCommandTarget &target, int control,
    ColourElement element, COLORREF before, COLORREF after)
    : QUndoCommand(QStringLiteral("Change a channel"))
    , m_target(target)
    , m_control(control)
    , m_run(target.editRun())
    , m_element(element)
    , m_before(before)
    , m_after(after)
{ }

bool ChannelEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ChannelEditCommand *>(other);
    if (next->m_control != m_control || next->m_run != m_run || next->m_element != m_element)
        return false;
    m_after = next->m_after;
    // A run that came back to where it began leaves nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

void ChannelEditCommand::undo()
{
    m_target.restoreElementColour(m_element, m_before);
}

void ChannelEditCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    m_target.restoreElementColour(m_element, m_after);
}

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
    if (std::exchange(m_done, false))
        return;
    m_target.restoreElementColour(m_element, m_after);
}

ImportCommand::ImportCommand(
    ColourCommandTarget &target, const ColourSet &before, const ColourSet &after)
    : QUndoCommand(QStringLiteral("Import"))
    , m_target(target)
    , m_before(before)
    , m_after(after)
{ }

void ImportCommand::undo()
{
    m_target.restoreColours(m_before, m_target.webSafe());
}

void ImportCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    m_target.restoreColours(m_after, m_target.webSafe());
}

WebSafeCommand::WebSafeCommand(
    ColourCommandTarget &target, const ColourSet &before, const ColourSet &after)
    : QUndoCommand(QStringLiteral("Use only web-safe colours"))
    , m_target(target)
    , m_before(before)
    , m_after(after)
{ }

void WebSafeCommand::undo()
{
    m_target.restoreColours(m_before, false);
}

void WebSafeCommand::redo()
{
    if (std::exchange(m_done, false))
        return;
    m_target.restoreColours(m_after, true);
}
