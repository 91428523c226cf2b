// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of the main window's undo history, one class per kind of change.
// Each acts on the ColourEditor: pushing a step runs its redo(), which makes
// the change; undo() puts back what was there before.

#include "core/colour.h"

#include <QString>
#include <QUndoCommand>

class ColourSet;
class QObject;

// The colour of one element set whole: the chooser's OK, a paste, a pick,
// "Raise contrast". Undo and redo select the element again.
class ElementColourCommand : public QUndoCommand
{
public:
    ElementColourCommand(ColourSet &state, ColourElement element, COLORREF before, COLORREF after,
        const QString &text);
    void undo() override;
    void redo() override;

protected:
    ColourSet &m_state;
    ColourElement m_element;
    COLORREF m_before;
    COLORREF m_after;
};

// A step of one bar or a change of one hex box. Steps of the same control
// merge while its run lasts, so a thumb drag or a run of arrow clicks is one
// step.
class ChannelEditCommand : public ElementColourCommand
{
public:
    ChannelEditCommand(ColourSet &state, const QObject *control, int run, ColourElement element,
        COLORREF before, COLORREF after);
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    const QObject *m_control;
    int m_run;
};

// All five colours and web-safe mode together: an import, the mode switched
// on (the colours snapped) or off (the colours kept).
class ColourSetCommand : public QUndoCommand
{
public:
    ColourSetCommand(ColourSet &state, const QString &text, const BodyColours &before,
        bool webSafeBefore, const BodyColours &after, bool webSafeAfter);
    void undo() override;
    void redo() override;

private:
    ColourSet &m_state;
    BodyColours m_before;
    BodyColours m_after;
    bool m_webSafeBefore;
    bool m_webSafeAfter;
};
