// SPDX-License-Identifier: GPL-3.0-or-later
// The picker of an X11 desktop without the portal, on the X server of
// with_xvfb.sh, whose root window is #123456.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "tests/ui/x11/keyboard_holder.h"
#include "ui/common/spoken_notice.h"
#include "ui/main/screen_picker/x11_picker_window.h"
#include "ui/main/screen_picker/x11_screen_picker.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace SettingsNames;

namespace {

// Drives the X11 screen picker by itself and then from the main dialog. The first test sends one
// input per data row and checks that exactly one of picked and cancelled is emitted. The second
// follows the colour into the value field and back out through undo. Each data row gets a new
// ScriptedUi, and must leave no top-level widget behind.
const QColor kRoot(0x12, 0x34, 0x56);

// Far from the main window, which opens at the top left.
QPoint awayFromTheWindow()
{
    // bottomRight() is the last pixel inside the screen: at 1280x1024 from the origin it is (1279,
    // 1023), which gives (1259, 1003).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.bottomRight() - QPoint(20, 20);
}

const QString kKeyboardHint = QStringLiteral("Click or press Enter to pick · Esc to cancel");
const QString kMouseOnlyHint
    = QStringLiteral("Keyboard busy · Click to pick · Right-click to cancel");

} // namespace

class TestX11Picker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void endings_data();
    void endings();
    void pickThroughTheWindow_data();
    void pickThroughTheWindow();
    void keyboardHeldByAnotherProgram_data();
    void keyboardHeldByAnotherProgram();
    void colourUnderThePointerIsSaidAsItChanges();

private:
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestX11Picker::initTestCase()
{
    // A failure here keeps every test function from running.
    QVERIFY2(X11ScreenPicker::isAvailable(), "run through with_xvfb.sh");
}

void TestX11Picker::init()
{
    m_ui = std::make_unique<ScriptedUi>();
}

void TestX11Picker::cleanup()
{
    m_ui.reset();
    // Polls while events run, since a window may go only after the test function has returned.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestX11Picker::endings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("picks");
    QTest::newRow("left button") << "left" << true;
    QTest::newRow("right button") << "right" << false;
    QTest::newRow("Escape") << "escape" << false;
}

void TestX11Picker::endings()
{
    QFETCH(QString, how);
    QFETCH(bool, picks);
    X11ScreenPicker picker;
    QSignalSpy picked(&picker, &PickBackend::picked);
    QSignalSpy cancelled(&picker, &PickBackend::cancelled);
    picker.start();
    QWidget *window = picker.window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), QGuiApplication::primaryScreen()->virtualGeometry());

    const QPoint pos = awayFromTheWindow();
    QTest::mouseMove(window, pos);
    if (how == "left")
        QTest::mouseClick(window, Qt::LeftButton, {}, pos);
    else if (how == "right")
        QTest::mouseClick(window, Qt::RightButton, {}, pos);
    else
        QTest::keyClick(window, Qt::Key_Escape);

    QCOMPARE(picked.size(), picks ? 1 : 0);
    QCOMPARE(cancelled.size(), picks ? 0 : 1);
    if (picks)
        QCOMPARE(picked[0][0].value<QColor>(), kRoot);
    QTRY_VERIFY(!picker.window());
}

// A screen reader hears each new colour under the pointer as a notice: the
// first at once, one that follows within the pause once the pause is over,
// and only the latest of several.
void TestX11Picker::colourUnderThePointerIsSaidAsItChanges()
{
    PickerFixture f;
    QVERIFY(f.open());
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
    X11ScreenPicker picker;
    picker.start();
    auto *window = qobject_cast<X11PickerWindow *>(picker.window());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *notice = window->findChild<SpokenNotice *>();
    QVERIFY(notice);
    const qreal ratio = window->devicePixelRatio();
    const QPoint inTheWindow
        = (QPointF(f.dialog().geometry().topLeft() + QPoint(3, 3)) * ratio).toPoint();
    const QPoint away = (QPointF(awayFromTheWindow()) * ratio).toPoint();
    const auto said = [&](const QPoint &at) {
        return QStringLiteral("Colour under the pointer: #%1")
            .arg(window->colourAt(at).name().mid(1).toUpper());
    };
    QVERIFY(said(inTheWindow) != said(away));

    window->setPointer(away);
    QTest::qWait(2 * X11PickerWindow::kSpeechPauseMs);
    window->setPointer(inTheWindow);
    QCOMPARE(notice->lastNotice(), said(inTheWindow));
    window->setPointer(away + QPoint(-1, 0));
    window->setPointer(away);
    QCOMPARE(notice->lastNotice(), said(inTheWindow));
    QTRY_COMPARE(notice->lastNotice(), said(away));
    QCOMPARE(window->accessibleName(), said(away));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!picker.window());
}

