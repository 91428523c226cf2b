// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"

#include <QObject>

// What the main window's colours are at one moment: the five of the tag, the
// element being edited and web-safe mode, with the notice that follows every
// change. Only the steps of the undo history (colour_commands.h) write them;
// ColourEditor, built on this, is what everything else changes them through.
class ColourSet : public QObject
{
    Q_OBJECT

public:
    enum Change {
        ElementChanged = 0x1, // another element is current
        ColourChanged = 0x2, // the current element's colour
        AllColoursChanged = 0x4, // any of the five
        WebSafeChanged = 0x8, // the mode
    };
    Q_DECLARE_FLAGS(Changes, Change)

    const BodyColours &colours() const { return m_colours; }
    ColourElement currentElement() const;
    COLORREF currentColour() const { return *m_pCurrent; }
    bool isWebSafe() const { return m_bWebSafe; }

signals:
    // What changed, and the control that made the change (null for none).
    void changed(ColourSet::Changes changes, QObject *source);

protected:
    ColourSet(const BodyColours &colours, bool webSafe, QObject *parent);

    void selectCurrent(ColourElement element) { m_pCurrent = &m_colours[element]; }
    void notify(Changes changes, QObject *source) { emit changed(changes, source); }

    // The control whose change is being made through a step, if any: the
    // notices of the step name it.
    QObject *m_stepSource = nullptr;

private:
    friend class ElementColourCommand;
    friend class ColourSetCommand;

    // Selects element and gives it colour.
    void applyElementColour(ColourElement element, COLORREF colour);
    // All five colours and the mode; the current element stays.
    void applyColours(const BodyColours &colours, bool webSafe);

    BodyColours m_colours;
    COLORREF *m_pCurrent = nullptr;
    bool m_bWebSafe = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ColourSet::Changes)
