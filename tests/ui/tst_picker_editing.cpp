// SPDX-License-Identifier: GPL-3.0-or-later
// Changing the current colour in the main window: the scroll bars, the hex
// boxes, the colour chooser, and web-safe mode.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

using namespace SettingsNames;

namespace {

// A colour with green and blue at 0. Comparing against it also checks that moving the red bar
// leaves the other two channels alone.
COLORREF red(std::uint8_t value)
{
    return makeColour(value, 0, 0);
}

// Finds a part of a scroll bar in the bar's own coordinates, as the mouse functions expect.
// QScrollBar's method for filling the option is protected, so it is filled by hand here. The
// result holds for the bar's current position only: the thumb and the shaft beside it move with
// the value, so ask again after each change.
QPoint subControlCentre(QScrollBar *bar, QStyle::SubControl control)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    // The style places the thumb from this value and the range, so a stale or missing one would
    // put the thumb and both shaft parts in the wrong place.
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
}

} // namespace

// Each test opens a window on its own store and changes a colour through one kind of input. It
// then checks that the state and the views showing that colour agree. The tests that touch a bar
// focus it first or rely on the click to do so, since a bar without the focus changes the colour
// without refreshing the views.
class TestPickerEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysOnAFocusedBar_data();
    void keysOnAFocusedBar();
    void clickingAnArrowFocusesTheBarAndRefreshes();
    void clickingTheShaftTakesAPageStep();
    void theWheelTakesLineSteps();
    void draggingTheThumbSnapsInWebSafeMode_data();
    void draggingTheThumbSnapsInWebSafeMode();
    void scrollHereSnapsInWebSafeMode();

    void typingHexDigits();
    void halfAColourTypedIsPutBackOnLeaving();
    void refusedHexEntryIsPutBackWithABeep_data();
    void refusedHexEntryIsPutBackWithABeep();
    void lowerCaseLettersShowInUpperCase();
    void clearingAHexBoxMeansZero();

    void chooserOkTakesTheColour();
    void chooserCancelChangesNothing();
    void sameColourRewritesAHalfTypedBox();
    void doubleClickOnTheSwatchOpensTheChooser_data();
    void doubleClickOnTheSwatchOpensTheChooser();

    void webSafeYesSnapsEveryColour();
    void webSafeNoLeavesEverythingAlone();
    void webSafeOffKeepsTheColours();
    void chooseColourFollowsWebSafeBeforeTheNextInput();

private:
    // Holds the answers for message boxes and the colour chooser and records requests and beeps.
    // It is new for each test and data row, so the counts start at 0.
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestPickerEditing::init()
{
    m_ui = std::make_unique<ScriptedUi>();
}

