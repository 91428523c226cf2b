// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of its less visible ways in: undo, redo and the keys
// in the colour value menu, why a Raise contrast entry is off, a whole colour
// pasted into a hex box, the balloon of a refused paste, and the figures a
// screen reader hears for each preview line.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/common/spoken_notice.h"
#include "ui/main/preview_panel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>
#include <QUndoStack>

#include <QtTest>
#include <functional>

using namespace SettingsNames;

namespace {

// Drives the colour picker window with synthetic key, mouse and context menu events and checks
// three things: the colours in its state, its undo stack, and the words it shows or gives to a
// screen reader. Each test stores five known colours in a PickerFixture before opening it, since
// the window starts from those settings, and most then act through the clipboard. A COLORREF here
// holds red in its low byte, so the literal 0x0000FF is red and 0xFF0000 is blue. The ScriptedUi
// is renewed for each test, which lets beeps be compared with exact counts.
constexpr COLORREF rgb(int r, int g, int b)
{
    // Each channel is cut to eight bits, so arguments belong in 0 to 255. rgb(0x1A, 0x2B, 0x3C)
    // equals 0x3C2B1A, the reverse of the #1a2b3c that the tests paste.
    return makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

// The position in the array is the element: background, text, unvisited, visited and active link.
// The tests call this before open(), and any further setting they need goes between the two calls.
void storeColours(PickerFixture &f, const std::array<COLORREF, kColourElementCount> &colours)
{
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), colours[std::size_t(i)]);
    f.setSetting(kLowercaseTags, 0);
}

// The event goes straight to the value box, with the same point in local and in global
// coordinates. sendEvent returns only after the box has handled it, so the menu must already be up
// as a popup by then. The result is null if no popup is active or the active one is not a QMenu.
// The menu stays open: the caller has to close it or choose an entry.
QMenu *openValueMenu(PickerFixture &f)
{
    auto *box = f.item<QLineEdit>(IDC_COLOUR_VALUE);
    const QPoint pos(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, box->mapToGlobal(pos));
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Matches by prefix because some labels grow a tail: "Undo" also finds "Undo Paste a colour". The
// match is case-sensitive and counts a mnemonic "&" as a character, so "Undo" would not find
// "&Undo". The first hit wins, and null means that there is no such entry.
QAction *startingWith(QMenu *menu, const QString &start)
{
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->text().startsWith(start))
            return action;
    }
    return nullptr;
}

// The key an entry shows, as the menu paints it.
QString shownKey(const QAction *action)
{
    // QMenu paints whatever follows a tab in the text as the key, ahead of the action's shortcut,
    // so that part is looked at first. Without a tab, section() gives an empty string.
    const QString inText = action->text().section(QLatin1Char('\t'), 1);
    if (!inText.isEmpty())
        return inText;
    // A shortcut that is set but hidden in context menus counts as not shown. PortableText keeps
    // the spelling, such as "Ctrl+Z", the same in every locale and on every platform.
    return action->isShortcutVisibleInContextMenu()
        ? action->shortcut().toString(QKeySequence::PortableText)
        : QString();
}

} // namespace

class TestMenuKeysAndBalloons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuUndoesAndRedoes();
    void menuShowsEveryKey();
    void shownKeysActOnce();
    void boxTooltipNamesTheMenu();
    void raiseEntrySaysWhyItIsOff_data();
    void raiseEntrySaysWhyItIsOff();

    void keyboardReachesAnEntryThatIsOff();
    void hexBoxTakesAWholeColour_data();
    void hexBoxTakesAWholeColour();
    void hexBoxKeepsTwoDigits();
    void actionsAreToldToScreenReaders();
    void hexBoxMenuUndoesTheColours_data();
    void hexBoxMenuUndoesTheColours();
    void readOnlyHexBoxTakesTheColourSnapped_data();
    void readOnlyHexBoxTakesTheColourSnapped();
    void refusedPasteShowsABalloon_data();
    void refusedPasteShowsABalloon();

    void previewLinesAreNamedWithTheirFigures();
    void previewNamesFollowEveryChange();
    void previewNamesSaySimulatedVision();

