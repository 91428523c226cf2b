// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's model on its own: which writes are steps, what each
// notice says, and that undo and redo give back whole moments, the mode
// with the colours.
#include "model/colour_editor.h"

#include <QtTest>

#include <functional>

namespace {

// The casts keep only the low eight bits, so each argument has to lie in 0 to 255; 256 would
// silently become 0.
constexpr COLORREF rgb(int r, int g, int b)
{
    return makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

// Only the background departs from what BodyColours starts with. Its three channels differ from
// each other, so a write to the wrong channel shows, and none is a multiple of 0x33, so snapping
// shows too: 0x12, 0x34, 0x56 turn into 0x00, 0x33, 0x66.
BodyColours startColours()
{
    BodyColours set;
    set[ColourElement::BGCOLOR] = rgb(0x12, 0x34, 0x56);
    return set;
}

// One emission of ColourEditor::changed as the test's slot recorded it. The source is only
// compared by address and is null when the write came from no control.
struct Notice
{
    ColourEditor::Changes changes;
    QObject *source;
};

} // namespace

// Lets the function type travel in a QVariant, which addColumn and QFETCH need. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace. The comma in the
// type sits inside parentheses, so the preprocessor still sees one argument.
Q_DECLARE_METATYPE(std::function<void(ColourEditor &, QObject *)>)

class TestColourEditor : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void runsMergeUntilTheyEnd();
    void undoAndRedoGiveBackTheMode();
};

using Write = std::function<void(ColourEditor &, QObject *)>;

// Each row is one write, run by writes() on a fresh editor that holds startColours(). The webSafe
// column is the mode the editor starts in, and the remaining columns say what must be true after
// the write.
void TestColourEditor::writes_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<Write>("write");
    // The length of the history after the write: 0 when colours and mode stay as they were.
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("fromControl"); // the notice names the control
    QTest::addColumn<COLORREF>("background");

    // The value is captured by copy because the write runs later, in writes(), when this function
    // has long returned. The first argument of setChannel is 0 for red: 0x13 turns 12 34 56 into
    // 13 34 56.
    const auto channel = [](int value) {
        return Write(
            [value](ColourEditor &s, QObject *c) { s.setChannel(0, std::uint8_t(value), c); });
    };
    QTest::newRow("a channel") << false << channel(0x13) << 1 << int(ColourEditor::ColourChanged)
                               << true << rgb(0x13, 0x34, 0x56);
    QTest::newRow("a channel as it is: a notice, no step")
        << false << channel(0x12) << 0 << int(ColourEditor::ColourChanged) << true
        << rgb(0x12, 0x34, 0x56);
    // Snapping would give 0x33 for 0x45 (69 lies nearer to 51 than to 102). The expected 45 34 56
    // also shows that the editor does not snap the colours it is constructed with, even in
    // web-safe mode.
    QTest::newRow("a channel is never snapped")
        << true << channel(0x45) << 1 << int(ColourEditor::ColourChanged) << true
        << rgb(0x45, 0x34, 0x56);
    QTest::newRow("a colour") << false << Write([](ColourEditor &s, QObject *c) {
        s.setCurrentColour(rgb(1, 2, 3), "Paste", c);
    }) << 1 << int(ColourEditor::ColourChanged)
                              << true << rgb(1, 2, 3);
    // 1, 2 and 3 all lie nearest to 0 among the multiples of 0x33, so the colour pasted ends up
    // black.
    QTest::newRow("a colour snapped in web-safe mode")
        << true
        << Write([](ColourEditor &s, QObject *c) { s.setCurrentColour(rgb(1, 2, 3), "Paste", c); })
        << 1 << int(ColourEditor::ColourChanged) << true << rgb(0, 0, 0);
    QTest::newRow("the colour shown: a notice, no step")
        << false << Write([](ColourEditor &s, QObject *c) {
               s.setCurrentColour(rgb(0x12, 0x34, 0x56), "Paste", c);
           })
        << 0 << int(ColourEditor::ColourChanged) << true << rgb(0x12, 0x34, 0x56);
    // Choosing an element is not an edit, so it sends a notice but adds nothing to the history.
    // The background column is BGCOLOR whichever element is selected.
    QTest::newRow("an element") << false << Write([](ColourEditor &s, QObject *c) {
        s.selectElement(ColourElement::TEXT, c);
    }) << 0 << int(ColourEditor::ElementChanged)
                                << true << rgb(0x12, 0x34, 0x56);
    // Each channel goes to its nearest multiple of 0x33: 18 to 0, 52 to 51, 86 to 102. Mode and
    // colours change in one step and are told in one notice with both flags, so a listener does
    // not see one without the other.
    QTest::newRow("mode on: every colour snapped")
        << false << Write([](ColourEditor &s, QObject *) { s.setWebSafe(true); }) << 1
        << int(ColourEditor::WebSafeChanged | ColourEditor::AllColoursChanged) << false
        << rgb(0x00, 0x33, 0x66);
    // Leaving the mode brings back no earlier colours and snaps nothing, hence only the mode flag;
    // it is a step all the same, so that undo can restore the mode.
    QTest::newRow("mode off: a step of its own")
        << true << Write([](ColourEditor &s, QObject *) { s.setWebSafe(false); }) << 1
        << int(ColourEditor::WebSafeChanged) << false << rgb(0x12, 0x34, 0x56);
    QTest::newRow("an import") << false << Write([](ColourEditor &s, QObject *) {
        BodyColours set;
        set[ColourElement::BGCOLOR] = rgb(9, 9, 9);
        s.takeImported(set, false);
    }) << 1 << int(ColourEditor::AllColoursChanged)
                               << false << rgb(9, 9, 9);
    // With the mode on beforehand the same import also carries the mode flag, yet it stays a
    // single step, so one undo takes back both.
    QTest::newRow("an import that turns the mode off")
        << true << Write([](ColourEditor &s, QObject *) {
               BodyColours set;
               set[ColourElement::BGCOLOR] = rgb(9, 9, 9);
               s.takeImported(set, false);
           })
        << 1 << int(ColourEditor::AllColoursChanged | ColourEditor::WebSafeChanged) << false
        << rgb(9, 9, 9);
    QTest::newRow("the colours shown imported: a notice, no step")
        << false << Write([](ColourEditor &s, QObject *) { s.takeImported(s.colours(), false); })
        << 0 << int(ColourEditor::AllColoursChanged) << false << rgb(0x12, 0x34, 0x56);
    // No colours arrive with std::nullopt, so they stay as they are and their flag is absent, but
    // the mode still changes and makes a step.
    QTest::newRow("a failed import that turns the mode off")
        << true << Write([](ColourEditor &s, QObject *) { s.takeImported(std::nullopt, false); })
        << 1 << int(ColourEditor::WebSafeChanged) << false << rgb(0x12, 0x34, 0x56);
}