void TestPickerEditing::cleanup()
{
    m_ui.reset();
    // Waits with the event loop running until the last window is gone; one left over could keep
    // the focus that the next test needs.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerEditing::keysOnAFocusedBar_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<int>("channel"); // red at the start
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("expected");
    using Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End;
    // Up raises the channel, although it lowers the bar's position: the position is 255 minus the
    // channel.
    QTest::newRow("up adds 1") << false << 100 << int(Key_Up) << 1 << 101;
    QTest::newRow("down takes 1") << false << 100 << int(Key_Down) << 1 << 99;
    QTest::newRow("page up adds 10") << false << 100 << int(Key_PageUp) << 1 << 110;
    QTest::newRow("page down takes 10") << false << 100 << int(Key_PageDown) << 1 << 90;
    QTest::newRow("up at 255 does nothing") << false << 255 << int(Key_Up) << 1 << 255;
    QTest::newRow("down at 0 does nothing") << false << 0 << int(Key_Down) << 1 << 0;
    // A step that does not fit is dropped as a whole, not cut to the end of the range: 250 + 10
    // would be 260, so the channel stays at 250.
    QTest::newRow("page up from 250 is not shortened")
        << false << 250 << int(Key_PageUp) << 1 << 250;
    // Single steps still reach the end that a page step could not: 250 + 5 = 255.
    QTest::newRow("five ups from 250 reach 255") << false << 250 << int(Key_Up) << 5 << 255;
    QTest::newRow("a sixth up stays at 255") << false << 250 << int(Key_Up) << 6 << 255;
    // The same rule at the lower end: 9 - 10 is below 0 and is refused, while 10 - 10 in the next
    // row just fits.
    QTest::newRow("page down from 9 is not shortened") << false << 9 << int(Key_PageDown) << 1 << 9;
    QTest::newRow("page down from 10 reaches 0") << false << 10 << int(Key_PageDown) << 1 << 0;
    // On a plain scroll bar Home and End jump to the ends of the range. Here they must leave the
    // colour alone.
    QTest::newRow("Home changes nothing") << false << 100 << int(Key_Home) << 1 << 100;
    QTest::newRow("End changes nothing") << false << 100 << int(Key_End) << 1 << 100;
    // In web-safe mode the line step and the page step are both 51, the distance between
    // neighbouring web-safe values.
    QTest::newRow("web-safe up adds 51") << true << 102 << int(Key_Up) << 1 << 153;
    QTest::newRow("web-safe down takes 51") << true << 102 << int(Key_Down) << 1 << 51;
    QTest::newRow("web-safe page up adds 51") << true << 102 << int(Key_PageUp) << 1 << 153;
    QTest::newRow("web-safe page down takes 51") << true << 102 << int(Key_PageDown) << 1 << 51;
    QTest::newRow("web-safe up at 255 does nothing") << true << 255 << int(Key_Up) << 1 << 255;
    QTest::newRow("web-safe page down at 0 does nothing")
        << true << 0 << int(Key_PageDown) << 1 << 0;
    QTest::newRow("web-safe End changes nothing") << true << 51 << int(Key_End) << 1 << 51;
    // Web-safe mode restored over a colour that is not web-safe: whole steps
    // of 51 from where the channel stands, never rounded on the way.
    QTest::newRow("web-safe up from 0x12 moves by 51") << true << 0x12 << int(Key_Up) << 1 << 0x45;
    // The second step starts from 69: 69 + 51 = 120 = 0x78.
    QTest::newRow("web-safe two ups from 0x12") << true << 0x12 << int(Key_Up) << 2 << 0x78;
    QTest::newRow("web-safe page up from 0x12") << true << 0x12 << int(Key_PageUp) << 2 << 0x78;
    // The reverse of the first step up, 120 - 51 = 69, so going up and down again returns to the
    // same value.
    QTest::newRow("web-safe down from 0x78 moves by 51")
        << true << 0x78 << int(Key_Down) << 1 << 0x45;
    // 18 - 51 is negative, so the step is refused and the channel stays at 18 rather than going to
    // 0.
    QTest::newRow("web-safe down from 0x12 would leave the range")
        << true << 0x12 << int(Key_Down) << 1 << 0x12;
    // 238 + 51 = 289 is above 255, so this step is refused as well.
    QTest::newRow("web-safe page up from 0xEE would leave the range")
        << true << 0xEE << int(Key_PageUp) << 1 << 0xEE;
}

void TestPickerEditing::keysOnAFocusedBar()
{
    QFETCH(bool, webSafe);
    QFETCH(int, channel);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, expected);
    PickerFixture f;
    // Green and blue get fixed values that differ from each other, to show that the keys on the
    // red bar leave both alone.
    f.setColour(ColourElement::BGCOLOR, makeColour(channel, 0x12, 0x34));
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
    // Without the focus the keys would still change the channel, but the labels and boxes checked
    // below would not be refreshed.
    bar->setFocus();

    for (int i = 0; i < presses; ++i)
        QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(
        f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(expected, 0x12, 0x34));
    // The bar itself must agree with the channel too. After a refused step this means it has gone
    // back to, or stayed at, its old position.
    QCOMPARE(bar->value(), 255 - expected);
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QString::number(expected));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(),
        QStringLiteral("%1").arg(expected, 2, 16, QLatin1Char('0')).toUpper());
    // Red is the first pair of digits after the "#", so the prefix is enough. For 69 it reads
    // <BODY BGCOLOR="#45.
    QVERIFY(f.item<QPlainTextEdit>(IDC_BODY_TAG)
                ->toPlainText()
                .startsWith(QStringLiteral("<BODY BGCOLOR=\"#%1")
                                .arg(expected, 2, 16, QLatin1Char('0'))
                                .toUpper()));
}