private:
    // Held by pointer so that init() can replace it and cleanup() can destroy it before looking
    // for leftover windows.
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestMenuKeysAndBalloons::initTestCase()
{
    // Runs once, before the first test. With a bus address where no socket is expected, session
    // bus connections opened from here on fail instead of reaching the desktop of whoever runs the
    // tests.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/swatchling-test-bus");
}

void TestMenuKeysAndBalloons::init()
{
    m_ui = std::make_unique<ScriptedUi>();
    // The clipboard outlives a test, so a colour left by the previous one could otherwise be
    // pasted in the next.
    QGuiApplication::clipboard()->clear();
}

void TestMenuKeysAndBalloons::cleanup()
{
    // A balloon is a top-level widget of its own and would count as a leftover window. Hiding it
    // may take a few turns of the event loop, which is why the check below retries instead of
    // looking once. The fixtures are locals of the tests and are gone by now.
    QToolTip::hideText();
    m_ui.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Walks one paste through three states of the history: nothing to undo, one step to undo, one step
// to redo. The menu is opened again for each state, and its actions are looked up afresh, because
// both label and enabled state depend on the history at that moment.
void TestMenuKeysAndBalloons::menuUndoesAndRedoes()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());

    QMenu *menu = openValueMenu(f);
    QVERIFY(menu);
    QAction *undo = startingWith(menu, QStringLiteral("Undo"));
    QAction *redo = startingWith(menu, QStringLiteral("Redo"));
    QVERIFY(undo && redo);
    // An exact comparison, not a prefix: with an empty history the label is the bare word.
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    menu->close();

    QGuiApplication::clipboard()->setText(QStringLiteral("#1a2b3c"));
    // The key goes to an element button and not to the value box, so the paste has to work from
    // elsewhere in the window. The background is the current element when the window opens.
    QTest::keyClick(f.item<QRadioButton>(IDC_BACKGROUND), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x1A, 0x2B, 0x3C));

    menu = openValueMenu(f);
    QVERIFY(menu);
    undo = startingWith(menu, QStringLiteral("Undo"));
    QCOMPARE(undo->text(), QStringLiteral("Undo Paste a colour"));
    QVERIFY(undo->isEnabled());
    // A real click at the centre of the entry, unlike trigger(), also makes the menu close.
    // Waiting for that keeps the next openValueMenu() from picking up the old popup.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xFF, 0xFF, 0xFF));

    menu = openValueMenu(f);
    QVERIFY(menu);
    QVERIFY(!startingWith(menu, QStringLiteral("Undo"))->isEnabled());
    redo = startingWith(menu, QStringLiteral("Redo"));
    QCOMPARE(redo->text(), QStringLiteral("Redo Paste a colour"));
    QVERIFY(redo->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(redo).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x1A, 0x2B, 0x3C));
}

// A key may be shown through a tab in the text or through a visible shortcut; shownKey() accepts
// either, so the test holds for both ways of building an entry.
void TestMenuKeysAndBalloons::menuShowsEveryKey()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    QMenu *menu = openValueMenu(f);
    QVERIFY(menu);
    const std::pair<const char *, const char *> keys[] = {
        {"Undo", "Ctrl+Z"},
        {"Redo", "Ctrl+Shift+Z"},
        {"Paste a colour", "Ctrl+V"},
        {"Pick from the screen", "Ctrl+Shift+P"},
    };
    for (const auto &[entry, key] : keys) {
        QAction *action = startingWith(menu, QString::fromLatin1(entry));
        QVERIFY2(action, entry);
        QCOMPARE(shownKey(action), QString::fromLatin1(key));
    }
    menu->close();
}

