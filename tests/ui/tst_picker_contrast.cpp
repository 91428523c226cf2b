// SPDX-License-Identifier: GPL-3.0-or-later
// "Raise contrast" on the window: the colour each entry gives the current
// element, when the entries are enabled, and the two actions a menu gets.
#include "tests/ui/picker_fixture.h"

#include "core/contrast_fix.h"
#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/main/contrast_raise.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <array>

using namespace SettingsNames;

namespace {

// A colour as it is written, #RRGGBB, to the COLORREF that holds it.
constexpr COLORREF written(std::uint32_t rrggbb)
{
    // The casts keep the low eight bits of each shift, so written(0x0023B0) passes red 0x00, green
    // 0x23 and blue 0xB0.
    return makeColour(static_cast<std::uint8_t>(rrggbb >> 16),
        static_cast<std::uint8_t>(rrggbb >> 8), static_cast<std::uint8_t>(rrggbb));
}

// Indexed by the ColourElement value, so the order must stay background, text, link, visited link,
// active link.
constexpr std::array<int, kColourElementCount> kElementButtons {
    IDC_BACKGROUND, IDC_TEXT, IDC_LINK, IDC_VLINK, IDC_ALINK};

// The top byte is set, so this can't equal a #RRGGBB value, not even white, which is 0x00FFFFFF.
constexpr std::uint32_t kNone = 0xFFFFFFFF; // the entry is disabled

// The window over these colours, #RRGGBB in ColourElement order, with the
// element selected.
struct Picker : PickerFixture
{
    Picker(const std::array<std::uint32_t, kColourElementCount> &colours, int element,
        bool webSafe = false)
    {
        // Colours and settings are stored before open(), so the window is opened over them rather
        // than edited into that state.
        for (int i = 0; i < kColourElementCount; ++i)
            setColour(ColourElement(i), written(colours[std::size_t(i)]));
        setSetting(kNetscapePalette, webSafe ? 1 : 0);
        setSetting(kLowercaseTags, 0);
        QVERIFY(open());
        // Selects through the radio button, as a user would; raise() then works on whichever
        // element is current.
        item<QRadioButton>(kElementButtons[std::size_t(element)])->click();
    }
    // Constructed before the constructor body runs, so it already exists when open() is called.
    ScriptedUi ui;
};

} // namespace

class TestPickerContrast : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void raiseGivesTheNearestPassingColour_data();
    void raiseGivesTheNearestPassingColour();
    void menuGetsTheTwoEntries();
};