void TestPickerEditing::clickingAnArrowFocusesTheBarAndRefreshes()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, red(100));
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
    // The bar starts without the focus, so the refresh seen after the click shows that the click
    // gave it the focus in time.
    QVERIFY(QApplication::focusWidget() != bar);

    // The upper arrow moves the bar towards position 0 and so makes the channel larger, from 100
    // to 101.
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], red(101));
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("101"));

    // Two clicks on the lower arrow take 101 down to 99, which is 0x63 in the hex box.
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(), QStringLiteral("63"));
}

void TestPickerEditing::clickingTheShaftTakesAPageStep()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, red(100));
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
    // Some styles move the thumb straight to the clicked point. No page step happens there, so the
    // test has nothing to check.
    if (bar->style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition))
        QSKIP("this style jumps to the click instead of paging");

    // Below the thumb lies the lower half of the range, that is darker.
    QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarAddPage));
    // One page step of 10 down from 100.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], red(90));
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("90"));
}

void TestPickerEditing::theWheelTakesLineSteps()
{
    PickerFixture f;
    // Close to the top of the range, so that a few notches are enough to run into the end.
    f.setColour(ColourElement::BGCOLOR, red(253));
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
    const QPoint at = bar->rect().center();
    // Sends one wheel event straight to the bar. The delta is in eighths of a degree, and 120 is
    // one notch of a common mouse wheel.
    auto turn = [&](int delta) {
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    };

    // One notch is one step, from 253 to 254. The wheel also gives the bar the focus, and with it
    // the refresh that the label needs.
    turn(120);
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("254"));
    turn(3 * 120); // the steps that fit are taken, the one that would leave is not
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], red(255));
    // Half a notch is not yet a step, so nothing moves. It is remembered, and the second half
    // below completes the step from 255 to 254.
    turn(-60);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], red(255));
    turn(-60);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], red(254));
}

void TestPickerEditing::draggingTheThumbSnapsInWebSafeMode_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::newRow("web-safe mode off") << false;
    QTest::newRow("web-safe mode on") << true;
}

void TestPickerEditing::draggingTheThumbSnapsInWebSafeMode()
{
    QFETCH(bool, webSafe);
    PickerFixture f;
    // Red 255 puts the thumb at the top, so the drag can run through the whole range.
    f.setColour(ColourElement::BGCOLOR, red(255));
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_RED_BAR);

    QList<int> seen;
    // Connected after the window has opened, so the list holds the positions of the drag and none
    // from setting up the bar.
    connect(bar, &QScrollBar::valueChanged, bar, [&](int position) { seen.append(position); });
    QPoint at = subControlCentre(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    QCOMPARE(QApplication::focusWidget(), bar);
    // The middle of the lower arrow lies beyond the end of the shaft. Dragging that far makes sure
    // the thumb reaches the last position in either mode.
    const int bottom = subControlCentre(bar, QStyle::SC_ScrollBarAddLine).y();
    while (at.y() < bottom) {
        // One pixel at a time, so that the bar passes through many positions; a single jump would
        // show the end position and nothing of the way there.
        at.ry() += 1;
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);

    QCOMPARE(bar->value(), 255);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], red(0));
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("0"));
    // In web-safe mode five positions follow the start: 51, 102, 153, 204 and 255. Fewer would
    // mean that the drag had skipped some.
    QVERIFY(seen.size() >= 5);
    for (int position : std::as_const(seen)) {
        // Testing the position is as good as testing the channel, because 255 is itself 5 * 51: if
        // the position is a multiple of 51, so is 255 minus it.
        if (webSafe)
            QCOMPARE(position % 51, 0);
    }
    // The counterpart: with the mode off, positions between the web-safe ones must turn up, or the
    // check above would hold for any drag.
    if (!webSafe)
        QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [](int p) { return p % 51 != 0; }));
}

