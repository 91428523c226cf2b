// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast tooltips of the preview and the swatch, and "Copy as CSS" in
// the tag box's context menu, opened by the mouse and by the keyboard.
#include "tests/ui/picker_fixture.h"

#include "core/contrast.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "tests/support/scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <array>

using namespace SettingsNames;

namespace {

// Negative, so that it cannot collide with an element's index, which counts from 0.
constexpr int kSwatch = -1; // a "line" column value: the swatch, not a line

// The expected text for the default colours with a background of #ABCDEF, which the tests store
// before they open the window. There is no line break after the last rule, and the lower-case form
// is made from this one with toLower().
const QString kUpperCss = QStringLiteral("body { background-color: #ABCDEF; color: #000000; }\n"
                                         "a:link { color: #0000FF; }\n"
                                         "a:visited { color: #990099; }\n"
                                         "a:active { color: #FF0000; }");

// Indexed by ColourElement, so the ids must stand in the order of that enum; a swap would make the
// tests click the button of another element.
constexpr std::array<int, kColourElementCount> kElementButtons {
    IDC_BACKGROUND, IDC_TEXT, IDC_LINK, IDC_VLINK, IDC_ALINK};

// Gives every element a known stored colour, equal to what a default BodyColours holds. Tests call
// it before open() and can then use a plain BodyColours as the expected set.
void storeDefaults(PickerFixture &f)
{
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), BodyColours::kDefaults[i]);
}

// What QApplication sends when the pointer rests on the window at pos.
bool askForToolTip(QWidget &window, QPoint pos)
{
    // The event carries the position twice: relative to the window, and on the screen.
    QHelpEvent help(QEvent::ToolTip, pos, window.mapToGlobal(pos));
    QApplication::sendEvent(&window, &help);
    // A new QEvent counts as accepted, so false here means that the window ignored the event
    // because it had no tip for that place.
    return help.isAccepted();
}

// Builds the expected tip with the same formatting functions from core that are included here, so
// comparisons against it check which colours the window uses, not the arithmetic. The figures
// themselves are pinned as literals in theDefaultColoursTips(). The current colour matters for the
// swatch only.
QString tipFor(int line, const BodyColours &c, COLORREF current)
{
    const COLORREF background = c[ColourElement::BGCOLOR];
    const COLORREF text = c[ColourElement::TEXT];
    std::string tip;
    // Tested first, because kSwatch is no valid ColourElement to cast to.
    if (line == kSwatch)
        tip = FormatSwatchTip(current);
    else if (ColourElement(line) == ColourElement::TEXT)
        tip = FormatLineContrastTip(text, background);
    else
        tip = FormatLinkContrastTip(c[ColourElement(line)], background, text);
    return QString::fromStdString(tip);
}

// Null when no popup is open or when the popup is not a menu, so the tests use it both to find the
// menu and to wait for it to close.
QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Compares the raw text, so it finds only entries whose text has no mnemonic or shortcut part;
// null when there is none.
QAction *findAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The entries as the menu shows them, without mnemonics and shortcuts;
// a separator is "-".
QStringList entries(QMenu *menu)
{
    QStringList result;
    for (QAction *action : menu->actions()) {
        // Whatever follows the tab is the shortcut: "&Copy\tCtrl+C" becomes "&Copy" here and
        // "Copy" after the next line.
        QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        text.remove(QLatin1Char('&'));
        result << (action->isSeparator() ? QStringLiteral("-") : text);
    }
    return result;
}

} // namespace

// Each test opens a window of its own through a local PickerFixture, while the scripted dialog
// answers live in m_ui for the length of one test. Tips are asked for with hand-made events where
// only the answer matters, and through real pointer movement where the delivery matters.
class TestContrastTipsAndCssCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theDefaultColoursTips();
    void tipsFollowTheColoursAtOnce_data();
    void tipsFollowTheColoursAtOnce();
    void restingThePointerOnALineShowsItsTip();
    void noTipOffTheLinesAndTheSwatch_data();
    void noTipOffTheLinesAndTheSwatch();
    void controlsKeepTheirOwnTips();

    void tagMenuIsTheEditMenuAndOneEntry_data();
    void tagMenuIsTheEditMenuAndOneEntry();
    void copyAsCssFollowsLowercaseTags_data();
    void copyAsCssFollowsLowercaseTags();
    void keyboardOpensTheTagMenu_data();
    void keyboardOpensTheTagMenu();

