// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screen_picker/x11_picker_window.h"

#include "core/css_colour.h"
#include "core/screen_pick_geometry.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/spoken_notice.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#ifdef SWATCHLING_HAS_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kLoupePixels = 11; // an odd number: the picked pixel is the middle one
constexpr int kLoupeZoom = 10; // logical pixels for each device pixel
constexpr int kLoupeSize = kLoupePixels * kLoupeZoom;
constexpr int kPadding = 8;
constexpr int kPointerGap = 24; // between the pointer and the magnifier
// How often the keyboard is asked for again while another program holds it.
constexpr int kKeyboardRetryMs = 250;

#ifdef SWATCHLING_HAS_XCB
xcb_connection_t *xcbConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

enum class KeyboardGrab { Granted, Busy, NotYet };

// The server's answer to a grab of the keyboard for window. Qt grabs
// without saying whether the server agreed; asking again does, since the
// server grants a grab again to the program that holds it and refuses it
// while another one does (a menu that is open, a screen locker).
KeyboardGrab grabKeyboardFor(WId window)
{
#ifdef SWATCHLING_HAS_XCB
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return KeyboardGrab::Granted;
    const xcb_grab_keyboard_cookie_t cookie = xcb_grab_keyboard(connection, 0, xcb_window_t(window),
        XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(connection, cookie, nullptr);
    if (!reply)
        return KeyboardGrab::NotYet;
    const uint8_t status = reply->status;
    std::free(reply);
    switch (status) {
    case XCB_GRAB_STATUS_SUCCESS:
        return KeyboardGrab::Granted;
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
    case XCB_GRAB_STATUS_FROZEN:
        return KeyboardGrab::Busy;
    default: // not viewable yet, or a time the server has not reached
        return KeyboardGrab::NotYet;
    }
#else
    Q_UNUSED(window);
    return KeyboardGrab::Granted;
#endif
}

} // namespace

X11PickerWindow::X11PickerWindow(QScreen *screen, QImage grab, QWidget *owner)
    : QWidget(owner,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::X11BypassWindowManagerHint)
    , m_screen(screen)
    , m_grab(std::move(grab))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Pick from the screen"));
    setAccessibleDescription(hint());
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setScreen(screen);
    setGeometry(screen->geometry());
    m_keyboardRetry.setInterval(kKeyboardRetryMs);
    connect(&m_keyboardRetry, &QTimer::timeout, this, &X11PickerWindow::askForKeyboard);

    m_notice = new SpokenNotice(this);
    m_speechPause.setSingleShot(true);
    m_speechPause.setInterval(kSpeechPauseMs);
    connect(&m_speechPause, &QTimer::timeout, this, [this] {
        if (m_spoken != accessibleName())
            speak();
    });
}

QString X11PickerWindow::hint() const
{
    if (m_keyboardBusy)
        //: Another program holds the keyboard, so the keys do not reach the picker.
        return tr("Keyboard busy · Click to pick · Right-click to cancel");
    return tr("Click or press Enter to pick · Esc to cancel");
}

QScreen *X11PickerWindow::pickedScreen() const
{
    return m_screen;
}

QSize X11PickerWindow::deviceSize() const
{
    return m_grab.size();
}

QPoint X11PickerWindow::devicePixelAt(const QPointF &logical) const
{
    const PickPoint at = DevicePixelAt(
        logical.x(), logical.y(), m_grab.devicePixelRatio(), {m_grab.width(), m_grab.height()});
    return {at.x, at.y};
}

QColor X11PickerWindow::colourAt(const QPoint &devicePixel) const
{
    if (!m_grab.rect().contains(devicePixel))
        return QColor();
    return QColor(m_grab.pixel(devicePixel));
}

std::optional<QPoint> X11PickerWindow::pointer() const
{
    return m_pointer;
}

void X11PickerWindow::setPointer(std::optional<QPoint> devicePixel)
{
    if (devicePixel == m_pointer)
        return;
    // With a margin: at a fractional scale the edge of a logical rectangle
    // falls inside a device pixel, which a repaint of the rectangle alone
    // would leave as it was.
    update(magnifierRect().adjusted(-2, -2, 2, 2));
    m_pointer = devicePixel;
    update(magnifierRect().adjusted(-2, -2, 2, 2));
    if (m_pointer)
        announce();
}

void X11PickerWindow::movePointer(int dx, int dy)
{
    const QPoint from = m_pointer.value_or(QPoint(m_grab.width() / 2, m_grab.height() / 2));
    const QPoint to(std::clamp(from.x() + dx, 0, m_grab.width() - 1),
        std::clamp(from.y() + dy, 0, m_grab.height() - 1));
    setPointer(to);
    // The window's origin is the screen's in device pixels too, so the
    // pointer lands on the very device pixel, which a logical position could
    // not name at a fractional scale. The motion the server then reports
    // comes back as the same pixel.
#ifdef SWATCHLING_HAS_XCB
    if (xcb_connection_t *connection = xcbConnection()) {
        xcb_warp_pointer(connection, XCB_NONE, xcb_window_t(winId()), 0, 0, 0, 0, int16_t(to.x()),
            int16_t(to.y()));
        xcb_flush(connection);
    }
#endif
}

std::optional<QPoint> X11PickerWindow::queryPointer()
{
#ifndef SWATCHLING_HAS_XCB
    return std::nullopt;
#else
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return std::nullopt;
    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, xcb_window_t(winId()));
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint at(reply->win_x, reply->win_y);
    const bool here = reply->same_screen && m_grab.rect().contains(at);
    std::free(reply);
    return here ? std::optional<QPoint>(at) : std::nullopt;
#endif
}

void X11PickerWindow::takeKeyboard()
{
    m_wantsKeyboard = true;
    if (isVisible())
        update();
}