// The bar's own menu sets a position without an action ("Scroll here").
void TestPickerEditing::scrollHereSnapsInWebSafeMode()
{
    PickerFixture f;
    // No colour is stored, so every channel starts at 0 and the bars stand at 255.
    f.setSetting(kNetscapePalette, 1);
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_GREEN_BAR);
    // Gives the bar the focus so that the label is refreshed along with the colour.
    bar->setFocus();

    // 100 is not a multiple of 51, and the nearest one is 102. The bar has settled there by the
    // time setValue() returns, and the channel is 255 - 102 = 153.
    bar->setValue(100);
    QCOMPARE(bar->value(), 102);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0, 153, 0));
    QCOMPARE(f.item<QLabel>(IDC_GREEN_VALUE)->text(), QStringLiteral("153"));
}

// "1" over the selected "FF", then "2", then a third digit.
void TestPickerEditing::typingHexDigits()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0xFF, 0x34, 0x56));
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_GREEN_HEX);
    f.item<QLineEdit>(IDC_RED_HEX)->setFocus();
    // Reaching the box by Tab must select its text, so that the first digit typed replaces "34"
    // instead of being added to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), QStringLiteral("34"));

    // A single digit counts at once as the whole channel, 0x01. The box keeps it as typed, while
    // the value box shows two digits for it.
    QTest::keyClicks(box, QStringLiteral("1"));
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0xFF, 0x01, 0x56));
    QCOMPARE(f.item<QLabel>(IDC_GREEN_VALUE)->text(), QStringLiteral("1"));
    QCOMPARE(f.item<QScrollBar>(IDC_GREEN_BAR)->value(), 254);
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("FF0156"));

    // The second digit joins the first, so green goes from 0x01 to 0x12.
    QTest::keyClicks(box, QStringLiteral("2"));
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0xFF, 0x12, 0x56));
    QVERIFY(f.item<QPlainTextEdit>(IDC_BODY_TAG)
                ->toPlainText()
                .startsWith(QStringLiteral("<BODY BGCOLOR=\"#FF1256\"")));
    QCOMPARE(m_ui->beeps, 0);

    // A third digit is on the way to a whole colour: it waits, and the
    // sixth makes the colour, one step, every box showing its channel.
    QTest::keyClicks(box, QStringLiteral("3"));
    QCOMPARE(box->text(), QStringLiteral("123"));
    QCOMPARE(m_ui->beeps, 0);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0xFF, 0x12, 0x56));
    // Taken before the last three digits, so that the step for the whole colour can be told from
    // those made while typing the first two.
    const int steps = f.dialog().undoStack()->count();
    // The box now collects 1234a6, which is split into red 12, green 34 and blue A6. The green box
    // therefore ends with "34", not with the digits that were typed first.
    QTest::keyClicks(box, QStringLiteral("4a6"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x12, 0x34, 0xA6));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(), QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("34"));
    QCOMPARE(f.item<QLineEdit>(IDC_BLUE_HEX)->text(), QStringLiteral("A6"));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("1234A6"));
    // The digits that only waited added no undo step of their own.
    QCOMPARE(f.dialog().undoStack()->count(), steps + 1);
    QCOMPARE(m_ui->beeps, 0);
}

// Half a colour left behind in a box: the box shows its channel again, with
// the beep, and the colour stays.
void TestPickerEditing::halfAColourTypedIsPutBackOnLeaving()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x0A, 0x0B, 0x0C));
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_RED_HEX);
    box->setFocus();
    box->selectAll();
    // The first two digits take effect as they are typed and set red to 0x12. The third and fourth
    // wait for a whole colour that does not come.
    QTest::keyClicks(box, QStringLiteral("1234"));
    QCOMPARE(box->text(), QStringLiteral("1234"));
    // Tab takes the focus away, which ends the entry.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), QStringLiteral("12"));
    QCOMPARE(m_ui->beeps, 1);
    // Only the waiting digits are dropped. Red keeps the 0x12 already taken and does not go back
    // to 0x0A.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x12, 0x0B, 0x0C));
}

// A blank and a sign have rows of their own because common number parsers such as strtol accept
// them in front of digits, whereas the box must not.
void TestPickerEditing::refusedHexEntryIsPutBackWithABeep_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("the letter g") << QStringLiteral("g");
    QTest::newRow("a blank") << QStringLiteral(" ");
    QTest::newRow("a sign") << QStringLiteral("-");
}