private:
    // Replaced for every data row, so answers left over from one row cannot reach the next.
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestContrastTipsAndCssCopy::init()
{
    m_ui = std::make_unique<ScriptedUi>();
}

// Qt Test calls this after each data row as well, also after a failed one, so the next row starts
// without windows.
void TestContrastTipsAndCssCopy::cleanup()
{
    m_ui.reset();
    // The tip is a top-level window itself. Qt hides it after a short delay and deletes it later,
    // which is why the next check waits instead of looking once.
    QToolTip::hideText();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestContrastTipsAndCssCopy::theDefaultColoursTips()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // The figures are written out to pin the arithmetic. #CCCCCC has a relative luminance of about
    // 0.604 and black has 0, so plain text gives (0.604 + 0.05) / 0.05 = 13.08. Blue has 0.0722:
    // 0.654 / 0.1222 = 5.35 against the background and 0.1222 / 0.05 = 2.44 against the text.
    struct
    {
        const char *what;
        QPoint pos;
        QString tip;
    } const cases[] = {
        {"plain text", {30, 380},
            QStringLiteral("Contrast with the background: 13.08:1\n"
                           "Normal text: passes AAA (at least 7:1)")},
        {"unvisited link", {30, 400},
            QStringLiteral("Contrast with the background: 5.35:1\n"
                           "Normal text: passes AA (at least 4.5:1)\n"
                           "Contrast with the plain text: 2.44:1\n"
                           "(links told apart by colour alone need at least 3:1)")},
        {"visited link", {30, 415},
            QStringLiteral("Contrast with the background: 4.65:1\n"
                           "Normal text: passes AA (at least 4.5:1)\n"
                           "Contrast with the plain text: 2.81:1\n"
                           "(links told apart by colour alone need at least 3:1)")},
        {"active link", {30, 430},
            QStringLiteral("Contrast with the background: 2.48:1\n"
                           "Normal text: fails, also as large text (below 3:1)\n"
                           "Contrast with the plain text: 5.25:1\n"
                           "(links told apart by colour alone need at least 3:1)")},
        {"swatch", {325, 80}, QStringLiteral("#CCCCCC\nrgb(204, 204, 204)")},
    };
    for (const auto &c : cases) {
        // The message names the case, since all of them run in one test function without data
        // rows. The first failure ends the test.
        QVERIFY2(askForToolTip(f.dialog(), c.pos), c.what);
        QVERIFY2(QToolTip::isVisible(), c.what);
        QCOMPARE(QToolTip::text(), c.tip);
    }
}

void TestContrastTipsAndCssCopy::tipsFollowTheColoursAtOnce_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("line"); // ColourElement, or kSwatch
    QTest::addColumn<int>("changed"); // the element given a new colour
    QTest::addColumn<COLORREF>("colour");
    const int bg = int(ColourElement::BGCOLOR), text = int(ColourElement::TEXT),
              link = int(ColourElement::LINK), vlink = int(ColourElement::VLINK),
              alink = int(ColourElement::ALINK);
    // Differs from all five default colours, so whichever element receives it, the colour really
    // changes.
    const COLORREF grey = makeColour(0x77, 0x77, 0x77);
    QTest::newRow("plain text, its colour") << QPoint(30, 380) << text << text << grey;
    QTest::newRow("plain text, the background") << QPoint(30, 380) << text << bg << grey;
    // Pairs with the next row: 390 still belongs to the plain text and 391 to the link below it.
    // Column 244 belongs to the plain text only; on the link rows the same column has no tip, as
    // noTipOffTheLinesAndTheSwatch() checks.
    QTest::newRow("plain text's last column, above the shared row")
        << QPoint(244, 390) << text << text << grey;
    QTest::newRow("the shared row 391 is the unvisited link's")
        << QPoint(100, 391) << link << link << grey;
    QTest::newRow("unvisited link, its colour") << QPoint(30, 400) << link << link << grey;
    QTest::newRow("unvisited link, the plain text") << QPoint(30, 400) << link << text << grey;
    QTest::newRow("visited link, its colour") << QPoint(30, 415) << vlink << vlink << grey;
    QTest::newRow("visited link, the background") << QPoint(240, 420) << vlink << bg << grey;
    QTest::newRow("active link, its colour") << QPoint(30, 430) << alink << alink << grey;
    // The bottom right corner of the line; column 244 and row 443 are tested as outside.
    QTest::newRow("active link's last pixel") << QPoint(243, 441) << alink << alink << grey;
    QTest::newRow("swatch, the background") << QPoint(325, 80) << kSwatch << bg << grey;
    // Clicking another element's button makes that element current, so the swatch has to tell the
    // visited link's new colour and no longer the background's.
    QTest::newRow("swatch, another element") << QPoint(312, 33) << kSwatch << vlink << grey;
}

