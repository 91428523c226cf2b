// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 picker at the device pixel, on the X server of with_xvfb.sh whose
// root is a checkerboard of single pixels: #FF0000 where x + y is even,
// #0000FF where it is odd. Run at several scales (QT_SCALE_FACTOR), on a
// screen whose logical size is a fraction, and on two monitors of different
// scales; SWATCHLING_SCREENS says how many screens the run has.
#include "tests/ui/x11/keyboard_holder.h"
#include "ui/main/screen_picker/x11_picker_window.h"
#include "ui/main/screen_picker/x11_screen_picker.h"

#include <QAccessible>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <xcb/xcb.h>

namespace {

const QColor kEven(0xFF, 0x00, 0x00);
const QColor kOdd(0x00, 0x00, 0xFF);

// Qt keeps a screen's origin in device pixels and scales only its size.
QColor rootAt(const X11PickerWindow *window, const QPoint &devicePixel)
{
    const QPoint root = window->pickedScreen()->geometry().topLeft() + devicePixel;
    return (root.x() + root.y()) % 2 == 0 ? kEven : kOdd;
}

int timestamp()
{
    static int time = 1000;
    return time += 100;
}

// A click where the server puts device pixel p: at p / ratio, a fraction at
// fractional scales, which a QPoint could not carry.
void clickDevicePixel(
    X11PickerWindow *window, const QPoint &devicePixel, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow *handle = window->windowHandle();
    const QPointF local = QPointF(devicePixel) / handle->devicePixelRatio();
    const QPointF global = local + window->geometry().topLeft();
    qt_handleMouseEvent(
        handle, local, global, {}, Qt::NoButton, QEvent::MouseMove, {}, timestamp());
    qt_handleMouseEvent(
        handle, local, global, button, button, QEvent::MouseButtonPress, {}, timestamp());
    qt_handleMouseEvent(
        handle, local, global, {}, button, QEvent::MouseButtonRelease, {}, timestamp());
}

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The real pointer, as the user moves it.
void warpPointer(X11PickerWindow *window, const QPoint &devicePixel)
{
    const QPoint root = window->pickedScreen()->geometry().topLeft() + devicePixel;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    xcb_warp_pointer(
        connection(), XCB_NONE, screen->root, 0, 0, 0, 0, int16_t(root.x()), int16_t(root.y()));
    xcb_flush(connection());
}

} // namespace

class TestX11PickerPixels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void screensAtTheirOwnScale();
    void neighbouringDevicePixels();
    void lastColumnAndRow();
    void theOverlayShowsDevicePixelsInPlace();
    void keys_data();
    void keys();
    void shiftMovesTen();
    void announcesTheColourUnderThePointer();
    void startsAgainAfterEveryEnding();
    void everyScreenSaysTheKeyboardIsBusy();

private:
    // Starts a pick and waits until every window is on the screen.
    bool startPick(X11ScreenPicker &picker);
};

void TestX11PickerPixels::initTestCase()
{
    QVERIFY2(X11ScreenPicker::isAvailable(), "run through with_xvfb.sh checkerboard");
    const int screens = qEnvironmentVariableIntValue("SWATCHLING_SCREENS");
    QCOMPARE(QGuiApplication::screens().size(), screens > 0 ? screens : 1);
}

void TestX11PickerPixels::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

bool TestX11PickerPixels::startPick(X11ScreenPicker &picker)
{
    picker.start();
    if (picker.windows().size() != QGuiApplication::screens().size())
        return false;
    for (X11PickerWindow *window : picker.windows()) {
        if (!QTest::qWaitForWindowExposed(window))
            return false;
    }
    return true;
}

// Each screen's window covers it and holds its grab in device pixels.
void TestX11PickerPixels::screensAtTheirOwnScale()
{
    X11ScreenPicker picker;
    QVERIFY(startPick(picker));
    for (X11PickerWindow *window : picker.windows()) {
        QScreen *screen = window->pickedScreen();
        QCOMPARE(window->geometry(), screen->geometry());
        QCOMPARE(window->windowHandle()->devicePixelRatio(), screen->devicePixelRatio());
        const QSize device = screen->grabWindow(0).size();
        QCOMPARE(window->deviceSize(), device);
        // The screen's last device pixel starts inside the window.
        QVERIFY((device.width() - 1) / screen->devicePixelRatio() < window->width());
        QVERIFY((device.height() - 1) / screen->devicePixelRatio() < window->height());
    }
    QTest::keyClick(picker.window(), Qt::Key_Escape);
}