void TestPickerEditing::refusedHexEntryIsPutBackWithABeep()
{
    QFETCH(QString, typed);
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x0A, 0, 0));
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_RED_HEX);
    box->setFocus();
    // With everything selected, the refused character would have replaced the text. The box must
    // get back the full "0A", not end up empty.
    box->selectAll();

    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), QStringLiteral("0A"));
    QCOMPARE(m_ui->beeps, 1);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x0A, 0, 0));
}

void TestPickerEditing::lowerCaseLettersShowInUpperCase()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56));
    // The setting is on, to show that it has no effect on the hex boxes.
    f.setSetting(kLowercaseTags, 1);
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_BLUE_HEX);
    box->setFocus();
    box->selectAll();

    // The letter is put into upper case while the entry is unfinished, and the channel is 0x0A for
    // now.
    QTest::keyClicks(box, QStringLiteral("a"));
    QCOMPARE(box->text(), QStringLiteral("A"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x12, 0x34, 0x0A));
    // Rewriting "a" as "A" must leave the cursor behind it, or this letter would land in the wrong
    // place and give "BA".
    QTest::keyClicks(box, QStringLiteral("b"));
    QCOMPARE(box->text(), QStringLiteral("AB"));
    QCOMPARE(m_ui->beeps, 0);
    // The lower-case setting touches the tag and value boxes only.
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("1234ab"));
}

void TestPickerEditing::clearingAHexBoxMeansZero()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56));
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_RED_HEX);
    box->setFocus();
    box->selectAll();

    QTest::keyClick(box, Qt::Key_Backspace);
    // The box stays empty instead of jumping to "00", so the user can go on typing, while the
    // channel already counts as 0.
    QCOMPARE(box->text(), QString());
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0, 0x34, 0x56));
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("0"));
    // Channel 0 is the far end of the bar, 255 - 0.
    QCOMPARE(f.item<QScrollBar>(IDC_RED_BAR)->value(), 255);
    QCOMPARE(m_ui->beeps, 0);
}

void TestPickerEditing::chooserOkTakesTheColour()
{
    PickerFixture f;
    f.setColour(ColourElement::LINK, makeColour(0x00, 0x00, 0xFF));
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    // The chooser works on the selected element, so Link has to be selected before it is opened.
    QTest::mouseClick(f.dialog().GetDlgItem(IDC_LINK), Qt::LeftButton);
    // Queued before the click, because the chooser is answered while the click is still being
    // handled.
    m_ui->colourAnswers = {QColor(0x12, 0x34, 0x56)};

    QTest::mouseClick(f.item<QPushButton>(IDC_CHOOSE_COLOUR), Qt::LeftButton);
    // The chooser is opened with the element's present colour as its starting point.
    QCOMPARE(m_ui->colourRequests, QList<QColor> {QColor(0x00, 0x00, 0xFF)});
    QCOMPARE(f.dialog().state().colours()[ColourElement::LINK], makeColour(0x12, 0x34, 0x56));
    QCOMPARE(f.item<QLineEdit>(IDC_GREEN_HEX)->text(), QStringLiteral("34"));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("123456"));
    QVERIFY(f.item<QPlainTextEdit>(IDC_BODY_TAG)
                ->toPlainText()
                .contains(QStringLiteral(" LINK=\"#123456\"")));
}

// No colour is queued in this test, which makes the scripted chooser behave as if it had been
// cancelled.
void TestPickerEditing::chooserCancelChangesNothing()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56));
    QVERIFY(f.open());
    const QString tag = f.dialog().bodyTag();

    QTest::mouseClick(f.item<QPushButton>(IDC_CHOOSE_COLOUR), Qt::LeftButton);
    // Shows that the chooser did open; otherwise an unchanged colour would prove nothing.
    QCOMPARE(m_ui->colourRequests.size(), 1);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x12, 0x34, 0x56));
    QCOMPARE(f.dialog().bodyTag(), tag);
}