// With the menu closed the window's keys act, once each.
void TestMenuKeysAndBalloons::shownKeysActOnce()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    // The menu is opened and closed first on purpose. Its entries show the same keys as the
    // window, and if they stayed active after closing, a key press could be ambiguous or act
    // twice.
    QMenu *menu = openValueMenu(f);
    QVERIFY(menu);
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());

    auto *box = f.item<QLineEdit>(IDC_COLOUR_VALUE);
    box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("#1a2b3c"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("#445566"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Two different colours give two steps. One Ctrl+Z must then land on the first paste, at index
    // 1; an undo that acted twice would reach index 0 and white.
    QCOMPARE(f.dialog().undoStack()->count(), 2);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x1A, 0x2B, 0x3C));
    QCOMPARE(f.dialog().undoStack()->index(), 1);
}

void TestMenuKeysAndBalloons::boxTooltipNamesTheMenu()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    const QString tip = f.item<QLineEdit>(IDC_COLOUR_VALUE)->toolTip();
    // The parts are matched with their exact case, and a failure prints the part that is absent.
    for (const char *part : {"Shift+F10", "undo and redo", "copy as", "paste a colour",
             "pick from the screen", "raise contrast"})
        QVERIFY2(tip.contains(QLatin1String(part)), part);
}

// The last two columns are the full labels expected for the AA and AAA entries. In the last row
// the background has a luminance of about 0.181, so black reaches 4.62:1 and white 4.54:1: enough
// for AA, while 7:1 is out of reach for any text colour.
void TestMenuKeysAndBalloons::raiseEntrySaysWhyItIsOff_data()
{
    QTest::addColumn<COLORREF>("background");
    QTest::addColumn<COLORREF>("text");
    QTest::addColumn<QString>("aa");
    QTest::addColumn<QString>("aaa");
    QTest::newRow("both reached") << rgb(0xFF, 0xFF, 0xFF) << rgb(0x44, 0x44, 0x44)
                                  << QStringLiteral(
                                         "Raise contrast to 4.5:1 (AA) – reached (9.74:1)")
                                  << QStringLiteral(
                                         "Raise contrast to 7:1 (AAA) – reached (9.74:1)");
    // 0x70 grey has a luminance of about 0.162, so against white the ratio is 1.05 / 0.212 = 4.95,
    // between the two goals.
    QTest::newRow("AA reached, AAA to do")
        << rgb(0xFF, 0xFF, 0xFF) << rgb(0x70, 0x70, 0x70)
        << QStringLiteral("Raise contrast to 4.5:1 (AA) – reached (4.95:1)")
        << QStringLiteral("Raise contrast to 7:1 (AAA)");
    // Against mid grey neither black nor white reaches 7:1.
    QTest::newRow("AAA out of reach")
        << rgb(0x76, 0x76, 0x76) << rgb(0x80, 0x80, 0x80)
        << QStringLiteral("Raise contrast to 4.5:1 (AA)")
        << QStringLiteral("Raise contrast to 7:1 (AAA) – no colour reaches it");
}

