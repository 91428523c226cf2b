// SPDX-License-Identifier: GPL-3.0-or-later
// The picker of an X11 desktop without the portal, on the X server of
// with_xvfb.sh, whose root window is #123456.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/main/screen_picker/x11_screen_picker.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace SettingsNames;

namespace {

const QColor kRoot(0x12, 0x34, 0x56);

// Far from the main window, which opens at the top left.
QPoint awayFromTheWindow()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.bottomRight() - QPoint(20, 20);
}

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

private:
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestX11Picker::initTestCase()
{
    QVERIFY2(X11ScreenPicker::isAvailable(), "run through with_xvfb.sh");
}

void TestX11Picker::init()
{
    m_ui = std::make_unique<ScriptedUi>();
}

void TestX11Picker::cleanup()
{
    m_ui.reset();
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

void TestX11Picker::pickThroughTheWindow_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("value");
    QTest::newRow("exact") << false << "123456";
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

QTEST_MAIN(TestX11Picker)
#include "tst_x11_picker.moc"