bool X11PickerWindow::keyboardBusy() const
{
    return m_keyboardBusy;
}

void X11PickerWindow::askForKeyboard()
{
    if (!m_qtGrabbed) {
        // Qt's own record of the grab, which sends this window the keys
        // that reach the program's other windows too.
        m_qtGrabbed = true;
        grabKeyboard();
    }
    const KeyboardGrab answer = grabKeyboardFor(winId());
    if (answer == KeyboardGrab::Granted)
        m_keyboardRetry.stop();
    else if (!m_keyboardRetry.isActive())
        m_keyboardRetry.start();
    if (answer != KeyboardGrab::NotYet)
        setKeyboardBusy(answer == KeyboardGrab::Busy);
}

void X11PickerWindow::setKeyboardBusy(bool busy)
{
    if (busy == m_keyboardBusy)
        return;
    // The magnifier is as wide as its hint.
    update(magnifierRect().adjusted(-2, -2, 2, 2));
    m_keyboardBusy = busy;
    setAccessibleDescription(hint());
    update(magnifierRect().adjusted(-2, -2, 2, 2));
    emit keyboardBusyChanged(busy);
}

void X11PickerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_wantsKeyboard) {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
}

QSize X11PickerWindow::magnifierSize() const
{
    const QFontMetrics metrics = fontMetrics();
    const int width = std::max(kLoupeSize, metrics.horizontalAdvance(hint())) + 2 * kPadding;
    const int height = kPadding + kLoupeSize + kPadding + 2 * metrics.height() + kPadding;
    return {width, height};
}

QRect X11PickerWindow::magnifierRect() const
{
    if (!m_pointer)
        return QRect();
    const double ratio = m_grab.devicePixelRatio();
    const QPoint logical((QPointF(*m_pointer) / ratio).toPoint());
    const QSize box = magnifierSize();
    const PickPoint at = MagnifierPlace(
        {logical.x(), logical.y()}, {box.width(), box.height()}, {width(), height()}, kPointerGap);
    return QRect(QPoint(at.x, at.y), box);
}

QRect X11PickerWindow::zoomedRect() const
{
    const QRect box = magnifierRect();
    if (box.isEmpty())
        return QRect();
    return QRect(QPoint(box.left() + (box.width() - kLoupeSize) / 2, box.top() + kPadding),
        QSize(kLoupeSize, kLoupeSize));
}

QRect X11PickerWindow::magnifiedCell(const QPoint &offset) const
{
    const QRect zoomed = zoomedRect();
    if (zoomed.isEmpty())
        return QRect();
    const int half = kLoupePixels / 2;
    return QRect(zoomed.topLeft() + (offset + QPoint(half, half)) * kLoupeZoom,
        QSize(kLoupeZoom, kLoupeZoom));
}

QString X11PickerWindow::valueText() const
{
    const QColor colour = m_pointer ? colourAt(*m_pointer) : QColor();
    if (!colour.isValid())
        return QString();
    return QString::fromStdString(FormatCssHex(toColourRef(colour)));
}

// The overlay is named after the value under the pointer, and its
// description says how to pick; a screen reader reads both when the overlay
// gets the keyboard. A change of the name alone is not spoken by every
// screen reader, so each new value is also a notice: the first of a run at
// once, then the latest at most once a pause, so that a moving pointer is
// heard where it goes and where it rests, not at every pixel.
void X11PickerWindow::announce()
{
    const QString name = tr("Colour under the pointer: %1").arg(valueText());
    if (name == accessibleName())
        return;
    const bool first = accessibleName().isEmpty();
    setAccessibleName(name);
    if (first || m_speechPause.isActive())
        return; // the first is read with the overlay; the latest waits
    speak();
}

void X11PickerWindow::speak()
{
    m_spoken = accessibleName();
    m_notice->say(m_spoken);
    m_speechPause.start();
}

void X11PickerWindow::paintEvent(QPaintEvent *)
{
    // The server gives the keyboard only to a window it shows, which this
    // one is by its first paint.
    if (m_wantsKeyboard && !m_keyboardAsked) {
        m_keyboardAsked = true;
        askForKeyboard();
    }
    QPainter painter(this);
    // The grab's ratio is the window's: every pixel of it is one device
    // pixel of the window, in place.
    painter.drawImage(QPointF(0, 0), m_grab);
    if (!m_pointer)
        return;

    const QRect box = magnifierRect();
    painter.fillRect(box, Qt::black);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    const QRect zoomed = zoomedRect();
    const int half = kLoupePixels / 2;
    QImage around
        = m_grab.copy(QRect(*m_pointer - QPoint(half, half), QSize(kLoupePixels, kLoupePixels)));
    around.setDevicePixelRatio(1);
    painter.drawImage(zoomed, around);

    const QRect middle = magnifiedCell(QPoint(0, 0));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));

    const int line = fontMetrics().height();
    painter.setPen(Qt::white);
    const QRect value(box.left(), zoomed.bottom() + 1 + kPadding, box.width(), line);
    painter.drawText(value, Qt::AlignCenter, valueText());
    painter.drawText(value.translated(0, line), Qt::AlignCenter, hint());
}

// The window's own position of the event: the widget's is rounded to
// logical pixels, which at a fractional scale drops device pixels.
void X11PickerWindow::mouseMoveEvent(QMouseEvent *event)
{
    setPointer(devicePixelAt(event->scenePosition()));
    emit pointerEntered(this);
}

void X11PickerWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = devicePixelAt(event->scenePosition());
        setPointer(at);
        emit pointerEntered(this);
        emit clicked(at);
    } else if (event->button() == Qt::RightButton) {
        emit cancelRequested();
    }
}

void X11PickerWindow::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key(), event->modifiers());
}
