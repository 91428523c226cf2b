// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through Qt's accessibility interfaces, as the screen
// reader bridge reads it: the channel bars, the names of the text boxes, the
// swatch and the preview lines. The events that follow a change need the
// bridge itself (Qt sends none without it); tests/accessibility hears them.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/main/colour_swatch.h"
#include "ui/main/preview_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using namespace SettingsNames;

namespace {

// Opens the dialog through a PickerFixture in each test, asks Qt for the accessible interface of a
// control or of a painted part, and compares what it reports with the dialog's state, texts and
// geometry. prepare() stores known settings before open(), so expected strings can be written out
// as constants. Controls with an ID are reached through f.item(), the swatch and the preview by
// role through childWithRole(). Methods ending in _data supply the rows that Qt Test feeds to the
// method of the same name. cleanup() waits until no window is left, so that one test's dialog or
// tooltip doesn't reach the next.
constexpr COLORREF kBackground = makeColour(0xC8, 0x64, 0x32);

// The interface belongs to Qt's accessibility cache, so callers must not delete it, and it must
// not be used after the object is gone.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The painted parts, found as a screen reader finds them: among the window's
// accessible children, by role and, when given, by name.
QAccessibleInterface *childWithRole(
    QWidget *window, QAccessible::Role role, const QString &name = QString())
{
    // Only direct children are searched, so a part nested inside another accessible would not be
    // found. The window must have an interface of its own.
    QAccessibleInterface *top = accessible(window);
    for (int i = 0; i < top->childCount(); ++i) {
        QAccessibleInterface *child = top->child(i);
        // An empty name matches whatever the child is called. With a name, both role and name must
        // match exactly, and the first such child wins.
        if (child->role() == role && (name.isEmpty() || child->text(QAccessible::Name) == name))
            return child;
    }
    // Null means that the window exposes no such part, which callers can check with QVERIFY before
    // they use the result.
    return nullptr;
}

// Must equal the preview's accessible name to the letter, since childWithRole() compares whole
// strings.
const QString kPreview = QStringLiteral("Preview lines");

// Runs before f.open() in the tests that use it, so that the dialog starts from these values. A
// test that needs another starting colour stores it after this call, which would otherwise
// overwrite it.
void prepare(PickerFixture &f)
{
    // The tag has to come out in capitals, because settingABarValueSetsTheChannel() looks for
    // BGCOLOR in that form.
    f.setSetting(kLowercaseTags, 0);
    f.setColour(ColourElement::BGCOLOR, kBackground);
    f.setColour(ColourElement::TEXT, makeColour(0x00, 0x00, 0x00));
    f.setColour(ColourElement::LINK, makeColour(0x00, 0x00, 0xFF));
    // swatchIsNamedAfterTheColour() expects this value as #990099 once the visited link element is
    // selected.
    f.setColour(ColourElement::VLINK, makeColour(0x99, 0x00, 0x99));
    f.setColour(ColourElement::ALINK, makeColour(0xFF, 0x00, 0x00));
}

} // namespace

class TestPickerAccessible : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void barsAreNamedAndReportTheChannel_data();
    void barsAreNamedAndReportTheChannel();
    void settingABarValueSetsTheChannel_data();
    void settingABarValueSetsTheChannel();
    void textBoxesHaveNames_data();
    void textBoxesHaveNames();
    void swatchIsNamedAfterTheColour();
    void previewLinesAreDescribedByTheirTooltips();
    void focusedPartsShowTheirTooltips();

private:
    // One instance serves the whole class. The tests here don't read its counters or script
    // answers, so it needs no renewal between them.
    ScriptedUi m_ui;
};

void TestPickerAccessible::cleanup()
{
    // A visible tooltip is a top-level widget too, and would hold up the wait on the next line.
    QToolTip::hideText();
    // Widgets that close or are deleted later go away only while events are processed, hence the
    // retrying form instead of a plain check.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerAccessible::barsAreNamedAndReportTheChannel_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channel");
    QTest::newRow("red") << IDC_RED_BAR << "Red" << 0xC8;
    QTest::newRow("green") << IDC_GREEN_BAR << "Green" << 0x64;
    QTest::newRow("blue") << IDC_BLUE_BAR << "Blue" << 0x32;
}

// The value grows as the thumb goes up: the channel, not the position.
void TestPickerAccessible::barsAreNamedAndReportTheChannel()
{
    QFETCH(int, bar);
    QFETCH(QString, name);
    QFETCH(int, channel);
    PickerFixture f;
    prepare(f);
    QVERIFY(f.open());
    auto *scrollBar = f.item<QScrollBar>(bar);
    // The bar's position runs against the channel, because a scroll bar's minimum is at the top.
    // Red 200 sits at position 55, and the interface must still report 200.
    QCOMPARE(scrollBar->value(), 255 - channel);

    QAccessibleInterface *iface = accessible(scrollBar);
    QCOMPARE(iface->role(), QAccessible::ScrollBar);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), channel);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 255);

    scrollBar->setFocus();
    // Subtracting a step moves the thumb up: for red, position 55 becomes 54 and the channel goes
    // from 200 to 201. The same interface pointer has to show the new value.
    scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub); // one step up
    QCOMPARE(value->currentValue().toInt(), channel + 1);
}

