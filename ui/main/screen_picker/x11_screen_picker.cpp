// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screen_picker/x11_screen_picker.h"

#include "ui/main/screen_picker/x11_picker_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

// Runs one pick at a time over a set of full-screen windows, one for each screen that could be
// grabbed. start() grabs, builds and connects the windows, then settles which one has the pointer
// and gives that one the keyboard. From then on mouse signals come from whichever window is under
// the pointer, while keys arrive through m_keyboard and act on m_active, which followPointer()
// moves from screen to screen. pick() and cancel() both end through finish(), and a non-empty
// windows() is what marks a pick as running.
constexpr int kShiftStep = 10;

} // namespace

X11ScreenPicker::X11ScreenPicker(QWidget *owner, QObject *parent)
    : PickBackend(parent)
    , m_owner(owner)
{ }

// The windows may already be gone with their owner; the QPointer is then null and the delete does
// nothing.
X11ScreenPicker::~X11ScreenPicker()
{
    for (const QPointer<X11PickerWindow> &window : std::as_const(m_windows))
        delete window.data();
}

bool X11ScreenPicker::isAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QWidget *X11ScreenPicker::window() const
{
    return m_keyboard;
}

// Leaves out windows that were destroyed meanwhile, and returns a copy, so callers can loop over
// it while m_windows changes.
QList<X11PickerWindow *> X11ScreenPicker::windows() const
{
    QList<X11PickerWindow *> list;
    for (const QPointer<X11PickerWindow> &window : m_windows) {
        if (window)
            list << window;
    }
    return list;
}

void X11ScreenPicker::start()
{
    if (!windows().isEmpty()) {
        for (X11PickerWindow *window : windows())
            window->raise();
        return;
    }
    // Every grab is taken before any window shows, so no window is in one.
    // A screen's grab comes in its device pixels, with its ratio set.
    QList<std::pair<QScreen *, QImage>> grabs;
    for (QScreen *screen : QGuiApplication::screens()) {
        QImage grab = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (!grab.isNull())
            grabs.append({screen, std::move(grab)});
    }
    if (grabs.isEmpty()) {
        // Queued, so that failed() reaches the caller only after start() has returned.
        QMetaObject::invokeMethod(
            this, [this] { emit failed(couldNotPick()); }, Qt::QueuedConnection);
        return;
    }

    for (auto &[screen, grab] : grabs) {
        auto *window = new X11PickerWindow(screen, std::move(grab), m_owner);
        m_windows.append(window);
        connect(window, &X11PickerWindow::pointerEntered, this, &X11ScreenPicker::followPointer);
        connect(window, &X11PickerWindow::clicked, this,
            [this, window](const QPoint &at) { pick(window, at); });
        connect(window, &X11PickerWindow::cancelRequested, this, &X11ScreenPicker::cancel);
        connect(window, &X11PickerWindow::keyPressed, this, &X11ScreenPicker::takeKey);
    }

    // Where the pointer is, to the device pixel; the screen under the
    // logical position where the server does not say.
    for (X11PickerWindow *window : windows()) {
        if (const std::optional<QPoint> at = window->queryPointer()) {
            m_active = window;
            window->setPointer(at);
            break;
        }
    }
    if (!m_active) {
        const QPoint cursor = QCursor::pos();
        for (X11PickerWindow *window : windows()) {
            if (window->geometry().contains(cursor)) {
                m_active = window;
                // The cursor is in desktop coordinates, so the window's origin comes off first: a
                // cursor at x 2000 on a screen that starts at 1920 is at 80 in the window.
                window->setPointer(window->devicePixelAt(cursor - window->geometry().topLeft()));
                break;
            }
        }
    }
    // With the pointer on none of the grabbed screens, the pick starts in the middle of the first:
    // at (960, 540) for a grab of 1920 by 1080.
    if (!m_active) {
        m_active = windows().first();
        m_active->setPointer(
            QPoint(m_active->deviceSize().width() / 2, m_active->deviceSize().height() / 2));
    }

    m_keyboard = m_active;
    // Must come before show(): the window's show event activates and focuses it only if the
    // keyboard was already asked for.
    m_keyboard->takeKeyboard();
    // The keys of every screen come through the one window: its hint is
    // every screen's.
    connect(m_keyboard, &X11PickerWindow::keyboardBusyChanged, this, [this](bool busy) {
        // The loop includes the sender, which ends there because setKeyboardBusy() returns early
        // when nothing changes.
        for (X11PickerWindow *window : windows())
            window->setKeyboardBusy(busy);
    });
    for (X11PickerWindow *window : windows()) {
        if (window != m_keyboard)
            window->show();
    }
    // The one with the keyboard last, on top and active.
    m_keyboard->show();
}

// The entered window has set its own pointer before it signals; clearing the others removes their
// magnifiers, so only one shows.
void X11ScreenPicker::followPointer(X11PickerWindow *window)
{
    if (window == m_active)
        return;
    for (X11PickerWindow *other : windows()) {
        if (other != window)
            other->setPointer(std::nullopt);
    }
    m_active = window;
}

void X11ScreenPicker::takeKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_active)
        return;
    const int step = modifiers & Qt::ShiftModifier ? kShiftStep : 1;
    switch (key) {
    case Qt::Key_Left:
        m_active->movePointer(-step, 0);
        break;
    case Qt::Key_Right:
        m_active->movePointer(step, 0);
        break;
    case Qt::Key_Up:
        m_active->movePointer(0, -step);
        break;
    case Qt::Key_Down:
        m_active->movePointer(0, step);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (const std::optional<QPoint> at = m_active->pointer())
            pick(m_active, *at);
        break;
    case Qt::Key_Escape:
        cancel();
        break;
    default:
        break;
    }
}

void X11ScreenPicker::pick(X11PickerWindow *window, const QPoint &devicePixel)
{
    const QColor colour = window->colourAt(devicePixel);
    // A position outside the grab leaves the pick running, and a click after the end is dropped.
    if (!colour.isValid() || windows().isEmpty())
        return;
    // Ends the pick before the signal goes out, so a receiver that calls start() gets a new pick
    // instead of raising the old windows.
    finish();
    emit picked(colour);
}

void X11ScreenPicker::cancel()
{
    if (windows().isEmpty())
        return;
    finish();
    emit cancelled();
}

void X11ScreenPicker::finish()
{
    if (m_keyboard)
        m_keyboard->releaseKeyboard();
    for (X11PickerWindow *window : windows())
        window->close();
    // Closed windows are deleted only later by the event loop, so the list is emptied here for
    // windows() to report the end at once.
    m_windows.clear();
    m_keyboard = nullptr;
    m_active = nullptr;
    // The keyboard goes back to the window that started the pick, also
    // where no window manager gives it back.
    if (m_owner)
        m_owner->activateWindow();
}