// Four device pixels side by side and one above the other, in the middle of
// each screen and at its top left: each gives its own colour, also where one
// logical pixel holds a device pixel and a half.
void TestX11PickerPixels::neighbouringDevicePixels()
{
    X11ScreenPicker picker;
    QSignalSpy picked(&picker, &PickBackend::picked);
    QVERIFY(startPick(picker));
    const int screens = picker.windows().size();
    for (int s = 0; s < screens; ++s) {
        if (picker.windows().isEmpty())
            QVERIFY(startPick(picker));
        const QSize device = picker.windows().at(s)->deviceSize();
        const QPoint middle(device.width() / 2 + 1, device.height() / 2);
        for (const QPoint &start : {middle, QPoint(0, 0)}) {
            for (const QPoint &step : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(3, 0),
                     QPoint(0, 1), QPoint(0, 2), QPoint(1, 1)}) {
                if (picker.windows().isEmpty())
                    QVERIFY(startPick(picker));
                X11PickerWindow *window = picker.windows().at(s);
                const QPoint at = start + step;
                picked.clear();
                clickDevicePixel(window, at);
                QCOMPARE(picked.size(), 1);
                QVERIFY2(picked[0][0].value<QColor>() == rootAt(window, at),
                    qPrintable(QStringLiteral("screen %1, device pixel %2,%3")
                                   .arg(s)
                                   .arg(at.x())
                                   .arg(at.y())));
            }
        }
    }
}

// The last column and row, both as the server reports them and at the
// window's last logical pixel, which lies past them where the screen's
// logical size was rounded up.
void TestX11PickerPixels::lastColumnAndRow()
{
    X11ScreenPicker picker;
    QSignalSpy picked(&picker, &PickBackend::picked);
    const int screens = QGuiApplication::screens().size();
    for (int s = 0; s < screens; ++s) {
        QVERIFY(startPick(picker));
        const QSize device = picker.windows().at(s)->deviceSize();
        const int w = device.width(), h = device.height();
        const QPoint cases[] = {{w - 1, 10}, {w - 2, 10}, {10, h - 1}, {10, h - 2}, {w - 1, h - 1},
            {w - 2, h - 1}, {w - 1, h - 2}};
        for (const QPoint &at : cases) {
            if (picker.windows().isEmpty())
                QVERIFY(startPick(picker));
            X11PickerWindow *window = picker.windows().at(s);
            picked.clear();
            clickDevicePixel(window, at);
            QCOMPARE(picked.size(), 1);
            QVERIFY2(picked[0][0].value<QColor>() == rootAt(window, at),
                qPrintable(QStringLiteral("device pixel %1,%2").arg(at.x()).arg(at.y())));
        }

        if (picker.windows().isEmpty())
            QVERIFY(startPick(picker));
        X11PickerWindow *window = picker.windows().at(s);
        picked.clear();
        QWindow *handle = window->windowHandle();
        const QPointF corner(window->width() - 0.01, window->height() - 0.01);
        qt_handleMouseEvent(handle, corner, corner + window->geometry().topLeft(), Qt::LeftButton,
            Qt::LeftButton, QEvent::MouseButtonPress, {}, timestamp());
        qt_handleMouseEvent(handle, corner, corner + window->geometry().topLeft(), {},
            Qt::LeftButton, QEvent::MouseButtonRelease, {}, timestamp());
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked[0][0].value<QColor>(), rootAt(window, QPoint(w - 1, h - 1)));
    }
}

