// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_editor.h"

#include "model/colour_commands.h"

#include <QString>

#include <utility>

namespace {

BodyColours snapped(BodyColours colours)
{
    for (COLORREF &colour : colours.values)
        SnapColour(colour);
    return colours;
}

} // namespace

ColourState::ColourState(const BodyColours &colours, bool webSafe, QObject *parent)
    : ColourValues(colours, webSafe, parent)
{ }

void ColourState::selectElement(ColourElement element, QObject *source)
{
    selectCurrent(element);
    notify(ElementChanged, source);
}

void ColourState::setChannel(int shift, std::uint8_t value, QObject *source)
{
    const COLORREF before = currentColour();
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
    if (isWebSafe())
        SnapColour(next);
    const COLORREF before = currentColour();
    if (next == before) {
        notify(ColourChanged, source);
        return;
    }
    push(new ElementColourCommand(*this, currentElement(), before, next, stepText), source);
}

void ColourState::takeImported(const std::optional<BodyColours> &imported, bool webSafe)
{
    if (!imported && webSafe == isWebSafe())
        return; // nothing came in, and nothing was asked
    BodyColours after = colours();
    if (imported)
        after = webSafe ? snapped(*imported) : *imported;
    if (after == colours() && webSafe == isWebSafe()) {
        notify(AllColoursChanged, nullptr);
        return;
    }
    push(
        new ColourSetCommand(*this, tr("Import"), colours(), isWebSafe(), after, webSafe), nullptr);
}

void ColourState::setWebSafe(bool on)
{
    if (on == isWebSafe()) {
        notify(on ? AllColoursChanged : Changes(), nullptr);
        return;
    }
    const QString text = on ? tr("Use only web-safe colours") : tr("Use any colour");
    push(new ColourSetCommand(
             *this, text, colours(), isWebSafe(), on ? snapped(colours()) : colours(), on),
        nullptr);
}

void ColourState::undo()
{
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
    ++m_editRun;
    if (std::exchange(m_runSource, nullptr))
        emit editRunChanged();
}

void ColourState::push(QUndoCommand *step, QObject *source)
{
    // The stack runs the step's redo(), which makes the change.
    m_stepSource = source;
    m_history.push(step);
    m_stepSource = nullptr;
}