// The colour is changed through the window (element button, colour chooser)
// while the tip is up; the next tooltip event shows the new figures.
void TestContrastTipsAndCssCopy::tipsFollowTheColoursAtOnce()
{
    QFETCH(QPoint, pos);
    QFETCH(int, line);
    QFETCH(int, changed);
    QFETCH(COLORREF, colour);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // Tracks what the window should hold, starting from the same defaults that storeDefaults()
    // wrote.
    BodyColours expected;

    QVERIFY(askForToolTip(f.dialog(), pos));
    // The background is the element selected when the window opens, so its colour is what the
    // swatch shows.
    QCOMPARE(QToolTip::text(), tipFor(line, expected, expected[ColourElement::BGCOLOR]));

    // Selects the element first; the colour chooser then changes whichever one is selected.
    QTest::mouseClick(f.item<QRadioButton>(kElementButtons[changed]), Qt::LeftButton);
    // The answer has to be in place before the click below, because the chooser is answered from
    // this list while the click is being handled.
    m_ui->colourAnswers = {QColor(redChannel(colour), greenChannel(colour), blueChannel(colour))};
    QTest::mouseClick(f.item<QPushButton>(IDC_CHOOSE_COLOUR), Qt::LeftButton);
    expected[ColourElement(changed)] = colour;
    // Makes sure the colour arrived unaltered, and in this element only, before the tip is judged
    // by it.
    QVERIFY(f.dialog().state().colours() == expected);

    QVERIFY(askForToolTip(f.dialog(), pos));
    QVERIFY(QToolTip::isVisible());
    // The changed element is now the selected one, so its new colour is also the swatch's.
    QCOMPARE(QToolTip::text(), tipFor(line, expected, colour));
}

// The whole way: the pointer rests over the "Preview" group box, whose child
// gets the tooltip event first and passes it on to the window.
void TestContrastTipsAndCssCopy::restingThePointerOnALineShowsItsTip()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    const QPoint pos(60, 432);
    QVERIFY(f.dialog().childAt(pos)); // the group box lies over the painted panel
    // Moves the pointer over the native window instead of sending a tooltip event, so that Qt's
    // own wake-up timer and its delivery to the child are part of the test.
    QTest::mouseMove(f.dialog().windowHandle(), pos);
    const BodyColours colours;
    // Waits, because Qt shows a tip only after the pointer has rested for a while. The last
    // argument is unused for a text line, hence the 0.
    QTRY_COMPARE(QToolTip::text(), tipFor(int(ColourElement::ALINK), colours, 0));
    QVERIFY(QToolTip::isVisible());
}

void TestContrastTipsAndCssCopy::noTipOffTheLinesAndTheSwatch_data()
{
    QTest::addColumn<QPoint>("pos");
    // The places lie close to the edges: the active link's last row with a tip is tested at 441,
    // so 443 is just below it, and 244 is one column past the links.
    QTest::newRow("preview below the last line") << QPoint(100, 443);
    QTest::newRow("preview left of the plain text") << QPoint(24, 380);
    QTest::newRow("preview right of the links") << QPoint(244, 400);
    QTest::newRow("preview outline") << QPoint(20, 400);
    QTest::newRow("right of the swatch") << QPoint(339, 80);
    QTest::newRow("below the swatch") << QPoint(325, 130);
    QTest::newRow("window background") << QPoint(3, 3);
}

