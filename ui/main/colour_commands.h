// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of the main window's undo history, one class per kind of change.
// Each is pushed after its change has been made, so its first redo() does
// nothing; later undo() and redo() calls hand the values back to the window,
// which refreshes its views as every edit does.

#include "core/colour.h"

#include <QString>
#include <QUndoCommand>

#include <optional>

// What the commands ask of the window.
class ColourCommandTarget
{
public:
    virtual ~ColourCommandTarget() = default;
    // Selects element, gives it colour and refreshes.
    virtual void restoreElementColour(ColourElement element, COLORREF colour) = 0;
    // Puts back all five colours, and web-safe mode unless it is nullopt
    // (then the mode stays as it is), and refreshes.
    virtual void restoreColours(const ColourSet &colours, std::optional<bool> webSafe) = 0;
    // Steps on one control merge while the window counts the same run.
    virtual int editRun() const = 0;
};

// The current element's colour set whole: the chooser's OK, a paste, a pick.
class ElementColourCommand : public QUndoCommand
{
public:
    ElementColourCommand(ColourCommandTarget &target, ColourElement element, COLORREF before,
        COLORREF after, const QString &text);
    void undo() override;
    void redo() override;

protected:
    ColourCommandTarget &m_target;
    ColourElement m_element;
    COLORREF m_before;
    COLORREF m_after;

private:
    bool m_done = true;
};

// A step of one bar or a change of one hex box. Steps on the same control
// merge until another control is used, so a thumb drag or a run of arrow
// clicks is one step.
class ChannelEditCommand : public ElementColourCommand
{
public:
    ChannelEditCommand(ColourCommandTarget &target, int control, ColourElement element,
        COLORREF before, COLORREF after);
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    int m_control;
    int m_run;
};

// All five colours replaced, and web-safe mode with them where it is given.
class ColourSetCommand : public QUndoCommand
{
public:
    ColourSetCommand(ColourCommandTarget &target, const QString &text, const ColourSet &before,
        std::optional<bool> webSafeBefore, const ColourSet &after,
        std::optional<bool> webSafeAfter);
    void undo() override;
    void redo() override;

private:
    ColourCommandTarget &m_target;
    ColourSet m_before;
    ColourSet m_after;
    std::optional<bool> m_webSafeBefore;
    std::optional<bool> m_webSafeAfter;
    bool m_done = true;
};

// All five colours replaced by an import, whatever its source. Web-safe mode
// stays as it is: an import only ever switches it off, and colours that were
// right for the mode then are right for it now.
class ImportCommand : public ColourSetCommand
{
public:
    ImportCommand(ColourCommandTarget &target, const ColourSet &before, const ColourSet &after)
        : ColourSetCommand(
            target, QStringLiteral("Import"), before, std::nullopt, after, std::nullopt)
    { }
};

// Web-safe mode switched on: the five colours snapped and the mode together.
class WebSafeCommand : public ColourSetCommand
{
public:
    WebSafeCommand(ColourCommandTarget &target, const ColourSet &before, const ColourSet &after)
        : ColourSetCommand(
            target, QStringLiteral("Use only web-safe colours"), before, false, after, true)
    { }
};
