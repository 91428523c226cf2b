// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_state.h"

#include "ui/main/colour_commands.h"

#include <QString>

#include <utility>

namespace {

// Holds the colours, the current element and web-safe mode, and turns edits into steps on an undo
// stack. An edit first works out its result; if nothing would change it only notifies, otherwise
// it goes through push(). The apply functions write the values and report what changed, naming the
// source that push() holds for them. Selecting an element is not a step.
ColourSet snapped(ColourSet colours)
{
    for (COLORREF &colour : colours.values)
        SnapColour(colour);
    return colours;
}

} // namespace

ColourState::ColourState(const ColourSet &colours, bool webSafe, QObject *parent)
    : QObject(parent)
    , m_colours(colours)
    , m_bWebSafe(webSafe)
{
    m_pCurrent = &m_colours[ColourElement::BGCOLOR];
}

ColourElement ColourState::currentElement() const
{
    // The index comes from pointer distance, so m_pCurrent must point into m_colours.values.
    return static_cast<ColourElement>(m_pCurrent - m_colours.values.data());
}

void ColourState::selectElement(ColourElement element, QObject *source)
{
    m_pCurrent = &m_colours[element];
    notify(ElementChanged, source);
}

void ColourState::setChannel(int shift, std::uint8_t value, QObject *source)
{
    const COLORREF before = *m_pCurrent;
    // Replaces one byte: 0x336699 with shift 8 and value 0xFF gives 0x33FF99.
    const COLORREF after = (before & ~(COLORREF(0xFF) << shift)) | (COLORREF(value) << shift);
    if (after == before) {
        notify(ColourChanged, source);
        return;
    }
    if (m_runSource != source) {
        m_runSource = source;
        emit editRunChanged();
    }
    push(new ChannelEditCommand(*this, source, m_editRun, currentElement(), before, after), source);
}

void ColourState::setCurrentColour(COLORREF colour, const QString &stepText, QObject *source)
{
    COLORREF next = colour & 0x00FFFFFF;
    // Snapped before the comparison, so a colour that snaps to the current one adds no step.
    if (m_bWebSafe)
        SnapColour(next);
    const COLORREF before = *m_pCurrent;
    if (next == before) {
        notify(ColourChanged, source);
        return;
    }
    push(new ElementColourCommand(*this, currentElement(), before, next, stepText), source);
}

void ColourState::takeImported(const std::optional<ColourSet> &colours, bool webSafe)
{
    if (!colours && webSafe == m_bWebSafe)
        return; // nothing came in, and nothing was asked
    ColourSet after = m_colours;
    // Without colours the present ones stay, unsnapped, and only the mode can change.
    if (colours)
        after = webSafe ? snapped(*colours) : *colours;
    if (after == m_colours && webSafe == m_bWebSafe) {
        notify(AllColoursChanged, nullptr);
        return;
    }
    push(new ColourSetCommand(
             *this, QStringLiteral("Import"), m_colours, m_bWebSafe, after, webSafe),
        nullptr);
}

void ColourState::setWebSafe(bool on)
{
    if (on == m_bWebSafe) {
        notify(on ? AllColoursChanged : Changes(), nullptr);
        return;
    }
    const QString text
        = on ? QStringLiteral("Use only web-safe colours") : QStringLiteral("Use any colour");
    // Switching off keeps the snapped colours; undo is what brings back the earlier ones.
    push(new ColourSetCommand(
             *this, text, m_colours, m_bWebSafe, on ? snapped(m_colours) : m_colours, on),
        nullptr);
}

void ColourState::undo()
{
    // Without a new run, the next channel step could merge into the older step that undo leaves on
    // top.
    endEditRun();
    m_history.undo();
}

void ColourState::redo()
{
    endEditRun();
    m_history.redo();
}

void ColourState::clearHistory()
{
    endEditRun();
    m_history.clear();
}

void ColourState::endEditRun()
{
    // The number advances even when no control had a run; the signal is sent only if one did.
    ++m_editRun;
    if (std::exchange(m_runSource, nullptr))
        emit editRunChanged();
}

void ColourState::applyElementColour(ColourElement element, COLORREF colour)
{
    // Compared before m_pCurrent moves, or the element change would go unnoticed.
    const bool moved = element != currentElement();
    m_colours[element] = colour;
    m_pCurrent = &m_colours[element];
    notify(moved ? ElementChanged | ColourChanged : Changes(ColourChanged), m_pushSource);
}

void ColourState::applyColours(const ColourSet &colours, bool webSafe)
{
    // The differences are gathered before the assignments below overwrite the old values.
    Changes changes;
    if (webSafe != m_bWebSafe)
        changes |= WebSafeChanged;
    // Switching the mode on shows every colour anew, snapped or not.
    if (!(colours == m_colours) || (webSafe && !m_bWebSafe))
        changes |= AllColoursChanged;
    // Assigned in place: m_pCurrent still points at the element shown.
    m_colours.values = colours.values;
    m_bWebSafe = webSafe;
    notify(changes, m_pushSource);
}

void ColourState::push(QUndoCommand *step, QObject *source)
{
    // The stack runs the step's redo(), which makes the change.
    m_pushSource = source;
    // The stack owns step from here and may delete it after a merge, so it must not be used again.
    m_history.push(step);
    m_pushSource = nullptr;
}

void ColourState::notify(Changes changes, QObject *source)
{
    emit changed(changes, source);
}