void TestContrastTipsAndCssCopy::noTipOffTheLinesAndTheSwatch()
{
    QFETCH(QPoint, pos);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // A tip is put up first, so the test shows that an event elsewhere takes it down, not merely
    // that none appears.
    QVERIFY(askForToolTip(f.dialog(), QPoint(30, 380)));
    QVERIFY(QToolTip::isVisible());

    QVERIFY(!askForToolTip(f.dialog(), pos));
    // Qt hides a tip with a short delay, so a single check right after the event could still see
    // it.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// A tooltip event over a control goes to the control; the ones without a
// tip pass it on to the window, which shows none for them.
void TestContrastTipsAndCssCopy::controlsKeepTheirOwnTips()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // An empty string stands for a control without a tip. Those two come last, so the tip of
    // IDC_COPY_TAG is still up when IDOK is asked and has to disappear.
    for (const auto &[id, tip] : {std::pair {IDC_TEXT, loadString(IDS_TIP_TEXT)},
             std::pair {IDC_COPY_TAG, loadString(IDS_TIP_COPY_TAG)}, std::pair {IDOK, QString()},
             std::pair {IDC_BODY_TAG, QString()}}) {
        QWidget *control = f.dialog().GetDlgItem(id);
        const QPoint centre = control->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, control->mapToGlobal(centre));
        // Sent to the control itself, as Qt does with the widget under the pointer, and with a
        // position relative to that control.
        QApplication::sendEvent(control, &help);
        if (tip.isEmpty()) {
            QTRY_VERIFY(!QToolTip::isVisible());
        } else {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), tip);
        }
    }
}

void TestContrastTipsAndCssCopy::tagMenuIsTheEditMenuAndOneEntry_data()
{
    QTest::addColumn<bool>("onViewport");
    QTest::addColumn<int>("reason");
    // The mouse event goes to the viewport, the child that lies under the pointer, while the
    // keyboard event goes to the box, which holds the focus. Both must end in the same menu.
    QTest::newRow("right button over the text") << true << int(QContextMenuEvent::Mouse);
    QTest::newRow("keyboard, at the box") << false << int(QContextMenuEvent::Keyboard);
}

void TestContrastTipsAndCssCopy::tagMenuIsTheEditMenuAndOneEntry()
{
    QFETCH(bool, onViewport);
    QFETCH(int, reason);
    PickerFixture f;
    storeDefaults(f);
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    auto *box = f.item<QPlainTextEdit>(IDC_BODY_TAG);
    const QString tag = box->toPlainText();
    QWidget *target = onViewport ? box->viewport() : static_cast<QWidget *>(box);
    const QPoint pos(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Reason(reason), pos, target->mapToGlobal(pos));
    // The menu must be open when this returns. One run with exec() would block here until it was
    // closed, and the checks below would never see it.
    QApplication::sendEvent(target, &event);

    QMenu *menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(entries(menu),
        QStringList({QStringLiteral("Copy"), QStringLiteral("-"), QStringLiteral("Select All"),
            QStringLiteral("-"), QStringLiteral("Write colours into a page..."),
            QStringLiteral("Copy as CSS")}));
    // The menu opens at the screen position the event carries, for both kinds of event.
    QCOMPARE(menu->pos(), target->mapToGlobal(pos));

    // The platform's entries work as they always do.
    QTest::mouseClick(menu, Qt::LeftButton, {},
        menu->actionGeometry(menu->actions().at(2)).center()); // Select All
    // Checked again until the menu is gone, since the click may close it only after events have
    // been processed.
    QTRY_VERIFY(!openMenu());
    // selectedText() has a paragraph separator where the text has a line break, so this comparison
    // holds for a tag on a single line.
    QCOMPARE(box->textCursor().selectedText(), tag);
    QCOMPARE(box->toPlainText(), tag);
}

void TestContrastTipsAndCssCopy::copyAsCssFollowsLowercaseTags_data()
{
    QTest::addColumn<QVariant>("atStart"); // invalid: not stored
    QTest::addColumn<int>("atCopy");
    QTest::addColumn<QString>("css");
    const QString lower = kUpperCss.toLower();
    QTest::newRow("off") << QVariant(0) << 0 << kUpperCss;
    QTest::newRow("on") << QVariant(1) << 1 << lower;
    QTest::newRow("any non-zero value is on") << QVariant(7) << 7 << lower;
    // The two values differ in this row and the next, so a setting remembered from the start would
    // give the wrong case.
    QTest::newRow("read when copying, not at the start") << QVariant(0) << 1 << lower;
    QTest::newRow("read when copying, switched off") << QVariant(1) << 0 << kUpperCss;
    // The -1 is never stored: an invalid atStart makes the test skip both writes of the setting.
    QTest::newRow("not stored: lower case, as the tag box") << QVariant() << -1 << lower;
}

