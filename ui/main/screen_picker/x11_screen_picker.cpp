// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/screen_picker/x11_screen_picker.h"

#include "core/css_colour.h"
#include "ui/common/colour_conversion.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr int kLoupePixels = 11; // an odd number: the picked pixel is the middle one
constexpr int kLoupeZoom = 10;
constexpr int kLoupeSize = kLoupePixels * kLoupeZoom;
constexpr int kLabelHeight = 22;
constexpr int kPointerGap = 24; // between the pointer and the loupe

} // namespace

X11ScreenPicker::X11ScreenPicker(QWidget *owner, QObject *parent)
    : ScreenPicker(parent)
    , m_owner(owner)
{ }

X11ScreenPicker::~X11ScreenPicker()
{
    delete m_window;
}

bool X11ScreenPicker::isAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QWidget *X11ScreenPicker::window() const
{
    return m_window;
}

void X11ScreenPicker::start()
{
    // The grab is taken before the window shows, so the window is not in it.
    QRect all;
    for (QScreen *screen : QGuiApplication::screens())
        all |= screen->geometry();
    QImage grab(all.size(), QImage::Format_RGB32);
    grab.fill(Qt::black);
    {
        QPainter painter(&grab);
        for (QScreen *screen : QGuiApplication::screens()) {
            const QRect area = screen->geometry().translated(-all.topLeft());
            painter.drawPixmap(area, screen->grabWindow(0));
        }
    }

    m_window = new X11PickerWindow(std::move(grab), all.topLeft(), m_owner);
    connect(m_window, &X11PickerWindow::picked, this, &ScreenPicker::picked);
    connect(m_window, &X11PickerWindow::cancelled, this, &ScreenPicker::cancelled);
    m_window->setGeometry(all);
    m_window->show();
}

X11PickerWindow::X11PickerWindow(QImage grab, const QPoint &origin, QWidget *owner)
    : QWidget(owner,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::X11BypassWindowManagerHint)
    , m_grab(std::move(grab))
    , m_pointer(QCursor::pos() - origin)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Pick from the screen"));
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

QColor X11PickerWindow::colourAt(const QPoint &pos) const
{
    if (!m_grab.rect().contains(pos))
        return QColor();
    return QColor(m_grab.pixel(pos));
}

void X11PickerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window manager is passed by: the keyboard and the pointer are taken
    // at the first paint.
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// Below and to the right of the pointer, or on the other side near an edge.
QRect X11PickerWindow::loupeRect() const
{
    QRect r(
        m_pointer + QPoint(kPointerGap, kPointerGap), QSize(kLoupeSize, kLoupeSize + kLabelHeight));
    if (r.right() > width())
        r.moveRight(m_pointer.x() - kPointerGap);
    if (r.bottom() > height())
        r.moveBottom(m_pointer.y() - kPointerGap);
    return r;
}

void X11PickerWindow::paintEvent(QPaintEvent *)
{
    // The server grabs only for a window it shows, which this one is by its
    // first paint.
    if (!m_grabbed) {
        m_grabbed = true;
        grabKeyboard();
        grabMouse(Qt::CrossCursor);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_grab);

    const QRect loupe = loupeRect();
    const QRect zoomed(loupe.topLeft(), QSize(kLoupeSize, kLoupeSize));
    const int half = kLoupePixels / 2;
    const QRect source(m_pointer - QPoint(half, half), QSize(kLoupePixels, kLoupePixels));
    painter.fillRect(loupe, Qt::black);
    painter.drawImage(zoomed, m_grab.copy(source));

    const QRect middle(zoomed.topLeft() + QPoint(half * kLoupeZoom, half * kLoupeZoom),
        QSize(kLoupeZoom, kLoupeZoom));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(loupe.adjusted(0, 0, -1, -1));

    const QColor colour = colourAt(m_pointer);
    QString hex;
    if (colour.isValid())
        hex = QString::fromStdString(FormatCssHex(toColourRef(colour)));
    painter.drawText(QRect(loupe.left(), zoomed.bottom() + 1, loupe.width(), kLabelHeight),
        Qt::AlignCenter, hex);
}

void X11PickerWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QRect before = loupeRect();
    m_pointer = event->position().toPoint();
    update(before.adjusted(-2, -2, 2, 2));
    update(loupeRect().adjusted(-2, -2, 2, 2));
}

void X11PickerWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_done)
        return;
    if (event->button() == Qt::LeftButton) {
        const QColor colour = colourAt(event->position().toPoint());
        if (!colour.isValid())
            return;
        finish();
        emit picked(colour);
    } else if (event->button() == Qt::RightButton) {
        finish();
        emit cancelled();
    }
}

void X11PickerWindow::finish()
{
    m_done = true;
    releaseKeyboard();
    releaseMouse();
    close();
}

void X11PickerWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !m_done) {
        finish();
        emit cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}
