// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone: the element and font groups are one tab stop each and
// answer the arrow keys, and every focused control shows that it has the
// focus, in a light and in a dark palette.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/main/colour_swatch.h"
#include "ui/main/preview_panel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <array>

namespace {

// The painted parts in the control column of a table.
constexpr int kSwatch = -1;
// Both marks are negative to stand apart from the IDC_ ids they share the column with.
// focusIsShown() passes them to item() like an id first and then puts the widget from swatch() or
// preview() in its place.
constexpr int kPreview = -2;

// Indexed by the value of ColourElement: the tests use one number for kElementButtons[n] and for
// ColourElement(n), so the order here has to follow the enum. Index 3, for example, is the Visited
// Link button.
constexpr std::array<int, kColourElementCount> kElementButtons {
    IDC_BACKGROUND, IDC_TEXT, IDC_LINK, IDC_VLINK, IDC_ALINK};

// A key as the user types it: to the control that has the focus.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Asked anew for each key, since the key before may have moved the focus. A failing QVERIFY
    // returns from this helper alone: the calling test is marked as failed but runs on to its next
    // check.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Gives 0 when nothing has the focus, and also when the focused widget carries no controlId
// property, because an invalid QVariant converts to 0.
int focusedId()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->property("controlId").toInt() : 0;
}

// Each setColor() without a colour group sets the active, inactive and disabled group alike. The
// highlight is a blue that no other role here uses, so a pixel of that colour on a control's edge
// can't come from its background or text.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    p.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// How many pixels on the outer edge of the image have the colour.
int edgePixels(const QImage &image, const QColor &colour)
{
    // The two rows are counted in full and the two columns without their ends, so that no corner
    // counts twice. A 4 by 3 image gives 8 + 2 = 10 pixels. This holds from two pixels up in each
    // direction; in an image one pixel high the same row would be counted as top and as bottom.
    int n = 0;
    for (int x = 0; x < image.width(); ++x) {
        n += image.pixelColor(x, 0) == colour;
        n += image.pixelColor(x, image.height() - 1) == colour;
    }
    for (int y = 1; y + 1 < image.height(); ++y) {
        n += image.pixelColor(0, y) == colour;
        n += image.pixelColor(image.width() - 1, y) == colour;
    }
    return n;
}

} // namespace

// Each test opens a window of its own, brings the focus to a known control and then reads back
// with focusedId() where the keys have taken it. Keys go through type() to whatever has the focus,
// so a wrong step early in a test shows in each step after it.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabLandsOnTheCheckedElement_data();
    void tabLandsOnTheCheckedElement();
    void arrowsSelectTheNextElement_data();
    void arrowsSelectTheNextElement();
    void anElementFocusedByTheMouseGivesTheStopBack();
    void fontGroupIsOneStopInItsPlace_data();
    void fontGroupIsOneStopInItsPlace();
    void arrowsChooseTheFont();
    void focusIsShown_data();
    void focusIsShown();

private:
    ScriptedUi m_ui;
};

void TestKeyboard::init()
{
    // Starts every row from the style's own palette, whatever the desktop's theme or an earlier
    // row has set. The light rows of focusIsShown() rely on this, as they set no palette
    // themselves.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestKeyboard::cleanup()
{
    // Done here and not at the end of focusIsShown(), because a failed check leaves the test
    // function at once and would skip it there.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // A window still open could keep the focus and take the next test's keys. QTRY_VERIFY runs the
    // event loop while it waits, which lets deferred deletions happen.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestKeyboard::tabLandsOnTheCheckedElement_data()
{
    QTest::addColumn<int>("element");
    QTest::newRow("Background, as the window opens") << 0;
    QTest::newRow("Visited Link, clicked before") << 3;
    QTest::newRow("Active Link, the last") << 4;
}

// Exit, the element group, then the red bar; and back with Shift+Tab.
void TestKeyboard::tabLandsOnTheCheckedElement()
{
    QFETCH(int, element);
    PickerFixture f;
    QVERIFY(f.open());
    const int button = kElementButtons[std::size_t(element)];
    // For element 0 nothing is touched, so the comparison below also proves that the window opens
    // with the focus on OK. Otherwise a click checks the button and the focus is put back on OK,
    // the stop before the group.
    if (element != 0) {
        f.item<QRadioButton>(button)->click();
        f.item<QWidget>(IDOK)->setFocus();
    }
    QCOMPARE(focusedId(), IDOK);

    type(Qt::Key_Tab);
    QCOMPARE(focusedId(), button);
    type(Qt::Key_Tab);
    QCOMPARE(focusedId(), IDC_RED_BAR);
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedId(), button);
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedId(), IDOK);
}