void TestPickerAccessible::settingABarValueSetsTheChannel_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("colour");
    QTest::newRow("16, bar without the focus") << false << false << 16 << "106432";
    QTest::newRow("16, bar with the focus") << false << true << 16 << "106432";
    QTest::newRow("255, the top") << false << false << 255 << "FF6432";
    QTest::newRow("0, the bottom") << false << false << 0 << "006432";
    // Values outside 0 to 255 must leave the colour as it was. Clamping would give FF6432 here and
    // 006432 in the next row, so both rows tell the two behaviours apart.
    QTest::newRow("256 is ignored") << false << false << 256 << "C86432";
    QTest::newRow("-1 is ignored") << false << false << -1 << "C86432";
    // Web-safe channels are multiples of 51, and 100 is nearest to 102, which is 0x66. Green 66
    // and blue 33 come from the web-safe starting colour of this case.
    QTest::newRow("web-safe: 100 becomes 102") << true << false << 100 << "666633";
}

void TestPickerAccessible::settingABarValueSetsTheChannel()
{
    QFETCH(bool, webSafe);
    QFETCH(bool, focused);
    QFETCH(int, value);
    QFETCH(QString, colour);
    PickerFixture f;
    prepare(f);
    if (webSafe) {
        // Replaces the background from prepare() with one that is already web-safe, so that green
        // and blue stay put and a difference can come only from the red bar.
        f.setColour(ColourElement::BGCOLOR, makeColour(0xCC, 0x66, 0x33));
        f.setSetting(kNetscapePalette, 1);
    }
    QVERIFY(f.open());
    if (focused)
        f.item<QWidget>(IDC_RED_BAR)->setFocus();

    // The argument is a channel value, not a bar position: 255 gives full red although the thumb's
    // position is then 0.
    accessible(f.item<QScrollBar>(IDC_RED_BAR))->valueInterface()->setCurrentValue(value);
    // The new value must have reached the state, the value box, the red hex box and the tag.
    // Checking just one of them would miss a change that stops halfway.
    const COLORREF current = f.dialog().state().colours()[ColourElement::BGCOLOR];
    QCOMPARE(QString::fromStdString(FormatColourValue(current)), colour);
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), colour);
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(), colour.left(2));
    QVERIFY(f.dialog().bodyTag().contains(QStringLiteral("BGCOLOR=\"#%1\"").arg(colour)));
}

void TestPickerAccessible::textBoxesHaveNames_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("name");
    // The hex boxes carry a longer name than the bars, which are plain "Red", "Green" and "Blue",
    // so the two controls of a channel can be told apart by ear.
    QTest::newRow("red hex box") << IDC_RED_HEX << "Red, hexadecimal";
    QTest::newRow("green hex box") << IDC_GREEN_HEX << "Green, hexadecimal";
    QTest::newRow("blue hex box") << IDC_BLUE_HEX << "Blue, hexadecimal";
    QTest::newRow("colour value, by its caption") << IDC_COLOUR_VALUE << "Current Colour Value";
    QTest::newRow("tag, by its caption") << IDC_BODY_TAG << "Body Tag";
}