void TestPickerContrast::cleanup()
{
    // Runs after each data row as well, and handles events while it waits, so a window still
    // closing can't leak into the next row.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerContrast::raiseGivesTheNearestPassingColour_data()
{
    QTest::addColumn<QList<quint32>>("colours"); // #RRGGBB in ColourElement order
    QTest::addColumn<int>("element");
    QTest::addColumn<bool>("webSafe");
    // The u suffix on the figures below matters: QFETCH needs the stored type to be exactly
    // quint32.
    QTest::addColumn<quint32>("aa"); // the colour after "4.5:1 (AA)", or kNone
    QTest::addColumn<quint32>("aaa"); // after "7:1 (AAA)"

    const int bg = 0, text = 1, link = 2, vlink = 3, alink = 4;
    // The figures come from tests/core/data/contrast_fix_figures.py.
    const QList<quint32> grey {0xFFFFFF, 0x777777, 0x777777, 0x999999, 0xFF0000};
    // #777777 on white is 4.48:1, just short of AA. #767676 gives 4.54:1, and #595959 is the first
    // grey to pass 7:1.
    QTest::newRow("text against the background") << grey << text << false << 0x767676u << 0x595959u;
    QTest::newRow("unvisited link against the background")
        << grey << link << false << 0x767676u << 0x595959u;
    // Starts lighter, at 2.85:1, but ends on the same greys, because the nearest passing colour
    // lies right at the threshold.
    QTest::newRow("visited link against the background")
        << grey << vlink << false << 0x767676u << 0x595959u;
    // Only the red channel comes down: #FF0000 on white is 4.00:1, #EE0000 is 4.53:1 and #B60000
    // is 7.03:1.
    QTest::newRow("active link against the background")
        << grey << alink << false << 0xEE0000u << 0xB60000u;
    // Each channel must be a multiple of 0x33, which gives 6 x 6 x 6 = 216 colours. The steps are
    // coarse, so the results overshoot: 5.14:1 and 7.30:1.
    QTest::newRow("web-safe: one of the 216")
        << QList<quint32> {0xFFFFFF, 0x666666, 0x0000FF, 0x990099, 0xFF0000} << alink << true
        << 0xCC3333u << 0x993333u;
    // Darkening can't work here, since even black against #404040 is only 2.03:1, so the
    // background has to go lighter.
    QTest::newRow("background against the text, lighter")
        << QList<quint32> {0x808080, 0x404040, 0x0000FF, 0x990099, 0xFF0000} << bg << false
        << 0xABABABu << 0xD5D5D5u;
    // Black on #CCCCCC is 13.08:1, above both targets.
    QTest::newRow("already reached: both disabled")
        << QList<quint32> {0xCCCCCC, 0x000000, 0x0000FF, 0x990099, 0xFF0000} << text << false
        << kNone << kNone;
    QTest::newRow("AA reached, AAA not")
        << QList<quint32> {0xCCCCCC, 0x000000, 0x0000FF, 0x990099, 0xFF0000} << link << false
        << kNone << 0x0023B0u;
    // Black on #777777 is 4.69:1 and white 4.48:1, so 7:1 is out of reach. The link starts at 1:1,
    // in the background's own colour.
    QTest::newRow("no colour reaches AAA on mid grey")
        << QList<quint32> {0x777777, 0x000000, 0x0000FF, 0x990099, 0x777777} << alink << false
        << 0x060606u << kNone;
}

void TestPickerContrast::raiseGivesTheNearestPassingColour()
{
    QFETCH(QList<quint32>, colours);
    QFETCH(int, element);
    QFETCH(bool, webSafe);
    QFETCH(quint32, aa);
    QFETCH(quint32, aaa);

    // Each target gets a fresh window over the row's colours, so the AAA figure is measured from
    // the start colour and not from the AA result.
    const std::pair<double, quint32> targets[] = {{kContrastAA, aa}, {kContrastAAA, aaa}};
    for (const auto &[target, expected] : targets) {
        std::array<std::uint32_t, kColourElementCount> start {};
        std::copy(colours.cbegin(), colours.cend(), start.begin());
        Picker p(start, element, webSafe);
        CPickerDlg &dlg = p.dialog();
        QCOMPARE(int(dlg.state().currentElement()), element);
        QCOMPARE(dlg.state().isWebSafe(), webSafe);

        QCOMPARE(dlg.contrast()->canRaise(target), expected != kNone);
        const BodyColours before = dlg.state().colours();
        // Called even when the entry is disabled; the colours must then stay as they were.
        dlg.contrast()->raise(target);
        // The whole set is compared, so a raise that also touched another element would fail.
        BodyColours after = before;
        if (expected != kNone)
            after[ColourElement(element)] = written(expected);
        QCOMPARE(dlg.state().colours(), after);
        // Every view follows, as after any edit.
        QCOMPARE(p.item<QLineEdit>(IDC_COLOUR_VALUE)->text(),
            QString::fromStdString(FormatColourValue(after[ColourElement(element)])));
        QCOMPARE(p.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(), dlg.bodyTag());
        // The comparison above only shows that the box and bodyTag() agree; this one shows that
        // the tag holds the new colour.
        QVERIFY(dlg.bodyTag().contains(
            QString::fromStdString(FormatColourValue(after[ColourElement(element)]))));
        // Once raised, the entry has nothing more to do.
        QVERIFY(!dlg.contrast()->canRaise(target));
    }
}

void TestPickerContrast::menuGetsTheTwoEntries()
{
    // Element 2 is the link, with the same colours as the row where AA is reached and AAA is not.
    Picker p({0xCCCCCC, 0x000000, 0x0000FF, 0x990099, 0xFF0000}, 2);
    CPickerDlg &dlg = p.dialog();
    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    dlg.contrast()->addActions(&menu);

    const QList<QAction *> actions = menu.actions();
    // The existing "Copy" stays first, followed by a separator and the two entries.
    QCOMPARE(actions.size(), 4);
    QVERIFY(actions[1]->isSeparator());
    QVERIFY(actions[2]->text().startsWith(QStringLiteral("Raise contrast to 4.5:1 (AA)")));
    QCOMPARE(actions[3]->text(), QStringLiteral("Raise contrast to 7:1 (AAA)"));
    // #0000FF on #CCCCCC is 5.35:1.
    QVERIFY(!actions[2]->isEnabled());
    QVERIFY(actions[3]->isEnabled());

    // Recording starts just before the trigger, so the paints checked below come from this change
    // and not from opening the window.
    p.startRecording();
    actions[3]->trigger();
    QCOMPARE(dlg.state().colours()[ColourElement::LINK], written(0x0023B0));
    QVERIFY(p.paintedSinceStart().contains(PreviewPanel::lineRect(ColourElement::LINK)));
    QVERIFY(p.paintedSinceStart().contains(ColourSwatch::kFill));

    // A disabled entry does nothing even when triggered from code.
    actions[2]->trigger();
    QCOMPARE(dlg.state().colours()[ColourElement::LINK], written(0x0023B0));
}

QTEST_MAIN(TestPickerContrast)
#include "tst_picker_contrast.moc"
