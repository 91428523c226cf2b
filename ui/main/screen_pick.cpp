// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screen_pick.h"

#include "model/colour_editor.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/platform_ui.h"
#include "ui/main/action_notice.h"
#ifdef SWATCHLING_HAS_PORTAL
#include "ui/main/screen_picker/portal_screen_picker.h"
#endif
#include "ui/main/screen_picker/x11_screen_picker.h"

#include <QWidget>

namespace {

// The caption of the messages and the undo step's text.
QString pickCaption()
{
    return ScreenPick::tr("Pick from the screen");
}

} // namespace

ScreenPick::ScreenPick(ColourEditor &state, QWidget *window)
    : QObject(window)
    , m_state(state)
    , m_window(window)
{ }

// Only the first start builds a picker. While m_picker is set, a further start goes to that same
// object, so two picks never run side by side.
void ScreenPick::start()
{
    if (m_picker) {
        m_picker->start(); // the picker knows what a second start means
        return;
    }
#ifdef SWATCHLING_HAS_PORTAL
    auto *portal = new PortalScreenPicker(m_window, this);
    connect(portal, &PortalScreenPicker::unavailable, this, [this, portal] {
        portal->deleteLater();
        // Cleared here because startWithoutPortal() sets it again only where an X11 picker is
        // available; otherwise it would keep pointing at the deleted portal picker.
        m_picker = nullptr;
        startWithoutPortal();
    });
    startPicker(portal);
#else
    startWithoutPortal();
#endif
}

void ScreenPick::startWithoutPortal()
{
    if (X11ScreenPicker::isAvailable()) {
        startPicker(new X11ScreenPicker(m_window, this));
    } else {
        PlatformUi::instance().messageBox(m_window,
            tr("This desktop offers no way to pick colours from the screen."), pickCaption(),
            QMessageBox::Information, QMessageBox::Ok);
    }
}

void ScreenPick::startPicker(PickBackend *picker)
{
    m_picker = picker;
    // Ends the pick for all three signals. It runs inside a signal of the picker itself, hence
    // deleteLater() rather than delete, and it clears m_picker only while that still names this
    // picker.
    const auto finished = [this, picker] {
        picker->deleteLater();
        if (m_picker == picker)
            m_picker = nullptr;
    };
    connect(picker, &PickBackend::picked, this, [this, finished](const QColor &colour) {
        finished();
        m_state.setCurrentColour(toColourRef(colour), pickCaption());
        ActionNotice::tell(
            m_window, ActionNotice::picked(m_state.currentColour(), m_state.currentElement()));
    });
    connect(picker, &PickBackend::cancelled, this, finished);
    connect(picker, &PickBackend::failed, this, [this, finished](const QString &message) {
        // Before the message box, so that a start() made while the message is up builds a new
        // picker instead of reaching the finished one.
        finished();
        PlatformUi::instance().messageBox(
            m_window, message, pickCaption(), QMessageBox::Warning, QMessageBox::Ok);
    });
    // Last, once m_picker and the connections are in place, so that no signal of the pick is
    // missed.
    picker->start();
}