void TestX11Picker::pickThroughTheWindow_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("value");
    QTest::newRow("exact") << false << "123456";
    // Each channel goes to the nearest multiple of 0x33: 0x12 to 00, 0x34 to 33, 0x56 to 66.
    QTest::newRow("web-safe mode snaps") << true << "003366";
}

// Ctrl+Shift+P finds no portal on the bus and opens the X11 picker.
void TestX11Picker::pickThroughTheWindow()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, value);
    PickerFixture f;
    f.setSetting(kLowercaseTags, 0);
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    QVERIFY(f.open());
    // Modal, as the program runs it: no other window of the program takes input.
    f.dialog().hide();
    f.dialog().setWindowModality(Qt::ApplicationModal);
    f.dialog().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
    const BodyColours before = f.dialog().state().colours();

    QTest::keyClick(&f.dialog(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<X11ScreenPicker *>(f.dialog().screenPicker()));
    auto *picker = static_cast<X11ScreenPicker *>(f.dialog().screenPicker());
    QTRY_VERIFY(picker->window());
    QWidget *window = picker->window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QSignalSpy notices(&f.dialog().state(), &ColourSet::changed);
    // Through the window system, where a modal window can block it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, awayFromTheWindow());

    QTRY_COMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), value);
    // The pick reaches the views through one notice of the model.
    QCOMPARE(notices.count(), 1);
    QVERIFY(m_ui->messages.isEmpty());
    QTRY_VERIFY(!f.dialog().screenPicker());
    QCOMPARE(f.dialog().undoStack()->count(), 1);
    QTest::keyClick(&f.dialog(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.dialog().state().colours() == before);
}

void TestX11Picker::keyboardHeldByAnotherProgram_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("how"); // "left", "right", or "let go", then Escape
    QTest::addColumn<bool>("picks");
    QTest::newRow("keyboard free, Escape") << false << "escape" << false;
    QTest::newRow("keyboard held, left button picks") << true << "left" << true;
    QTest::newRow("keyboard held, right button cancels") << true << "right" << false;
    QTest::newRow("keyboard let go during the pick, Escape") << true << "let go" << false;
}

// While another program holds the keyboard, the keys never reach the
// picker: its hint says so and that the mouse alone picks, the screen
// reader hears the same, and once the keyboard comes free the keys work
// again.
void TestX11Picker::keyboardHeldByAnotherProgram()
{
    QFETCH(bool, held);
    QFETCH(QString, how);
    QFETCH(bool, picks);
    KeyboardHolder holder;
    if (held)
        QVERIFY2(holder.grab(), "the stand-in did not get the keyboard");

    X11ScreenPicker picker;
    QSignalSpy picked(&picker, &PickBackend::picked);
    QSignalSpy cancelled(&picker, &PickBackend::cancelled);
    picker.start();
    auto *window = qobject_cast<X11PickerWindow *>(picker.window());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Asked for at the window's first paint.
    QTRY_COMPARE(QWidget::keyboardGrabber(), window);
    const QString hint = held ? kMouseOnlyHint : kKeyboardHint;
    QTRY_COMPARE(window->hint(), hint);
    QCOMPARE(window->accessibleDescription(), hint);
    QCOMPARE(window->keyboardBusy(), held);

    const QPoint pos = awayFromTheWindow();
    QTest::mouseMove(window, pos);
    // The magnifier makes room for the hint.
    QVERIFY(window->magnifierRect().width() > window->fontMetrics().horizontalAdvance(hint));
    if (how == "let go") {
        holder.letGo();
        QTRY_COMPARE(window->hint(), kKeyboardHint);
        QCOMPARE(window->accessibleDescription(), kKeyboardHint);
        QVERIFY(!window->keyboardBusy());
    }
    if (how == "left")
        QTest::mouseClick(window, Qt::LeftButton, {}, pos);
    else if (how == "right")
        QTest::mouseClick(window, Qt::RightButton, {}, pos);
    else
        QTest::keyClick(window, Qt::Key_Escape);

    QCOMPARE(picked.size(), picks ? 1 : 0);
    QCOMPARE(cancelled.size(), picks ? 0 : 1);
    if (picks)
        QCOMPARE(picked[0][0].value<QColor>(), kRoot);
    QTRY_VERIFY(!picker.window());
}

QTEST_MAIN(TestX11Picker)
#include "tst_x11_picker.moc"