void TestMenuKeysAndBalloons::raiseEntrySaysWhyItIsOff()
{
    QFETCH(COLORREF, background);
    QFETCH(COLORREF, text);
    QFETCH(QString, aa);
    QFETCH(QString, aaa);
    PickerFixture f;
    storeColours(f, {background, text, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    // The text has to be the current element, since the expected ratios are those of the text
    // against the background.
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    QMenu *menu = openValueMenu(f);
    QVERIFY(menu);
    QAction *first = startingWith(menu, QStringLiteral("Raise contrast to 4.5:1"));
    QAction *second = startingWith(menu, QStringLiteral("Raise contrast to 7:1"));
    QVERIFY(first && second);
    QCOMPARE(first->text(), aa);
    QCOMPARE(second->text(), aaa);
    // The en dash (U+2013) introduces the reason in a label, so it also tells the expected state:
    // a label with a reason must be disabled, one without must be enabled.
    QCOMPARE(first->isEnabled(), !aa.contains(QChar(0x2013)));
    QCOMPARE(second->isEnabled(), !aaa.contains(QChar(0x2013)));
    menu->close();
}

// The arrow keys stop on a Raise contrast entry that is off, so that a
// screen reader reads its reason; Enter there changes nothing.
void TestMenuKeysAndBalloons::keyboardReachesAnEntryThatIsOff()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    QMenu *menu = openValueMenu(f);
    QVERIFY(menu);
    QAction *reached = startingWith(menu, QStringLiteral("Raise contrast to 4.5:1"));
    QVERIFY(reached);
    // Black on white is 21:1, the highest ratio there is, so this entry is certain to be off.
    QVERIFY(!reached->isEnabled());
    QVERIFY(reached->text().contains(QStringLiteral("reached (21.00:1)")));
    bool met = false;
    // One Down press for each action is enough for a full round of the menu, separators included,
    // so the loop ends even if the entry is never reached.
    for (qsizetype i = 0; i < menu->actions().size() && !met; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
        met = menu->activeAction() == reached;
    }
    QVERIFY(met);
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(f.dialog().undoStack()->count(), 0);
    // Whether Enter on a disabled entry closes the menu is left open here. A menu still up is
    // closed, so that cleanup() finds no window.
    if (QApplication::activePopupWidget())
        QApplication::activePopupWidget()->close();
}

// The way column picks how the text is pasted. Six bare digits must count as a whole colour
// although they are also valid typing for a channel box, and #abc doubles each digit to AA, BB,
// CC.
void TestMenuKeysAndBalloons::hexBoxTakesAWholeColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<COLORREF>("colour");
    QTest::addColumn<QString>("way");
    QTest::newRow("#rrggbb") << "#1a2b3c" << rgb(0x1A, 0x2B, 0x3C) << "Ctrl+V";
    QTest::newRow("rgb() with blanks") << "rgb(10 20 30)" << rgb(10, 20, 30) << "Ctrl+V";
    QTest::newRow("named colour") << "rebeccapurple" << rgb(0x66, 0x33, 0x99) << "Ctrl+V";
    QTest::newRow("six bare digits, Shift+Insert")
        << "1A2B3C" << rgb(0x1A, 0x2B, 0x3C) << "Shift+Insert";
    QTest::newRow("#rgb, the box's menu") << "#abc" << rgb(0xAA, 0xBB, 0xCC) << "menu";
}

void TestMenuKeysAndBalloons::hexBoxTakesAWholeColour()
{
    QFETCH(QString, text);
    QFETCH(COLORREF, colour);
    QFETCH(QString, way);
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    // Green is the middle channel, so a whole colour pasted here has to reach the boxes on both
    // sides as well.
    auto *green = f.item<QLineEdit>(IDC_GREEN_HEX);
    green->setFocus();
    QGuiApplication::clipboard()->setText(text);
    if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(green, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("menu")) {
        const QPoint pos(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, green->mapToGlobal(pos));
        QApplication::sendEvent(green, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            // This is the box's own menu, where the label carries a mnemonic, hence the "&" in the
            // prefix.
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        }
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    } else {
        QTest::keyClick(green, Qt::Key_V, Qt::ControlModifier);
    }

    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], colour);
    // For #1a2b3c the colour is 0x3C2B1A: the low byte gives 1A for red, a shift by 8 gives 2B for
    // green and a shift by 16 gives 3C for blue.
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(),
        QString::fromStdString(FormatHexChannel(std::uint8_t(colour & 0xFF))));
    QCOMPARE(green->text(),
        QString::fromStdString(FormatHexChannel(std::uint8_t((colour >> 8) & 0xFF))));
    QCOMPARE(f.item<QLineEdit>(IDC_BLUE_HEX)->text(),
        QString::fromStdString(FormatHexChannel(std::uint8_t((colour >> 16) & 0xFF))));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(),
        QString::fromStdString(FormatColourValue(colour)));
    // Three channels change, but the paste must be a single step, so that one undo brings back
    // white.
    QCOMPARE(f.dialog().undoStack()->count(), 1);
    QCOMPARE(f.dialog().undoStack()->undoText(), QStringLiteral("Paste a colour"));
    QCOMPARE(m_ui->beeps, 0);

    f.dialog().state().undo();
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xFF, 0xFF, 0xFF));
}

