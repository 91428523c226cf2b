// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"
#include "model/colour_set.h"

#include <QUndoStack>

#include <cstdint>
#include <optional>

class QString;
class QUndoCommand;

// The main window's colours with the undo history of every change to them.
// The writers below are the only way to change them. Each snaps in web-safe
// mode where its kind of change must, makes its change a step of the history
// (none for a change that changes nothing) and then says what changed and
// which control made the change, also when nothing did: a view that shows
// text being typed is rewritten all the same.
class ColourEditor : public ColourSet
{
    Q_OBJECT

public:
    ColourEditor(const BodyColours &colours, bool webSafe, QObject *parent = nullptr);

    const QUndoStack &history() const { return m_history; }

    void selectElement(ColourElement element, QObject *source = nullptr);
    // One channel of the current colour (shift: its byte's place), as a bar
    // or a hex box sets it: never snapped, since a bar's steps of 51 start
    // where the channel is. Changes from one control merge into one step
    // until the run ends.
    void setChannel(int shift, std::uint8_t value, QObject *source);
    // The current colour set whole (the chooser, a paste, a pick), as a step
    // named stepText.
    void setCurrentColour(COLORREF colour, const QString &stepText, QObject *source = nullptr);
    // Five imported colours with the mode the import asked for, as one step;
    // with no colours (the import failed or was cancelled) the mode alone.
    void takeImported(const std::optional<BodyColours> &imported, bool webSafe);
    // On snaps all five colours; off changes none.
    void setWebSafe(bool on);
    void undo();
    void redo();
    // Forgets every step: for what came in before the window was shown.
    void clearHistory();

    // The control whose channel changes merge into one step now, if any.
    QObject *runSource() const { return m_runSource; }
    void endEditRun();

signals:
    // The control whose changes merge now has changed (runSource()).
    void editRunChanged();
    // A step was undone or redone; its text, "Paste a colour".
    void undone(const QString &step);
    void redone(const QString &step);

private:
    void push(QUndoCommand *step, QObject *source);

    QUndoStack m_history;
    int m_editRun = 0;
    QObject *m_runSource = nullptr;
};