// What the screen shows while the pick runs: the checkerboard where it was,
// pixel for pixel, and in the magnifier a square for each device pixel, the
// one under the pointer in the middle.
void TestX11PickerPixels::theOverlayShowsDevicePixelsInPlace()
{
    X11ScreenPicker picker;
    QVERIFY(startPick(picker));
    for (X11PickerWindow *window : picker.windows()) {
        const QSize device = window->deviceSize();
        const QPoint at(device.width() / 3 + 1, device.height() / 3);
        QWindow *handle = window->windowHandle();
        // From one place to another, which leaves nothing of the magnifier
        // behind at the first one.
        for (const QPoint &to : {at + QPoint(7, 5), at}) {
            const QPointF local = QPointF(to) / handle->devicePixelRatio();
            qt_handleMouseEvent(handle, local, local + window->geometry().topLeft(), {},
                Qt::NoButton, QEvent::MouseMove, {}, timestamp());
            QCOMPARE(window->pointer(), std::optional<QPoint>(to));
            QTest::qWait(100); // the repaint
        }
        const QImage shown = window->pickedScreen()->grabWindow(0).toImage();
        QCOMPARE(shown.size(), device);

        const double ratio = handle->devicePixelRatio();
        const QRect box = window->magnifierRect();
        QVERIFY(!box.isEmpty());
        const QRect boxDevice(QPointF(box.topLeft() * ratio).toPoint() - QPoint(2, 2),
            (QSizeF(box.size()) * ratio).toSize() + QSize(4, 4));
        QVERIFY2(!boxDevice.contains(at), "the magnifier leaves the pointer's pixel clear");
        int compared = 0;
        for (int y = 0; y < device.height(); ++y) {
            for (int x = 0; x < device.width(); ++x) {
                if (boxDevice.contains(x, y))
                    continue;
                ++compared;
                if (QColor(shown.pixel(x, y)) != rootAt(window, {x, y}))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 moved").arg(x).arg(y)));
            }
        }
        QVERIFY(compared > device.width() * device.height() / 2);

        for (const QPoint &offset : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1)}) {
            const QRect cell = window->magnifiedCell(offset);
            const QPoint middle = QPointF(QPointF(cell.center()) * ratio).toPoint();
            QCOMPARE(QColor(shown.pixel(middle)), rootAt(window, at + offset));
        }
    }
    QTest::keyClick(picker.window(), Qt::Key_Escape);
}

void TestX11PickerPixels::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("ending");
    QTest::newRow("Right, then Enter") << int(Qt::Key_Right) << QPoint(1, 0) << int(Qt::Key_Return);
    QTest::newRow("Left, then keypad Enter")
        << int(Qt::Key_Left) << QPoint(-1, 0) << int(Qt::Key_Enter);
    QTest::newRow("Down, then Space") << int(Qt::Key_Down) << QPoint(0, 1) << int(Qt::Key_Space);
    QTest::newRow("Up, then Escape") << int(Qt::Key_Up) << QPoint(0, -1) << int(Qt::Key_Escape);
}

// An arrow moves the pointer itself by one device pixel; Enter or Space
// picks what is under it, Escape gives up.
void TestX11PickerPixels::keys()
{
    QFETCH(int, key);
    QFETCH(QPoint, step);
    QFETCH(int, ending);
    X11ScreenPicker picker;
    QSignalSpy picked(&picker, &PickBackend::picked);
    QSignalSpy cancelled(&picker, &PickBackend::cancelled);
    QVERIFY(startPick(picker));
    const int s = picker.windows().size() - 1; // the last screen, at the highest scale
    X11PickerWindow *window = picker.windows().at(s);
    const QPoint start(window->deviceSize().width() / 2 + 1, window->deviceSize().height() / 2);
    warpPointer(window, start);
    QTRY_COMPARE(window->pointer(), std::optional<QPoint>(start));

    QTest::keyClick(picker.window(), Qt::Key(key));
    QCOMPARE(window->pointer(), std::optional<QPoint>(start + step));
    // The real pointer went there too, to the device pixel.
    QTRY_COMPARE(window->queryPointer(), std::optional<QPoint>(start + step));
    QTest::qWait(50);
    QCOMPARE(window->pointer(), std::optional<QPoint>(start + step));

    QTest::keyClick(picker.window(), Qt::Key(ending));
    if (ending == Qt::Key_Escape) {
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(picked.size(), 0);
    } else {
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked[0][0].value<QColor>(), rootAt(window, start + step));
    }
    QTRY_VERIFY(picker.windows().isEmpty());
}