void TestMenuKeysAndBalloons::hexBoxKeepsTwoDigits()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    auto *red = f.item<QLineEdit>(IDC_RED_HEX);
    red->setFocus();
    // The box already holds FF; selecting it lets the pasted digits replace it. Two digits stay a
    // value for this channel alone, so green and blue keep their FF.
    red->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("3C"));
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(red->text(), QStringLiteral("3C"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x3C, 0xFF, 0xFF));
    QCOMPARE(m_ui->beeps, 0);
}

// What a paste, an undo and a redo did, and why a paste was refused, as the
// window's notice for screen readers says it.
void TestMenuKeysAndBalloons::actionsAreToldToScreenReaders()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    // Makes the text the current element, which is what the expected "for the text" refers to.
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    auto *green = f.item<QLineEdit>(IDC_GREEN_HEX);
    green->setFocus();
    // Looks the notice up at each call and gives an empty string if the window has none, so a
    // missing one fails the comparison instead of crashing.
    const auto notice = [&] {
        const auto *spoken = f.dialog().findChild<SpokenNotice *>();
        return spoken ? spoken->lastNotice() : QString();
    };
    // The order matters: the undo needs the paste before it, and the redo needs the undo. Each
    // notice is read directly after its step, without a retry.
    const struct
    {
        const char *what;
        std::function<void()> act;
        const char *said;
    } steps[] = {
        {"a paste",
            [&] {
                QGuiApplication::clipboard()->setText(QStringLiteral("#1e90ff"));
                QTest::keyClick(green, Qt::Key_V, Qt::ControlModifier);
            },
            "Pasted #1E90FF for the text"},
        {"an undo", [&] { QTest::keyClick(green, Qt::Key_Z, Qt::ControlModifier); },
            "Undone: Paste a colour"},
        {"a redo",
            [&] { QTest::keyClick(green, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
            "Redone: Paste a colour"},
        {"a refused paste",
            [&] {
                QGuiApplication::clipboard()->setText(QStringLiteral("banana"));
                QTest::keyClick(green, Qt::Key_V, Qt::ControlModifier);
            },
            "Not a colour: banana"},
    };
    for (const auto &step : steps) {
        step.act();
        QCOMPARE(notice(), QString::fromUtf8(step.said));
    }
}

void TestMenuKeysAndBalloons::hexBoxMenuUndoesTheColours_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::newRow("a box that takes typing") << false;
    QTest::newRow("a read-only box, web-safe mode") << true;
}

// The hex box's menu offers the window's Undo and Redo, enabled as the
// history allows, as Ctrl+Z in the box does.
void TestMenuKeysAndBalloons::hexBoxMenuUndoesTheColours()
{
    QFETCH(bool, webSafe);
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    QVERIFY(f.open());
    auto *green = f.item<QLineEdit>(IDC_GREEN_HEX);
    green->setFocus();
    // All three channels are multiples of 0x33, so web-safe mode leaves this colour as it is and
    // both rows can expect the same value.
    QGuiApplication::clipboard()->setText(QStringLiteral("#336699"));
    QTest::keyClick(green, Qt::Key_V, Qt::ControlModifier);
    const COLORREF pasted = rgb(0x33, 0x66, 0x99);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], pasted);

    // Opens a new menu at each call and leaves it open for the caller to close, also when the
    // entry is not found. Null stands for no menu as well as for no such entry.
    const auto entry = [&](const QString &start) -> QAction * {
        const QPoint pos(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, green->mapToGlobal(pos));
        QApplication::sendEvent(green, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(start))
                return action;
        }
        return nullptr;
    };
    QAction *redo = entry(QStringLiteral("&Redo"));
    QVERIFY(redo);
    QVERIFY(!redo->isEnabled());
    QApplication::activePopupWidget()->close();
    QAction *undo = entry(QStringLiteral("&Undo"));
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    // trigger() runs the action without closing the popup, so it is closed by hand before the next
    // one opens.
    QApplication::activePopupWidget()->close();
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xFF, 0xFF, 0xFF));
    // The box must follow the window's history and show the green of the restored white.
    QCOMPARE(green->text(), QStringLiteral("FF"));

    redo = entry(QStringLiteral("&Redo"));
    QVERIFY(redo && redo->isEnabled());
    redo->trigger();
    QApplication::activePopupWidget()->close();
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], pasted);
    QVERIFY(!entry(QStringLiteral("&Redo"))->isEnabled());
    QApplication::activePopupWidget()->close();
}