void TestContrastTipsAndCssCopy::copyAsCssFollowsLowercaseTags()
{
    QFETCH(QVariant, atStart);
    QFETCH(int, atCopy);
    QFETCH(QString, css);
    PickerFixture f;
    storeDefaults(f);
    f.setColour(ColourElement::BGCOLOR, makeColour(0xAB, 0xCD, 0xEF));
    if (atStart.isValid())
        f.setSetting(kLowercaseTags, atStart.toInt());
    QVERIFY(f.open());
    // Written while the window is open, before the menu is used, to tell a value read at copying
    // from one read at the start.
    if (atStart.isValid())
        f.setSetting(kLowercaseTags, atCopy);
    auto *box = f.item<QPlainTextEdit>(IDC_BODY_TAG);
    const QString tag = box->toPlainText();
    // A known text, so that a copy that does nothing cannot pass on what the clipboard held
    // before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    const QPoint pos(20, 12);
    // With nothing selected, the CSS on the clipboard cannot have come from an ordinary copy of
    // the selection; the last check makes sure that copying selected nothing either.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, pos); // the caret, no selection
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, box->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(box->viewport(), &event);
    QMenu *menu = openMenu();
    QVERIFY(menu);
    QAction *entry = findAction(menu, QStringLiteral("Copy as CSS"));
    QVERIFY(entry);
    // Clicks the place where the entry is drawn instead of triggering the action, so the menu's
    // own handling is tested too.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!openMenu());

    QCOMPARE(QGuiApplication::clipboard()->text(), css);
    QCOMPARE(box->toPlainText(), tag);
    QVERIFY(box->textCursor().selectedText().isEmpty());
}

void TestContrastTipsAndCssCopy::keyboardOpensTheTagMenu_data()
{
    QTest::addColumn<bool>("shiftF10"); // else the Menu key
    QTest::addColumn<bool>("focusOnBox");
    QTest::newRow("Shift+F10") << true << true;
    QTest::newRow("Menu key") << false << true;
    QTest::newRow("Shift+F10 elsewhere opens nothing") << true << false;
    QTest::newRow("Menu key elsewhere opens nothing") << false << false;
}

// The Menu key reaches Qt from the window system as a keyboard context-menu
// event for the window, which Qt hands to the focused control; the test
// raises that event as the desktop's platform plugin does.
void TestContrastTipsAndCssCopy::keyboardOpensTheTagMenu()
{
    QFETCH(bool, shiftF10);
    QFETCH(bool, focusOnBox);
    PickerFixture f;
    storeDefaults(f);
    f.setColour(ColourElement::BGCOLOR, makeColour(0xAB, 0xCD, 0xEF));
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    auto *box = f.item<QPlainTextEdit>(IDC_BODY_TAG);
    if (focusOnBox)
        box->setFocus(Qt::TabFocusReason);
    QWidget *focus = QApplication::focusWidget();
    // Checks the starting point both ways: the box has the focus when the row asks for it, and
    // does not have it already in the rows that say "elsewhere".
    QCOMPARE(focus == box, focusOnBox);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    if (shiftF10) {
        // Goes to whichever widget has the focus, as a real key press would.
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        // Sent to the QWindow and not to a widget, so that Qt's own step from window to focused
        // control is part of the path. The empty positions leave it to the box to find the place.
        QApplication::sendEvent(f.dialog().windowHandle(), &event);
    }

    QMenu *menu = openMenu();
    // Without the focus on the box there must be no menu at all, and nothing is left to check.
    if (!focusOnBox) {
        QVERIFY(!menu);
        return;
    }
    QVERIFY(menu);
    QCOMPARE(entries(menu).constLast(), QStringLiteral("Copy as CSS"));
    // At the text cursor, inside the box.
    QVERIFY(box->rect().contains(box->mapFromGlobal(menu->pos())));

    // Up from no entry is the last one.
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction(), menu->actions().constLast());
    QTest::keyClick(menu, Qt::Key_Return);
    // The menu has to be gone before the focus check at the end: the keyboard user must land in
    // the box again.
    QTRY_VERIFY(!openMenu());
    QCOMPARE(QGuiApplication::clipboard()->text(), kUpperCss);
    QCOMPARE(QApplication::focusWidget(), box);
}

// Widgets, the clipboard and tooltips need a full QApplication, which this macro creates.
QTEST_MAIN(TestContrastTipsAndCssCopy)
#include "tst_contrast_tips_and_css_copy.moc"