// Every write sends exactly one notice, also when it changes nothing.
void TestColourEditor::writes()
{
    QFETCH(bool, webSafe);
    QFETCH(Write, write);
    QFETCH(int, steps);
    QFETCH(int, changes);
    QFETCH(bool, fromControl);
    QFETCH(COLORREF, background);
    ColourEditor state(startColours(), webSafe);
    QObject control;
    QList<Notice> notices;
    // Sender and receiver live in one thread, so the slot runs inside the write and the notices
    // are complete when the write returns. No event loop is needed.
    connect(&state, &ColourEditor::changed, this, [&](ColourEditor::Changes c, QObject *source) {
        notices.append({c, source});
    });

    write(state, &control);
    // Has to come before the element accesses below: QCOMPARE leaves the function on failure, so
    // notices[0] is not reached with an empty list.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(int(notices[0].changes), changes);
    QCOMPARE(notices[0].source, fromControl ? &control : nullptr);
    QCOMPARE(state.history().count(), steps);
    QCOMPARE(state.colours()[ColourElement::BGCOLOR], background);
}

void TestColourEditor::runsMergeUntilTheyEnd()
{
    ColourEditor state(startColours(), false);
    QObject red, green;
    state.setChannel(0, 0x20, &red);
    // Same control and same channel as the write before, so it extends the open run instead of
    // adding a step.
    state.setChannel(0, 0x21, &red);
    QCOMPARE(state.history().count(), 1);
    QCOMPARE(state.runSource(), &red);
    // Another control ends red's run and starts its own. The 8 is the channel's shift within the
    // COLORREF, here green.
    state.setChannel(8, 0x40, &green);
    QCOMPARE(state.history().count(), 2);
    state.endEditRun();
    QVERIFY(!state.runSource());
    // The same control as before endEditRun(), but its run was closed, so this is a third step,
    // from 0x40 to 0x41.
    state.setChannel(8, 0x41, &green);
    QCOMPARE(state.history().count(), 3);

    // A run that comes back to where it began leaves nothing.
    state.setChannel(8, 0x42, &green);
    // 0x40 is the green value the second step left and thus where the open run began, so its step
    // is dropped and the count falls from 3 to 2.
    state.setChannel(8, 0x40, &green);
    QCOMPARE(state.history().count(), 2);

    // Changes from no control are steps of their own.
    state.setChannel(16, 1, nullptr);
    // Same channel and same null source as the line before. If null counted as a control, the two
    // would merge and the count would be 3 instead of 4.
    state.setChannel(16, 2, nullptr);
    QCOMPARE(state.history().count(), 4);
}

// Undo and redo give back a mode and colours that were shown together.
void TestColourEditor::undoAndRedoGiveBackTheMode()
{
    ColourEditor state(startColours(), false);
    state.setWebSafe(true);
    state.setWebSafe(false);
    // The mode is off again, so the colour goes in unsnapped. The history now holds three steps:
    // mode on with 00 33 66, mode off with 00 33 66, and the paste of 12 34 56.
    state.setCurrentColour(rgb(0x12, 0x34, 0x56), "Paste");
    state.undo();
    QCOMPARE(state.colours()[ColourElement::BGCOLOR], rgb(0x00, 0x33, 0x66));
    QVERIFY(!state.isWebSafe());
    // Takes back the step that only switched the mode off; the colours are the same on both sides
    // of it.
    state.undo();
    QVERIFY(state.isWebSafe());
    // Two redos pass over the mode step and the paste, back to the newest moment.
    state.redo();
    state.redo();
    QCOMPARE(state.colours()[ColourElement::BGCOLOR], rgb(0x12, 0x34, 0x56));
    QVERIFY(!state.isWebSafe());
    // Three undos for three steps, back to the moment the editor was constructed with.
    state.undo();
    state.undo();
    state.undo();
    QCOMPARE(state.colours()[ColourElement::BGCOLOR], rgb(0x12, 0x34, 0x56));
    QVERIFY(!state.isWebSafe());
}

// The model needs no widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestColourEditor)
#include "tst_colour_editor.moc"