// The expected colours are multiples of 0x33. In #1a2b3c the channels are 26, 43 and 60, all
// closer to 51 (0x33) than to 0 or 102, so the result is a grey. C8 is 200, next to 204 (CC), and
// the other two channels stay FF.
void TestMenuKeysAndBalloons::readOnlyHexBoxTakesTheColourSnapped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<COLORREF>("colour");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a whole colour") << "#1a2b3c" << rgb(0x33, 0x33, 0x33) << "33";
    QTest::newRow("two digits, the box's channel") << "C8" << rgb(0xCC, 0xFF, 0xFF) << "CC";
}

// Web-safe mode makes the boxes read-only for typing, but Ctrl+V still
// works there, as anywhere in the window: the colour, snapped, as one step.
void TestMenuKeysAndBalloons::readOnlyHexBoxTakesTheColourSnapped()
{
    QFETCH(QString, text);
    QFETCH(COLORREF, colour);
    QFETCH(QString, shown);
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    f.setSetting(kNetscapePalette, 1);
    QVERIFY(f.open());
    auto *red = f.item<QLineEdit>(IDC_RED_HEX);
    // Confirms that the setting took effect; otherwise the paste below would test an ordinary box.
    QVERIFY(red->isReadOnly());
    red->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(red, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], colour);
    QCOMPARE(red->text(), shown);
    // The letter case of the value box does not matter to this test, so its text is raised to
    // capitals before comparing.
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text().toUpper(),
        QString::fromStdString(FormatColourValue(colour)));
    QCOMPARE(f.dialog().undoStack()->count(), 1);
    QCOMPARE(m_ui->beeps, 0);
}

// The rows cover three kinds of control and both reasons for refusal. Blanks and line ends around
// the text are dropped from the balloon, and 60 characters are cut to 39 plus an ellipsis, 40 in
// all.
void TestMenuKeysAndBalloons::refusedPasteShowsABalloon_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("balloon");
    QTest::newRow("hex box, no colour") << IDC_BLUE_HEX << "banana"
                                        << "Not a colour: banana";
    QTest::newRow("hex box, transparent") << IDC_BLUE_HEX << "#1a2b3c80"
                                          << "Colours with transparency cannot be used in a page";
    QTest::newRow("element button, no colour") << IDC_TEXT << "  banana\n"
                                               << "Not a colour: banana";
    QTest::newRow("value box, transparent") << IDC_COLOUR_VALUE << "rgb(0 0 0 / 50%)"
                                            << "Colours with transparency cannot be used in a page";
    QTest::newRow("a long text is cut short")
        << IDC_TEXT << QString(60, QLatin1Char('x'))
        << QStringLiteral("Not a colour: ") + QString(39, QLatin1Char('x')) + QChar(0x2026);
}