void TestKeyboard::arrowsSelectTheNextElement_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Down: Background to Text") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right: Text to Unvisited Link") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Up: Visited to Unvisited Link") << 3 << int(Qt::Key_Up) << 2;
    QTest::newRow("Left: Text to Background") << 1 << int(Qt::Key_Left) << 0;
    QTest::newRow("Down goes round: Active Link to Background") << 4 << int(Qt::Key_Down) << 0;
    QTest::newRow("Up goes round: Background to Active Link") << 0 << int(Qt::Key_Up) << 4;
}

// The new element is checked, focused and shown, as after a click.
void TestKeyboard::arrowsSelectTheNextElement()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    PickerFixture f;
    f.setSetting(SettingsNames::kLowercaseTags, 0);
    // All fifteen channel bytes, 0x11 to 0xFF, differ. A text or a bar position left over from
    // another element or taken from another channel therefore can't pass for the right one.
    f.setColour(ColourElement::BGCOLOR, makeColour(0x11, 0x22, 0x33));
    f.setColour(ColourElement::TEXT, makeColour(0x44, 0x55, 0x66));
    f.setColour(ColourElement::LINK, makeColour(0x77, 0x88, 0x99));
    f.setColour(ColourElement::VLINK, makeColour(0xAA, 0xBB, 0xCC));
    f.setColour(ColourElement::ALINK, makeColour(0xDD, 0xEE, 0xFF));
    QVERIFY(f.open());
    auto *start = f.item<QRadioButton>(kElementButtons[std::size_t(from)]);
    // click() checks the button but doesn't move the focus, hence the setFocus() after it; without
    // that the arrow key would go to the control that had the focus before.
    start->click();
    start->setFocus();

    type(Qt::Key(key));
    const int button = kElementButtons[std::size_t(to)];
    QCOMPARE(focusedId(), button);
    QVERIFY(f.item<QRadioButton>(button)->isChecked());
    QCOMPARE(f.dialog().state().currentElement(), ColourElement(to));
    const COLORREF colour = f.dialog().state().colours()[ColourElement(to)];
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(),
        QString::fromStdString(FormatColourValue(colour)));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(),
        QString::fromStdString(FormatHexChannel(std::uint8_t(colour & 0xFF))));
    // The red channel is the lowest byte of a COLORREF, and the bar runs the other way round, with
    // full red at 0. A red of 0x44, which is 68, puts it at 255 - 68 = 187.
    QCOMPARE(f.item<QScrollBar>(IDC_RED_BAR)->value(), 255 - int(colour & 0xFF));
}

// A press dragged off the button focuses it without checking it; once the
// focus has left, Tab comes back to the checked one.
void TestKeyboard::anElementFocusedByTheMouseGivesTheStopBack()
{
    PickerFixture f;
    QVERIFY(f.open());
    // Stands for the press that is dragged off: the focus arrives with the mouse as its reason
    // while Background stays checked. Moving on to OK then makes the focus leave the group, which
    // is the moment under test.
    f.item<QWidget>(IDC_LINK)->setFocus(Qt::MouseFocusReason);
    f.item<QWidget>(IDOK)->setFocus();
    type(Qt::Key_Tab);
    QCOMPARE(focusedId(), IDC_BACKGROUND);
}

void TestKeyboard::fontGroupIsOneStopInItsPlace_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("button");
    QTest::newRow("Arial") << 0 << IDC_FONT_ARIAL;
    QTest::newRow("Times New Roman") << 1 << IDC_FONT_TIMES;
    QTest::newRow("Courier New, listed after the general options") << 2 << IDC_FONT_COURIER;
}

