// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_editor.h"

#include "model/colour_commands.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace {

// The names of the history's steps, under the context the catalogues have
// always held them in.
QString historyText(const char *text)
{
    return QCoreApplication::translate("ColourState", text);
}

BodyColours snapped(BodyColours colours)
{
    for (COLORREF &colour : colours.values)
        SnapColour(colour);
    return colours;
}

} // namespace

ColourEditor::ColourEditor(const BodyColours &colours, bool webSafe, QObject *parent)
    : ColourSet(colours, webSafe, parent)
{ }

void ColourEditor::selectElement(ColourElement element, QObject *source)
{
    // Selecting makes no step and leaves the edit run open; merging still stops, since mergeWith()
    // compares the elements as well.
    selectCurrent(element);
    notify(ElementChanged, source);
}

void ColourEditor::setChannel(int shift, std::uint8_t value, QObject *source)
{
    const COLORREF before = currentColour();
    // Clears the one byte, then fills it: with shift 8 and value 0xFF, 0x00332211 becomes
    // 0x0033FF11.
    const COLORREF after = (before & ~(COLORREF(0xFF) << shift)) | (COLORREF(value) << shift);
    if (after == before) {
        notify(ColourChanged, source);
        return;
    }
    // The run number can stay as it is, because steps from different controls don't merge anyway.
    if (m_runSource != source) {
        m_runSource = source;
        emit editRunChanged();
    }
    push(new ChannelEditCommand(*this, source, m_editRun, currentElement(), before, after), source);
}

void ColourEditor::setCurrentColour(COLORREF colour, const QString &stepText, QObject *source)
{
    // The high byte goes and the snap is made before the comparison, so a colour that snaps to the
    // current one adds no step.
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

void ColourEditor::takeImported(const std::optional<BodyColours> &imported, bool webSafe)
{
    if (!imported && webSafe == isWebSafe())
        return; // nothing came in, and nothing was asked
    BodyColours after = colours();
    if (imported)
        after = webSafe ? snapped(*imported) : *imported;
    // Reached when the import brought the very colours and mode already held.
    if (after == colours() && webSafe == isWebSafe()) {
        notify(AllColoursChanged, nullptr);
        return;
    }
    push(new ColourSetCommand(*this, historyText(QT_TRANSLATE_NOOP("ColourState", "Import")),
             colours(), isWebSafe(), after, webSafe),
        nullptr);
}

void ColourEditor::setWebSafe(bool on)
{
    if (on == isWebSafe()) {
        // Switching off what is off sends an empty set of changes; the notice goes out even so.
        notify(on ? AllColoursChanged : Changes(), nullptr);
        return;
    }
    const QString text = on
        ? historyText(QT_TRANSLATE_NOOP("ColourState", "Use only web-safe colours"))
        : historyText(QT_TRANSLATE_NOOP("ColourState", "Use any colour"));
    push(new ColourSetCommand(
             *this, text, colours(), isWebSafe(), on ? snapped(colours()) : colours(), on),
        nullptr);
}

void ColourEditor::undo()
{
    // Ended even if there is nothing to undo, so that the next change from the same control can't
    // merge into a step made before.
    endEditRun();
    if (!m_history.canUndo())
        return;
    // Read first: after undo() the stack's text is that of the step before.
    const QString step = m_history.undoText();
    m_history.undo();
    emit undone(step);
}

void ColourEditor::redo()
{
    endEditRun();
    if (!m_history.canRedo())
        return;
    const QString step = m_history.redoText();
    m_history.redo();
    emit redone(step);
}

void ColourEditor::clearHistory()
{
    endEditRun();
    m_history.clear();
}

void ColourEditor::endEditRun()
{
    // The number rises with or without a source. The source is cleared before the signal, so a
    // listener asking runSource() gets null.
    ++m_editRun;
    if (std::exchange(m_runSource, nullptr))
        emit editRunChanged();
}

void ColourEditor::push(QUndoCommand *step, QObject *source)
{
    // The stack runs the step's redo(), which makes the change.
    m_stepSource = source;
    // The stack owns the step from here and may delete it at once when it merges, so it isn't
    // touched again. The source is set only for the duration of the push; notices from a later
    // undo or redo name no control.
    m_history.push(step);
    m_stepSource = nullptr;
}