void TestMenuKeysAndBalloons::refusedPasteShowsABalloon()
{
    QFETCH(int, control);
    QFETCH(QString, text);
    QFETCH(QString, balloon);
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0x0000FF, 0x990099, 0xFF0000});
    QVERIFY(f.open());
    QWidget *widget = f.dialog().GetDlgItem(control);
    widget->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);

    // Exactly one beep: a paste handled by both the control and the window would give two.
    QCOMPARE(m_ui->beeps, 1);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), balloon);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(f.dialog().undoStack()->count(), 0);
    // It goes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 8000);
}

namespace {

// The index counts the preview's lines in the order of PreviewPanel::kLines, with 0 for the plain
// text. The result is null if the panel has no accessible interface.
QAccessibleInterface *previewLine(CPickerDlg &dlg, int index)
{
    QAccessibleInterface *preview = QAccessible::queryAccessibleInterface(dlg.preview());
    return preview ? preview->child(index) : nullptr;
}

} // namespace

void TestMenuKeysAndBalloons::previewLinesAreNamedWithTheirFigures()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0xFF0000, 0x990099, 0x0000FF});
    QVERIFY(f.open());
    const QString names[] = {
        QStringLiteral("This is some plain text: 21.00 to 1 against the background, AAA"),
        QStringLiteral("This is an unvisited link: 8.59 to 1 against the background, AAA; "
                       "2.44 to 1 against the text, too low"),
        QStringLiteral("This is a visited link: 7.46 to 1 against the background, AAA; "
                       "2.81 to 1 against the text, too low"),
        QStringLiteral("This is an active link: 3.99 to 1 against the background, AA for large "
                       "text only; 5.25 to 1 against the text, enough"),
    };
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *line = previewLine(f.dialog(), i);
        QVERIFY(line);
        QCOMPARE(line->text(QAccessible::Name), names[i]);
        // The description is the tooltip still.
        QCOMPARE(line->text(QAccessible::Description),
            f.dialog().preview()->lineTip(PreviewPanel::kLines[std::size_t(i)].element));
    }
}

// The names are those of the colours now; the events that tell a screen
// reader of new names are heard through AT-SPI (tests/accessibility).
void TestMenuKeysAndBalloons::previewNamesFollowEveryChange()
{
    PickerFixture f;
    storeColours(f, {0xFFFFFF, 0x000000, 0xFF0000, 0x990099, 0x0000FF});
    QVERIFY(f.open());
    QGuiApplication::clipboard()->setText(QStringLiteral("#000080"));
    QTest::keyClick(f.item<QRadioButton>(IDC_BACKGROUND), Qt::Key_V, Qt::ControlModifier);
    // Navy has a luminance of about 0.0156, so black text on it gives 0.0656 / 0.05 = 1.31. The
    // line is queried again after each change, while the window stays open.
    QCOMPARE(previewLine(f.dialog(), 0)->text(QAccessible::Name),
        QStringLiteral("This is some plain text: 1.31 to 1 against the background, too low"));
    f.dialog().state().undo();
    QCOMPARE(previewLine(f.dialog(), 0)->text(QAccessible::Name),
        QStringLiteral("This is some plain text: 21.00 to 1 against the background, AAA"));
}

void TestMenuKeysAndBalloons::previewNamesSaySimulatedVision()
{
    PickerFixture f;
    // Blue text on yellow. With normal vision the ratio is 8.00, which would be AAA; the expected
    // 6.20 and AA can only come from the simulated colours.
    storeColours(f, {0x00FFFF, 0xFF0000, 0x0000FF, 0x990099, 0xFF0000});
    f.setSetting(kVision, 2);
    QVERIFY(f.open());
    const QString name = previewLine(f.dialog(), 0)->text(QAccessible::Name);
    QVERIFY2(name.startsWith(QLatin1String(
                 "This is some plain text, as seen with deuteranopia: 6.20 to 1 against the "
                 "background, AA")),
        qPrintable(name));
}

QTEST_MAIN(TestMenuKeysAndBalloons)
#include "tst_menu_keys_and_balloons.moc"