// Needs no prepare(), because the names don't depend on the stored colours.
void TestPickerAccessible::textBoxesHaveNames()
{
    QFETCH(int, box);
    QFETCH(QString, name);
    PickerFixture f;
    QVERIFY(f.open());
    QAccessibleInterface *iface = accessible(f.item<QWidget>(box));
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestPickerAccessible::swatchIsNamedAfterTheColour()
{
    PickerFixture f;
    prepare(f);
    QVERIFY(f.open());
    QAccessibleInterface *swatch = childWithRole(&f.dialog(), QAccessible::Graphic);
    QVERIFY(swatch);
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Current colour #C86432"));
    QCOMPARE(swatch->text(QAccessible::Description), f.dialog().swatch()->tip());
    QVERIFY(swatch->text(QAccessible::Description).startsWith(QLatin1String("#C86432\n")));
    QVERIFY(swatch->state().focusable);
    // Accessible rectangles are in screen coordinates while the frame is in the dialog's, so its
    // corner is mapped first. The focus margin is then added on all four sides, since the swatch
    // widget is larger than the frame by that much.
    QCOMPARE(swatch->rect(),
        QRect(f.dialog().mapToGlobal(f.dialog().m_rcSwatchFrame.topLeft()),
            f.dialog().m_rcSwatchFrame.size())
            .adjusted(-ColourSwatch::kFocusMargin, -ColourSwatch::kFocusMargin,
                ColourSwatch::kFocusMargin, ColourSwatch::kFocusMargin));

    // The interface fetched before the click is read again afterwards, so the name has to be
    // computed on request and not fixed when the interface was made.
    f.item<QAbstractButton>(IDC_VLINK)->click();
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Current colour #990099"));
}

// Each line's description is its tooltip, whatever text the tooltip has.
void TestPickerAccessible::previewLinesAreDescribedByTheirTooltips()
{
    PickerFixture f;
    prepare(f);
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();
    QAccessibleInterface *preview = childWithRole(&dlg, QAccessible::Grouping, kPreview);
    QVERIFY(preview);
    // The background is the one element without a line of its own, which leaves four of the five.
    QCOMPARE(preview->childCount(), 4);

    // The order matters: index i here is compared with the preview's child i, which is also the
    // order in which the arrow keys move.
    const std::array<std::pair<ColourElement, QRect>, 4> lines {{
        {ColourElement::TEXT, PreviewPanel::lineRect(ColourElement::TEXT)},
        {ColourElement::LINK, PreviewPanel::lineRect(ColourElement::LINK)},
        {ColourElement::VLINK, PreviewPanel::lineRect(ColourElement::VLINK)},
        {ColourElement::ALINK, PreviewPanel::lineRect(ColourElement::ALINK)},
    }};
    for (int i = 0; i < 4; ++i) {
        const auto &[element, rect] = lines[std::size_t(i)];
        QAccessibleInterface *line = preview->child(i);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QVERIFY(line->text(QAccessible::Name)
                    .startsWith(PreviewPanel::lineText(element) + QLatin1Char(':')));

        // What the mouse gets, resting low in the line.
        const QPoint pos = rect.bottomLeft() + QPoint(10, -2);
        // The event goes straight to the dialog, with the point in its coordinates, instead of
        // waiting for a real mouse to rest. Delivery is synchronous, so the tooltip can be checked
        // on the next line. The point is 10 pixels in and 2 above the line's last pixel row, which
        // catches a hit area that is too short.
        QHelpEvent help(QEvent::ToolTip, pos, dlg.mapToGlobal(pos));
        QApplication::sendEvent(&dlg, &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(line->text(QAccessible::Description), QToolTip::text());
        QVERIFY(line->text(QAccessible::Description)
                    .startsWith(QLatin1String("Contrast with the background: ")));
        QToolTip::hideText();
    }
}

// Tab reaches the swatch after the hex boxes and the preview after "Create
// Page..."; each shows the tooltip that the mouse gets, and the arrow keys
// move through the preview's lines.
void TestPickerAccessible::focusedPartsShowTheirTooltips()
{
    PickerFixture f;
    prepare(f);
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();
    // The interface leads back to the widget behind it, which is what QApplication::focusWidget()
    // is compared with below.
    auto *swatch
        = qobject_cast<ColourSwatch *>(childWithRole(&dlg, QAccessible::Graphic)->object());
    auto *preview = qobject_cast<PreviewPanel *>(
        childWithRole(&dlg, QAccessible::Grouping, kPreview)->object());

    f.item<QWidget>(IDC_BLUE_HEX)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), swatch);
    // The tooltip may appear some time after the focus arrives, so this check and the later ones
    // on focus and arrow keys retry.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dlg.swatch()->tip());
    QTest::keyClick(swatch, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.item<QWidget>(IDC_IMPORT));

    f.item<QWidget>(IDC_CREATE_PAGE)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), preview);
    QTRY_COMPARE(QToolTip::text(), dlg.preview()->lineTip(ColourElement::TEXT));
    QAccessibleInterface *previewIface = accessible(preview);
    // Comparing pointers works only while the preview hands out the same interface for the same
    // line.
    QCOMPARE(previewIface->focusChild(), previewIface->child(0));
    // Two steps down from the text line, child 0, pass the link line and end on the visited link
    // line, child 2.
    QTest::keyClick(preview, Qt::Key_Down);
    QTest::keyClick(preview, Qt::Key_Down);
    QTRY_COMPARE(QToolTip::text(), dlg.preview()->lineTip(ColourElement::VLINK));
    QCOMPARE(previewIface->focusChild(), previewIface->child(2));
    QVERIFY(previewIface->child(2)->state().focused);
    QVERIFY(!previewIface->child(0)->state().focused);
    // Three steps up from child 2 pass 1 and 0 and then wrap round to child 3, the active link
    // line.
    QTest::keyClick(preview, Qt::Key_Up);
    QTest::keyClick(preview, Qt::Key_Up);
    QTest::keyClick(preview, Qt::Key_Up);
    QTRY_COMPARE(QToolTip::text(), dlg.preview()->lineTip(ColourElement::ALINK));

    // Ctrl+F1 shows a tip that has gone again.
    QToolTip::hideText();
    QTest::keyClick(preview, Qt::Key_F1, Qt::ControlModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dlg.preview()->lineTip(ColourElement::ALINK));
    // The four lines together are a single Tab stop, so Tab leaves the preview from whichever line
    // is current.
    QTest::keyClick(preview, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.item<QWidget>(IDC_OPTIONS));
}

// Supplies main() with a QApplication. The moc output has to be included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPickerAccessible)
#include "tst_picker_accessible.moc"