void TestX11PickerPixels::shiftMovesTen()
{
    X11ScreenPicker picker;
    QVERIFY(startPick(picker));
    X11PickerWindow *window = picker.windows().first();
    const QPoint start(40, 30);
    warpPointer(window, start);
    QTRY_COMPARE(window->pointer(), std::optional<QPoint>(start));
    QTest::keyClick(picker.window(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(picker.window(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(picker.window(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(window->pointer(), std::optional<QPoint>(start + QPoint(10, 20)));
    QTRY_COMPARE(window->queryPointer(), std::optional<QPoint>(start + QPoint(10, 20)));
    // Not past the screen's edge.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(picker.window(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(window->pointer(), std::optional<QPoint>(QPoint(50, 0)));
    QTest::keyClick(picker.window(), Qt::Key_Escape);
}

// What a screen reader reads of the overlay: the colour under the pointer as
// its name, which follows the pointer, and how to pick as its description.
void TestX11PickerPixels::announcesTheColourUnderThePointer()
{
    X11ScreenPicker picker;
    QVERIFY(startPick(picker));
    X11PickerWindow *window = picker.windows().first();
    warpPointer(window, QPoint(100, 100));
    QTRY_COMPARE(window->pointer(), std::optional<QPoint>(QPoint(100, 100)));
    QAccessibleInterface *overlay = QAccessible::queryAccessibleInterface(window);
    QVERIFY(overlay);
    QCOMPARE(overlay->text(QAccessible::Name), QStringLiteral("Colour under the pointer: #FF0000"));
    QCOMPARE(overlay->text(QAccessible::Description),
        QStringLiteral("Click or press Enter to pick · Esc to cancel"));
    QTest::keyClick(picker.window(), Qt::Key_Right);
    QCOMPARE(overlay->text(QAccessible::Name), QStringLiteral("Colour under the pointer: #0000FF"));
    QTest::keyClick(picker.window(), Qt::Key_Escape);
}

// The same picker picks again after a click, Enter, Escape and the right
// button.
void TestX11PickerPixels::startsAgainAfterEveryEnding()
{
    X11ScreenPicker picker;
    QSignalSpy picked(&picker, &PickBackend::picked);
    QSignalSpy cancelled(&picker, &PickBackend::cancelled);
    QVERIFY(startPick(picker));
    clickDevicePixel(picker.windows().first(), QPoint(5, 5), Qt::RightButton);
    QVERIFY(startPick(picker));
    QTest::keyClick(picker.window(), Qt::Key_Escape);
    QVERIFY(startPick(picker));
    QTest::keyClick(picker.window(), Qt::Key_Return);
    QVERIFY(startPick(picker));
    // A second start while the pick runs keeps the same windows.
    const QList<X11PickerWindow *> before = picker.windows();
    picker.start();
    QCOMPARE(picker.windows(), before);
    clickDevicePixel(picker.windows().first(), QPoint(5, 6));
    QCOMPARE(cancelled.size(), 2);
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked[1][0].value<QColor>(), kOdd);
}

// The keys of every screen come through one window: while another program
// holds the keyboard, the magnifier says so on whatever screen the pointer
// is, and stops saying so on all of them once the keyboard is free.
void TestX11PickerPixels::everyScreenSaysTheKeyboardIsBusy()
{
    const QString busy = QStringLiteral("Keyboard busy · Click to pick · Right-click to cancel");
    const QString free = QStringLiteral("Click or press Enter to pick · Esc to cancel");
    KeyboardHolder holder;
    QVERIFY2(holder.grab(), "the stand-in did not get the keyboard");
    X11ScreenPicker picker;
    QVERIFY(startPick(picker));
    for (X11PickerWindow *window : picker.windows()) {
        QTRY_COMPARE(window->hint(), busy);
        QCOMPARE(window->accessibleDescription(), busy);
    }
    holder.letGo();
    for (X11PickerWindow *window : picker.windows()) {
        QTRY_COMPARE(window->hint(), free);
        QCOMPARE(window->accessibleDescription(), free);
    }
    QTest::keyClick(picker.window(), Qt::Key_Escape);
}

QTEST_MAIN(TestX11PickerPixels)
#include "tst_x11_picker_pixels.moc"