// OK, Cancel, the font group, Underline ... the format of new pages, the
// vision list: "Courier New" too stands inside the
// group's place, not after "Save colours on exit".
void TestKeyboard::fontGroupIsOneStopInItsPlace()
{
    QFETCH(int, font);
    QFETCH(int, button);
    COptionsDlg dlg;
    dlg.m_nFont = font;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(focusedId(), IDOK);

    const std::array<int, 10> order {IDCANCEL, button, IDC_UNDERLINE, IDC_BOLD, IDC_ITALIC,
        IDC_SAVE_COLOURS, IDC_LOWERCASE_TAGS, IDC_PAGE_FORMAT, IDC_VISION, IDC_SHOW_CONTRAST};
    for (int id : order) {
        type(Qt::Key_Tab);
        QCOMPARE(focusedId(), id);
    }
    type(Qt::Key_Tab);
    QCOMPARE(focusedId(), IDOK);
    dlg.reject();
}

void TestKeyboard::arrowsChooseTheFont()
{
    COptionsDlg dlg;
    // The keys go from 1 down to 2, down round the end to 0 and up round the start to 2. The test
    // ends on an index other than the one it began with, so the final check fails if the dialog
    // doesn't write the choice back.
    dlg.m_nFont = 1;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    QCOMPARE(focusedId(), IDC_FONT_TIMES);
    type(Qt::Key_Down);
    QCOMPARE(focusedId(), IDC_FONT_COURIER);
    QVERIFY(dlg.dlgItem<QRadioButton>(IDC_FONT_COURIER)->isChecked());
    type(Qt::Key_Down);
    QCOMPARE(focusedId(), IDC_FONT_ARIAL);
    type(Qt::Key_Up);
    QCOMPARE(focusedId(), IDC_FONT_COURIER);
    // Return is typed while a font button has the focus, and still has to accept the dialog.
    type(Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_nFont, 2);
}

void TestKeyboard::focusIsShown_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *palette = dark ? "dark" : "light";
        QTest::addRow("red bar, %s", palette) << IDC_RED_BAR << dark;
        QTest::addRow("blue bar, %s", palette) << IDC_BLUE_BAR << dark;
        QTest::addRow("Body Tag, %s", palette) << IDC_BODY_TAG << dark;
        QTest::addRow("swatch, %s", palette) << kSwatch << dark;
        QTest::addRow("preview, %s", palette) << kPreview << dark;
    }
}

// Without the focus the control's edge has no highlight pixel; with it the
// whole edge has. A painted part alone grabs as the window beneath it.
void TestKeyboard::focusIsShown()
{
    QFETCH(int, control);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    PickerFixture f;
    QVERIFY(f.open());
    QWidget *w = f.item<QWidget>(control);
    if (control == kSwatch)
        w = f.dialog().swatch();
    else if (control == kPreview)
        w = f.dialog().preview();
    QVERIFY(w);
    // Taken from the control's own palette and from the active group, as the control is in the
    // active window when it has the focus.
    const QColor highlight = w->palette().color(QPalette::Active, QPalette::Highlight);
    // Pending events are handled first so that a change of focus has taken effect before the
    // picture is taken. RGB32 has no alpha, which leaves plain colours for edgePixels() and for
    // the comparison of whole images.
    const auto grab = [w] {
        QCoreApplication::processEvents();
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    f.item<QWidget>(IDOK)->setFocus();
    const QImage before = grab();
    QCOMPARE(edgePixels(before, highlight), 0);

    w->setFocus(Qt::TabFocusReason);
    const QImage focused = grab();
    // The number of pixels on the border, with each corner counted once: a control of 100 by 20
    // has 2 * 120 - 4 = 236.
    const int edge = 2 * (focused.width() + focused.height()) - 4;
    QCOMPARE(edgePixels(focused, highlight), edge);

    f.item<QWidget>(IDOK)->setFocus();
    // Compares the whole picture, not just the edge, so a remnant of the focus frame anywhere in
    // the control fails.
    QCOMPARE(grab(), before);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
