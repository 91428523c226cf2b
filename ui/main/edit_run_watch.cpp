// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/edit_run_watch.h"

#include "model/colour_editor.h"

#include <QEvent>
#include <QWidget>

// Keeps an event filter on the window and its child widgets while the editor has a run source, and
// ends the run when another widget gets a press, key, wheel or focus event. The filter only
// observes: it returns false throughout, so the widgets still handle their events.
EditRunWatch::EditRunWatch(QWidget *window, ColourEditor &state)
    : QObject(window)
    , m_window(window)
    , m_state(state)
{
    connect(&m_state, &ColourEditor::editRunChanged, this, &EditRunWatch::follow);
}

void EditRunWatch::follow()
{
    const bool open = m_state.runSource() != nullptr;
    // The signal can come again without a change between open and closed; only a real change walks
    // the widgets.
    if (open == m_watching)
        return;
    m_watching = open;
    QList<QWidget *> watched = m_window->findChildren<QWidget *>();
    watched.append(m_window);
    for (QWidget *widget : watched) {
        if (open)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
    }
}

bool EditRunWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::FocusIn:
        break;
    default:
        return false;
    }
    QObject *source = m_state.runSource();
    if (!source || watched == source)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // An event the source ignores is offered to its parents next, so one seen at an ancestor may
    // have begun at the source and must not end its run.
    if (source->isWidgetType() && widget->isAncestorOf(static_cast<QWidget *>(source)))
        return false;
    m_state.endEditRun();
    return false;
}