// A colour that changes nothing still refreshes every view: a box that holds
// a digit being typed shows the channel as two digits again.
void TestPickerEditing::sameColourRewritesAHalfTypedBox()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x0C, 0x34, 0x56));
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_RED_HEX);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    // The digit C means 0x0C, the value the channel already has. Now the box and the channel agree
    // in value but not in form.
    QTest::keyClicks(box, QStringLiteral("C"));
    QCOMPARE(box->text(), QStringLiteral("C"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x0C, 0x34, 0x56));

    // The same colour as before, so there is no change that could trigger a refresh by itself.
    m_ui->colourAnswers = {QColor(0x0C, 0x34, 0x56)};
    QTest::mouseClick(f.item<QPushButton>(IDC_CHOOSE_COLOUR), Qt::LeftButton);
    QCOMPARE(m_ui->colourRequests.size(), 1);
    QCOMPARE(box->text(), QStringLiteral("0C"));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("0C3456"));
}

void TestPickerEditing::doubleClickOnTheSwatchOpensTheChooser_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<bool>("opens");
    // The points are in window coordinates. The two corners belong to the swatch, and the two rows
    // after them lie one pixel outside its right and lower edges, at x 339 and y 130.
    QTest::newRow("top left corner") << QPoint(312, 33) << false << true;
    QTest::newRow("bottom right corner") << QPoint(338, 129) << false << true;
    QTest::newRow("right of the swatch") << QPoint(339, 60) << false << false;
    QTest::newRow("below the swatch") << QPoint(320, 130) << false << false;
    QTest::newRow("on the preview") << QPoint(100, 400) << false << false;
    // A point inside the swatch, refused because the chooser is not available in web-safe mode.
    QTest::newRow("web-safe mode") << QPoint(320, 60) << true << false;
}

void TestPickerEditing::doubleClickOnTheSwatchOpensTheChooser()
{
    QFETCH(QPoint, at);
    QFETCH(bool, webSafe);
    QFETCH(bool, opens);
    PickerFixture f;
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    QVERIFY(f.open());
    // Queued for the closed rows as well: if the chooser opened there by mistake, the background
    // would change and the last check would fail too.
    m_ui->colourAnswers = {QColor(0x12, 0x34, 0x56)};

    // Through the window, so that the group box around the swatch is hit first.
    QTest::mouseDClick(f.dialog().windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(m_ui->colourRequests.size(), opens ? 1 : 0);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR],
        opens ? makeColour(0x12, 0x34, 0x56) : COLORREF(0));
}

void TestPickerEditing::webSafeYesSnapsEveryColour()
{
    PickerFixture f;
    // The values lie around the rounding limits, halfway between multiples of 51: 25 goes to 0 and
    // 26 to 51, 127 to 102 and 128 to 153, 229 to 204 and 230 to 255. 76 is just below 76.5 and
    // goes to 51. The sample's 0x56 is 86 and goes to 102.
    const COLORREF start[] = {makeColour(0x12, 0x34, 0x56), makeColour(25, 26, 255),
        makeColour(1, 2, 3), makeColour(230, 229, 128), makeColour(127, 128, 76)};
    const COLORREF snapped[] = {makeColour(0x00, 0x33, 0x66), makeColour(0, 51, 255),
        makeColour(0, 0, 0), makeColour(255, 204, 153), makeColour(102, 153, 51)};
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), start[i]);
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());

    // No answer is queued here, and the scripted question then counts as answered with Yes.
    QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
    QCOMPARE(m_ui->messages.size(), 1);
    const MessageRecord &m = m_ui->messages.first();
    QCOMPARE(m.text,
        QStringLiteral(
            "Are you sure you want to convert all\ncurrent colours to web-safe values?"));
    QCOMPARE(m.caption, QStringLiteral("Confirm colour changes"));
    QCOMPARE(m.icon, QMessageBox::Question);
    QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);

    QVERIFY(f.dialog().state().isWebSafe());
    QVERIFY(f.item<QCheckBox>(IDC_WEBSAFE)->isChecked());
    // Typing could produce any value, so the hex boxes are read-only for as long as the mode is
    // on.
    for (int id : {IDC_RED_HEX, IDC_GREEN_HEX, IDC_BLUE_HEX})
        QVERIFY(f.item<QLineEdit>(id)->isReadOnly());
    // All the elements are converted, not just the selected one that the controls show.
    for (int i = 0; i < kColourElementCount; ++i)
        QCOMPARE(f.dialog().state().colours().values[i], snapped[i]);
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("003366"));
    QCOMPARE(f.item<QLineEdit>(IDC_GREEN_HEX)->text(), QStringLiteral("33"));
    QCOMPARE(f.item<QScrollBar>(IDC_BLUE_BAR)->value(), 255 - 0x66);
    // The last two entries of the table as they appear in the tag: 255, 204, 153 is FFCC99 and
    // 102, 153, 51 is 669933.
    QVERIFY(f.item<QPlainTextEdit>(IDC_BODY_TAG)
                ->toPlainText()
                .endsWith(QStringLiteral("VLINK=\"#FFCC99\" ALINK=\"#669933\">")));
}

void TestPickerEditing::webSafeNoLeavesEverythingAlone()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56));
    QVERIFY(f.open());
    const QString tag = f.dialog().bodyTag();
    // Has to be set explicitly, since the question is otherwise answered with Yes.
    m_ui->messageAnswers = {QMessageBox::No};

    QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
    QCOMPARE(m_ui->messages.size(), 1);
    QVERIFY(!f.dialog().state().isWebSafe());
    // The click alone has already put the tick in the box. After No it must be taken out again, or
    // the box would contradict the state.
    QVERIFY(!f.item<QCheckBox>(IDC_WEBSAFE)->isChecked());
    QVERIFY(!f.item<QLineEdit>(IDC_RED_HEX)->isReadOnly());
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x12, 0x34, 0x56));
    QCOMPARE(f.dialog().bodyTag(), tag);
    QVERIFY(f.item<QPushButton>(IDC_CHOOSE_COLOUR)->isEnabled());
}

void TestPickerEditing::webSafeOffKeepsTheColours()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56)); // not web-safe
    // Opening with the mode stored as on does not convert anything, so a colour that is not
    // web-safe can stand under it.
    f.setSetting(kNetscapePalette, 1);
    QVERIFY(f.open());
    QVERIFY(f.item<QCheckBox>(IDC_WEBSAFE)->isChecked());
    QVERIFY(f.item<QLineEdit>(IDC_RED_HEX)->isReadOnly());
    const QString tag = f.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText();

    QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
    // Switching the mode off loses nothing and therefore asks nothing, unlike switching it on.
    QVERIFY(m_ui->messages.isEmpty());
    QVERIFY(!f.dialog().state().isWebSafe());
    QVERIFY(!f.item<QCheckBox>(IDC_WEBSAFE)->isChecked());
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x12, 0x34, 0x56));
    QCOMPARE(f.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(), tag);

    // and the hex boxes take typing again
    auto *box = f.item<QLineEdit>(IDC_RED_HEX);
    QVERIFY(!box->isReadOnly());
    box->setFocus();
    box->selectAll();
    // Replaces red alone, 0x12 by 0x99; green and blue keep their values.
    QTest::keyClicks(box, QStringLiteral("99"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x99, 0x34, 0x56));
}

// The button follows web-safe mode from the first display on, and is in line
// again before the next input is handled: a click right after switching the
// mode off reaches it.
void TestPickerEditing::chooseColourFollowsWebSafeBeforeTheNextInput()
{
    PickerFixture f;
    f.setSetting(kNetscapePalette, 1);
    QVERIFY(f.open());
    auto *choose = f.item<QPushButton>(IDC_CHOOSE_COLOUR);
    // Disabled from the first display on, with no input needed to bring it in line.
    QVERIFY(!choose->isEnabled());

    QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
    QVERIFY(!f.dialog().state().isWebSafe());
    // A disabled button ignores clicks, so the one request counted below shows that it was enabled
    // in time. The test lets no waiting time pass between the two clicks.
    QTest::mouseClick(choose, Qt::LeftButton);
    QCOMPARE(m_ui->colourRequests.size(), 1);

    // Switches the mode on again by a direct call, without a click, so that the mouse move below
    // is the next input the window gets. The question is answered with Yes, as no other answer is
    // queued.
    f.dialog().ToggleWebSafe();
    // A plain move is enough as input; it need not touch the button itself.
    QTest::mouseMove(&f.dialog(), QPoint(5, 5));
    QVERIFY(!choose->isEnabled());
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class one
// after the other.
QTEST_MAIN(TestPickerEditing)
#include "tst_picker_editing.moc"
