// SPDX-License-Identifier: GPL-3.0-or-later
// Colours from the clipboard (Ctrl+V and "Paste a colour"), the menu of the
// "Current Colour Value" box, picking on a desktop that offers no way to
// pick, and undo and redo of every kind of change.
#include "tests/ui/picker_fixture.h"

#include "core/body_tag.h"
#include "core/file_scanner.h"
#include "res/resource.h"
#include "tests/support/scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include <array>

using namespace SettingsNames;

namespace {

// Drives the dialog with key presses, clicks, clipboard texts and direct calls, then compares its
// state, controls, tag and undo stack with the expected values. A typical test stores defaults,
// opens the dialog, puts text on the clipboard and sends Ctrl+V to the focused control. Message
// boxes, colour choosers and beeps go through a ScriptedUi, which gives prepared answers and
// records what was shown; init() renews it and empties the clipboard for each test. The helpers
// ahead of the class find and click entries of the context menu while it is open. The button IDs
// in this array are in the order of ColourElement.
constexpr std::array<int, kColourElementCount> kElementButtons {
    IDC_BACKGROUND, IDC_TEXT, IDC_LINK, IDC_VLINK, IDC_ALINK};

// Takes plain ints so that the rows below can use hexadecimal or decimal as suits the text they
// describe. Each argument must be within 0 to 255, because the cast keeps only the low eight bits.
constexpr COLORREF rgb(int r, int g, int b)
{
    return makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

// SnapColour() works in place, so the colour is passed by value and the caller's stays as it was.
// For #123456 the channels 18, 52 and 86 go to the nearest multiples of 51, which are 0, 51 and
// 102, giving #003366.
COLORREF webSafe(COLORREF colour)
{
    SnapColour(colour);
    return colour;
}

// Has to run before f.open(), and before any setting that a test wants to differ, since it
// overwrites all five colours and the case of the tag.
void storeDefaults(PickerFixture &f)
{
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), BodyColours::kDefaults[i]);
    // Capitals in the tag are what the checks for LINK= and the comparisons with FormatBodyTag()
    // rely on.
    f.setSetting(kLowercaseTags, 0);
}

// Null when no popup is open or when the popup is not a menu, so it serves both to fetch the menu
// and to see that it has closed.
QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// An entry's text without its key, its accelerator marks and the reason an
// entry that is off gives after a dash.
QString plainText(const QAction *action)
{
    // Qt puts the shortcut text after a tab. An entry "&Copy\tCtrl+C" becomes "&Copy" here and
    // "Copy" after the next line.
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    text.remove(QLatin1Char('&'));
    return text.section(QStringLiteral(" \u2013 "), 0, 0);
}

// Separators become "-", so that one list comparison covers the grouping as well as the order of
// the entries.
QStringList entries(QMenu *menu)
{
    QStringList result;
    for (QAction *action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : plainText(action));
    return result;
}

// Finds disabled entries too, which lets a test look at their state. Null means that no entry has
// this text.
QAction *findAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (plainText(action) == text)
            return action;
    }
    return nullptr;
}

// Clicks the entry with the mouse instead of triggering the action, so a disabled entry would not
// act and the menu would stay open.
void choose(QMenu *menu, const QString &text)
{
    QAction *entry = findAction(menu, text);
    // A failed check returns from this helper and marks the test as failed, but the calling test
    // still goes on to its next line.
    QVERIFY2(entry, qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    // The menu has to be gone before the caller looks at results or opens another one.
    QTRY_VERIFY(!openMenu());
}

// Returns with the menu still open, which is why callers fetch it with openMenu() straight
// afterwards and then choose an entry or close it.
void openValueMenu(PickerFixture &f)
{
    auto *box = f.item<QLineEdit>(IDC_COLOUR_VALUE);
    const QPoint pos(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, box->mapToGlobal(pos));
    QApplication::sendEvent(box, &event);
}

// The key goes to the given widget whether or not it has the focus. Most callers pass the focused
// one, to show that the dialog's keys work from there.
void pressIn(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
{
    QTest::keyClick(widget, key, mods);
}

QString valueBox(PickerFixture &f)
{
    return f.item<QLineEdit>(IDC_COLOUR_VALUE)->text();
}

} // namespace

class TestPickerColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pasteEveryForm_data();
    void pasteEveryForm();
    void pasteWhereverTheFocusIs_data();
    void pasteWhereverTheFocusIs();
    void pasteRefused_data();
    void pasteRefused();
    void hexBoxKeepsItsOwnPaste();
    void pasteSnapsInWebSafeMode();
    void pastedTagImportsAsTheImportDialogDoes_data();
    void pastedPageOrSheetImports_data();
    void pastedPageOrSheetImports();
    void pastedTagImportsAsTheImportDialogDoes();
    void pastedTagNoLongerThanTheImportDialogTakes_data();
    void pastedTagNoLongerThanTheImportDialogTakes();

    void valueMenuEntries_data();
    void valueMenuEntries();
    void valueMenuCopies_data();
    void valueMenuCopies();
    void valueMenuPastes();
    void valueMenuRaisesContrast();
    void keyboardOpensTheValueMenu_data();
    void keyboardOpensTheValueMenu();
    void noWayToPick_data();
    void noWayToPick();

    void undoAndRedoEveryKind_data();
    void undoAndRedoEveryKind();
    void barRunEndsWithAnotherControl();
    void undoSelectsTheElement();
    void hexBoxUndoIsTheWindows();
    void webSafeOffIsAStep();
    void redoKeepsTheModeOfEachStep_data();
    void redoKeepsTheModeOfEachStep();
    void undoMovesTheFocusToTheElement();
    void importOfTheShownTagIsNoStep();
    void exitSavesWhatIsCurrent();

private:
    // A pointer, so that init() can build a new one for each row: beep counts, recorded messages
    // and unused answers must not carry over.
    std::unique_ptr<ScriptedUi> m_ui;
};

// Runs once, before any dialog exists. The variable must be set before the first use of the
// session bus, because an open connection would not follow a later change. noWayToPick() depends
// on it.
void TestPickerColours::initTestCase()
{
    // No desktop portal for these tests, whatever desktop they run on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/swatchling-test-bus");
}

void TestPickerColours::init()
{
    m_ui = std::make_unique<ScriptedUi>();
    // pasteRefused() has a row that needs an empty clipboard, and valueMenuEntries() one without
    // text on it. What an earlier test left there would spoil both.
    QGuiApplication::clipboard()->clear();
}

void TestPickerColours::cleanup()
{
    // Goes after the test's own fixture, which is a local variable and already destroyed by now.
    m_ui.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerColours::pasteEveryForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<COLORREF>("colour");
    QTest::newRow("#rrggbb") << "#1a2b3c" << rgb(0x1A, 0x2B, 0x3C);
    QTest::newRow("#rgb") << "#abc" << rgb(0xAA, 0xBB, 0xCC);
    QTest::newRow("six bare digits") << "1A2B3C" << rgb(0x1A, 0x2B, 0x3C);
    // A fourth or eighth digit is the alpha. It is accepted only when fully opaque: f doubles to
    // ff, while #abc8 is among the refused texts.
    QTest::newRow("#rgba, opaque") << "#abcf" << rgb(0xAA, 0xBB, 0xCC);
    QTest::newRow("#rrggbbaa, opaque") << "#1a2b3cff" << rgb(0x1A, 0x2B, 0x3C);
    QTest::newRow("rgb() with commas") << "rgb(26, 43, 60)" << rgb(26, 43, 60);
    QTest::newRow("rgb() with blanks") << "rgb(26 43 60)" << rgb(26, 43, 60);
    // Half of 255 is 127.5, which has to round up to 128.
    QTest::newRow("rgb() percentages") << "rgb(100%, 50%, 0%)" << rgb(255, 128, 0);
    QTest::newRow("rgb() alpha after a slash") << "rgb(26 43 60 / 100%)" << rgb(26, 43, 60);
    QTest::newRow("rgba() fourth comma") << "rgba(26, 43, 60, 1)" << rgb(26, 43, 60);
    // Out of range channels are clamped instead of refused: 300 becomes 255 and -4 becomes 0. The
    // fraction 12.5 rounds up to 13.
    QTest::newRow("rgb() clamped and rounded") << "rgb(300, 12.5, -4)" << rgb(255, 13, 0);
    // Without saturation all channels equal the lightness, and 80% of 255 is 204.
    QTest::newRow("hsl()") << "hsl(0, 0%, 80%)" << rgb(204, 204, 204);
    // Hue 120 is pure green. At full saturation and 25% lightness its channel is twice the
    // lightness, 50% of 255, which rounds to 128.
    QTest::newRow("hsla() with blanks") << "hsla(120deg 100% 25% / 1)" << rgb(0, 128, 0);
    QTest::newRow("named colour") << "RebeccaPurple" << rgb(0x66, 0x33, 0x99);
    // Blanks, a line end and the semicolon copied along with a value from a style sheet are
    // dropped before the colour is read.
    QTest::newRow("a declaration's value") << "  #1a2b3c;\n" << rgb(0x1A, 0x2B, 0x3C);
}

void TestPickerColours::pasteEveryForm()
{
    QFETCH(QString, text);
    QFETCH(COLORREF, colour);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // Selects an element other than the first, to show that the paste goes to the selected one and
    // not simply to the background.
    QTest::mouseClick(f.item<QRadioButton>(IDC_LINK), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(text);

    pressIn(QApplication::focusWidget(), Qt::Key_V);

    // Starts from the defaults and changes one entry, so that comparing the whole set also proves
    // that the other four were left alone.
    BodyColours expected;
    expected[ColourElement::LINK] = colour;
    QVERIFY(f.dialog().state().colours() == expected);
    QCOMPARE(valueBox(f), QString::fromStdString(FormatColourValue(colour)));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(),
        QString::fromStdString(FormatHexChannel(redChannel(colour))));
    QVERIFY(f.item<QPlainTextEdit>(IDC_BODY_TAG)
                ->toPlainText()
                .contains(QStringLiteral("LINK=\"#%1\"")
                              .arg(QString::fromStdString(FormatColourValue(colour)))));
    // An accepted colour is silent: a beep is for refused text, and a message box is for tags,
    // pages and style sheets.
    QCOMPARE(m_ui->beeps, 0);
    QVERIFY(m_ui->messages.isEmpty());
}

void TestPickerColours::pasteWhereverTheFocusIs_data()
{
    QTest::addColumn<int>("focus");
    QTest::newRow("Exit") << IDOK;
    QTest::newRow("an element button") << IDC_TEXT;
    QTest::newRow("a scroll bar") << IDC_GREEN_BAR;
    QTest::newRow("the colour value box") << IDC_COLOUR_VALUE;
    QTest::newRow("the tag box") << IDC_BODY_TAG;
    QTest::newRow("the web-safe check box") << IDC_WEBSAFE;
}

void TestPickerColours::pasteWhereverTheFocusIs()
{
    QFETCH(int, focus);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // Fetched as a plain widget, because the rows mix buttons, bars, text boxes and a check box.
    QWidget *control = f.dialog().GetDlgItem(focus);
    control->setFocus(Qt::TabFocusReason);
    // Makes sure the control really took the focus. Otherwise the row would pass without testing
    // what its name says.
    QCOMPARE(QApplication::focusWidget(), control);
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456"));

    pressIn(control, Qt::Key_V);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x12, 0x34, 0x56));
}

void TestPickerColours::pasteRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("not opaque") << "rgba(1, 2, 3, 0.5)";
    QTest::newRow("#rgba, not opaque") << "#abc8";
    QTest::newRow("transparent") << "transparent";
    QTest::newRow("words") << "a nice blue";
    QTest::newRow("a tag without its <") << "BODY BGCOLOR=#123456";
    // An empty text leaves the clipboard as init() cleared it; nothing is put on it.
    QTest::newRow("empty clipboard") << "";
}

void TestPickerColours::pasteRefused()
{
    QFETCH(QString, text);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);

    pressIn(QApplication::focusWidget(), Qt::Key_V);
    // Exactly one beep and no message box: the refusal must not interrupt the user.
    QCOMPARE(m_ui->beeps, 1);
    QVERIFY(m_ui->messages.isEmpty());
    QVERIFY(f.dialog().state().colours() == BodyColours {});
    QCOMPARE(valueBox(f), QStringLiteral("CCCCCC"));
    // The dialog may have no undo stack before its first change, so a missing stack and an empty
    // one both count as nothing to undo.
    QVERIFY(!f.dialog().undoStack() || f.dialog().undoStack()->count() == 0);
}

// Text that is no colour but two hex digits: the box takes it as its own.
void TestPickerColours::hexBoxKeepsItsOwnPaste()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_RED_HEX);
    box->setFocus(Qt::TabFocusReason);
    // With everything selected, the pasted digits replace the old ones instead of being added to a
    // box that is already full.
    box->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("7f"));

    pressIn(box, Qt::Key_V);
    QCOMPARE(box->text(), QStringLiteral("7F"));
    // Only red changes, from CC to 7F. The box shows the digits in capitals although the clipboard
    // had them in small letters.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x7F, 0xCC, 0xCC));
    QCOMPARE(m_ui->beeps, 0);
}

void TestPickerColours::pasteSnapsInWebSafeMode()
{
    PickerFixture f;
    storeDefaults(f);
    f.setSetting(kNetscapePalette, 1);
    QVERIFY(f.open());
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456"));
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    // The channels 18, 52 and 86 go to 0, 51 and 102, the nearest multiples of 51.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x00, 0x33, 0x66));
    QCOMPARE(valueBox(f), QStringLiteral("003366"));
}

void TestPickerColours::pastedTagImportsAsTheImportDialogDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<int>("answer"); // to the web-safe question, when asked
    // The marker can't clash with a real colour, because a COLORREF made of three channels has a
    // zero top byte.
    QTest::addColumn<COLORREF>("background"); // 0xFFFFFFFF: unchanged
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("webSafeAfter");
    const QString imported = QStringLiteral("The <BODY> tag has been successfully imported.\n"
                                            "Any missing attributes have been set to default "
                                            "values.");
    const QString invalid = QStringLiteral("The <BODY> tag you supplied was not valid\n"
                                           "or did not contain any colour attributes.\n"
                                           "No values have been imported.");
    const QString tag = QStringLiteral("<body bgcolor=\"#123456\">");
    const int none = QMessageBox::NoButton;
    QTest::newRow("a tag") << tag << false << none << rgb(0x12, 0x34, 0x56) << imported << false;
    QTest::newRow("a tag in capitals, with blanks")
        << "  <BODY BGCOLOR=#123456>\n"
        << false << none << rgb(0x12, 0x34, 0x56) << imported << false;
    // A body tag without any colour attribute counts as invalid: it brings a message, but no beep.
    QTest::newRow("a tag without colours")
        << "<body class=\"x\">" << false << none << COLORREF(0xFFFFFFFF) << invalid << false;
    QTest::newRow("web-safe, Yes")
        << tag << true << int(QMessageBox::Yes) << rgb(0x00, 0x33, 0x66) << imported << true;
    // No keeps the exact colours, and since these are not web-safe, the mode goes off along with
    // the import.
    QTest::newRow("web-safe, No") << tag << true << int(QMessageBox::No) << rgb(0x12, 0x34, 0x56)
                                  << imported << false;
    // Cancel ends the import after the question: no second message, and both colours and mode as
    // before.
    QTest::newRow("web-safe, Cancel")
        << tag << true << int(QMessageBox::Cancel) << COLORREF(0xFFFFFFFF) << QString() << true;
}

void TestPickerColours::pastedTagImportsAsTheImportDialogDoes()
{
    QFETCH(QString, text);
    QFETCH(bool, webSafe);
    QFETCH(int, answer);
    QFETCH(COLORREF, background);
    QFETCH(QString, message);
    QFETCH(bool, webSafeAfter);
    PickerFixture f;
    storeDefaults(f);
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    QVERIFY(f.open());
    // A selection other than the first shows at the end whether the import left the selected
    // element alone.
    QTest::mouseClick(f.item<QRadioButton>(IDC_VLINK), Qt::LeftButton);
    const BodyColours before = f.dialog().state().colours();
    // The answer has to be queued before the paste, because the question is asked while the key
    // press is being handled.
    if (answer != QMessageBox::NoButton)
        m_ui->messageAnswers = {QMessageBox::StandardButton(answer)};
    QGuiApplication::clipboard()->setText(text);

    pressIn(QApplication::focusWidget(), Qt::Key_V);

    QStringList shown;
    for (const MessageRecord &m : m_ui->messages)
        shown << m.text;
    // Order counts: the web-safe question comes first, then the result. With web-safe mode off the
    // question must not appear at all.
    QStringList expected;
    if (webSafe)
        expected << QStringLiteral("Convert all imported colours to web-safe values?");
    if (!message.isEmpty())
        expected << message;
    QCOMPARE(shown, expected);
    QCOMPARE(m_ui->beeps, 0);
    if (background == 0xFFFFFFFF) {
        QVERIFY(f.dialog().state().colours() == before);
    } else {
        QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], background);
        // The tags in these rows don't set the visited link colour, so it must be at its default,
        // which is entry 3 in the order of ColourElement.
        QCOMPARE(f.dialog().state().colours()[ColourElement::VLINK], BodyColours::kDefaults[3]);
    }
    QCOMPARE(f.dialog().state().isWebSafe(), webSafeAfter);
    QVERIFY(f.item<QRadioButton>(IDC_VLINK)->isChecked());
}

// Ctrl+V of a page's source or of CSS text imports what it sets, the rest
// at the browser's defaults; of a page with a dark scheme the light colours,
// and the message says a dark one exists.
void TestPickerColours::pastedPageOrSheetImports_data()
{
    QTest::addColumn<QString>("text");
    // In the order of ColourElement: background, text, link, visited link, active link.
    QTest::addColumn<QList<COLORREF>>("colours"); // empty: unchanged
    QTest::addColumn<QString>("message");
    const QString imported = QStringLiteral("The page's colours have been imported.\n"
                                            "Any colour the page does not set is the browser's "
                                            "default.");
    const QString dark = QStringLiteral("The page has colours of its own for a dark scheme as "
                                        "well;\nthose of the light scheme have been imported.");
    const QString invalid = QStringLiteral("The <BODY> tag you supplied was not valid\n"
                                           "or did not contain any colour attributes.\n"
                                           "No values have been imported.");
    // A single colour for the a element stands for all three kinds of link, hence #88CCFF three
    // times.
    const QList<COLORREF> sheet {rgb(0x22, 0x22, 0x22), rgb(0xEE, 0xEE, 0xEE),
        rgb(0x88, 0xCC, 0xFF), rgb(0x88, 0xCC, 0xFF), rgb(0x88, 0xCC, 0xFF)};
    QTest::newRow("CSS text") << "body { background: #222; color: #eee } a { color: #8cf }" << sheet
                              << imported;
    QTest::newRow("a page's source")
        << "<!DOCTYPE html>\n<html><head><style>\nbody { background: #222; color: #eee }\n"
           "a { color: #8cf }\n</style></head><body><p>Hello</p></body></html>"
        << sheet << imported;
    // The page sets a background and nothing else, so the other four are the browser's defaults.
    // The black background in the dark block must not win although it comes later in the text.
    QTest::newRow("a page with a dark scheme")
        << "<!DOCTYPE html><style>body { background: #fff } @media (prefers-color-scheme: dark) "
           "{ body { background: #000 } }</style>"
        << QList<COLORREF> {rgb(0xFF, 0xFF, 0xFF), rgb(0, 0, 0), rgb(0, 0, 0xEE),
               rgb(0x55, 0x1A, 0x8B), rgb(0xFF, 0, 0)}
        << imported + QStringLiteral("\n\n") + dark;
    // The red belongs to a class and not to the body or a link, so it doesn't count as one of the
    // five.
    QTest::newRow("CSS that sets none of the five")
        << "p { margin: 0 } .x { color: red }" << QList<COLORREF>() << invalid;
}

void TestPickerColours::pastedPageOrSheetImports()
{
    QFETCH(QString, text);
    QFETCH(QList<COLORREF>, colours);
    QFETCH(QString, message);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    const BodyColours before = f.dialog().state().colours();
    QGuiApplication::clipboard()->setText(text);

    pressIn(QApplication::focusWidget(), Qt::Key_V);

    QCOMPARE(m_ui->beeps, 0);
    // One message in either case. Text recognised as CSS gets an explanation when it sets nothing,
    // unlike plain words, which only get a beep.
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.at(0).text, message);
    if (colours.isEmpty()) {
        QVERIFY(f.dialog().state().colours() == before);
        // The caption and the colours checked below belong to a successful import.
        return;
    }
    QCOMPARE(m_ui->messages.at(0).caption, QStringLiteral("Colours imported"));
    for (int e = 0; e < kColourElementCount; ++e)
        QCOMPARE(f.dialog().state().colours().values[std::size_t(e)], colours.at(e));
}

void TestPickerColours::pastedTagNoLongerThanTheImportDialogTakes_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("imported");
    // The limit itself is still accepted. The rows at the limit and one above it pin down which
    // side the comparison falls on.
    const auto most = qsizetype(kMaxBodyTagLength);
    QTest::newRow("as long as a tag can be") << most << true;
    QTest::newRow("one character more") << most + 1 << false;
    QTest::newRow("2 MiB") << qsizetype(2) * 1024 * 1024 << false;
}

// Ctrl+V takes a tag up to the length the import dialog takes; a longer text
// is refused as the dialog refuses it, with the beep and the dialog's balloon,
// and nothing is asked or changed.
void TestPickerColours::pastedTagNoLongerThanTheImportDialogTakes()
{
    QFETCH(qsizetype, length);
    QFETCH(bool, imported);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    const BodyColours before = f.dialog().state().colours();
    QString text = QStringLiteral("<body bgcolor=\"#123456\">");
    // The tag has 24 characters, so length minus 24 blanks bring the text to exactly the wanted
    // length. Blanks after a tag don't make it invalid, so length alone decides.
    text.append(QString(length - text.size(), QLatin1Char(' ')));
    QGuiApplication::clipboard()->setText(text);
    text = QString();

    QWidget *focus = QApplication::focusWidget();
    pressIn(focus, Qt::Key_V);
    // The text can be 2 MiB long and is no longer needed once the key press has been handled.
    QGuiApplication::clipboard()->clear();

    if (imported) {
        QCOMPARE(m_ui->beeps, 0);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.at(0).caption, QStringLiteral("Tag imported"));
        QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x12, 0x34, 0x56));
        return;
    }
    QCOMPARE(m_ui->beeps, 1);
    QVERIFY(m_ui->messages.isEmpty());
    QVERIFY(f.dialog().state().colours() == before);
    QVERIFY(!f.dialog().undoStack() || f.dialog().undoStack()->count() == 0);
    QVERIFY(QToolTip::isVisible());
    // Both numbers are formatted by the locale, with its digit grouping, so the expected text has
    // to build them the same way instead of spelling them out.
    QCOMPARE(QToolTip::text(),
        QStringLiteral("Not pasted: the text has %1 characters, and a tag can have at most %2.")
            .arg(QLocale().toString(qlonglong(length)),
                QLocale().toString(qulonglong(kMaxBodyTagLength))));
    // A balloon left open is a top-level widget and would keep cleanup() waiting.
    QToolTip::hideText();
}

void TestPickerColours::valueMenuEntries_data()
{
    QTest::addColumn<bool>("clipboardText");
    QTest::newRow("text on the clipboard") << true;
    QTest::newRow("nothing on the clipboard") << false;
}

void TestPickerColours::valueMenuEntries()
{
    QFETCH(bool, clipboardText);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // The text is no colour on purpose: the entry is enabled by the presence of text, and whether
    // it can be used is decided on pasting.
    if (clipboardText)
        QGuiApplication::clipboard()->setText(QStringLiteral("anything"));

    openValueMenu(f);
    QMenu *menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(entries(menu),
        QStringList({"Undo", "Redo", "-", "Copy", "-", "Select All", "-", "Copy as #RRGGBB",
            "Copy as rgb()", "Copy as hsl()", "-", "Paste a colour", "Pick from the screen", "-",
            "Raise contrast to 4.5:1 (AA)", "Raise contrast to 7:1 (AAA)"}));
    QCOMPARE(findAction(menu, QStringLiteral("Paste a colour"))->isEnabled(), clipboardText);
    // Enabled even here, where picking can't work. noWayToPick() checks the message that choosing
    // it brings.
    QVERIFY(findAction(menu, QStringLiteral("Pick from the screen"))->isEnabled());

    // Text arriving while the menu is open enables the entry.
    QGuiApplication::clipboard()->setText(QStringLiteral("later"));
    QVERIFY(findAction(menu, QStringLiteral("Paste a colour"))->isEnabled());
    menu->close();
}

void TestPickerColours::valueMenuCopies_data()
{
    QTest::addColumn<int>("lowercase");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("copied");
    QTest::newRow("#RRGGBB") << 0 << "Copy as #RRGGBB"
                             << "#ABCDEF";
    QTest::newRow("#rrggbb, Lowercase Tags") << 1 << "Copy as #RRGGBB"
                                             << "#abcdef";
    QTest::newRow("rgb()") << 0 << "Copy as rgb()"
                           << "rgb(171, 205, 239)";
    QTest::newRow("rgb(), Lowercase Tags") << 1 << "Copy as rgb()"
                                           << "rgb(171, 205, 239)";
    // For 171, 205, 239 the largest and smallest channels sum to 410, so the lightness is 410/510,
    // about 80%. Their difference of 68 over 510 - 410 gives 68% saturation. Blue is largest, so
    // the hue is 60 * (4 + (171 - 205) / 68) = 210.
    QTest::newRow("hsl()") << 0 << "Copy as hsl()"
                           << "hsl(210, 68%, 80%)";
    QTest::newRow("hsl(), Lowercase Tags") << 1 << "Copy as hsl()"
                                           << "hsl(210, 68%, 80%)";
}

void TestPickerColours::valueMenuCopies()
{
    QFETCH(int, lowercase);
    QFETCH(QString, entry);
    QFETCH(QString, copied);
    PickerFixture f;
    storeDefaults(f);
    f.setColour(ColourElement::TEXT, rgb(0xAB, 0xCD, 0xEF));
    // Comes after storeDefaults(), which switches the setting off. It changes the case of the
    // hexadecimal form only; the rgb() and hsl() rows expect the same text either way.
    f.setSetting(kLowercaseTags, lowercase);
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);

    openValueMenu(f);
    QMenu *menu = openMenu();
    QVERIFY(menu);
    choose(menu, entry);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // Copying must not alter the colour, for instance by taking back a rounded hsl() value.
    QVERIFY(f.dialog().state().colours()[ColourElement::TEXT] == rgb(0xAB, 0xCD, 0xEF));
}

void TestPickerColours::valueMenuPastes()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    QGuiApplication::clipboard()->setText(QStringLiteral("hsl(240 100% 50%)"));
    openValueMenu(f);
    QMenu *menu = openMenu();
    QVERIFY(menu);
    choose(menu, QStringLiteral("Paste a colour"));
    // Hue 240 at full saturation and half lightness is pure blue.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0, 0, 255));
}

// The menu's raise entry changes the current colour in one undo step.
void TestPickerColours::valueMenuRaisesContrast()
{
    PickerFixture f;
    storeDefaults(f);
    f.setColour(ColourElement::BGCOLOR, rgb(0xFF, 0xFF, 0xFF));
    f.setColour(ColourElement::TEXT, rgb(0x77, 0x77, 0x77));
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);

    openValueMenu(f);
    QMenu *menu = openMenu();
    QVERIFY(menu);
    QVERIFY(findAction(menu, QStringLiteral("Raise contrast to 4.5:1 (AA)"))->isEnabled());
    choose(menu, QStringLiteral("Raise contrast to 4.5:1 (AA)"));
    // Grey 77 on white has a contrast of about 4.48, just short of 4.5, and grey 76 has about
    // 4.54. The raise therefore stops at the first grey that passes, one step darker.
    QCOMPARE(f.dialog().state().colours()[ColourElement::TEXT], rgb(0x76, 0x76, 0x76));

    // A single undo brings back the old colour. It is called on the state directly, as the keys
    // are covered by other tests.
    f.dialog().state().undo();
    QCOMPARE(f.dialog().state().colours()[ColourElement::TEXT], rgb(0x77, 0x77, 0x77));
}

void TestPickerColours::keyboardOpensTheValueMenu_data()
{
    QTest::addColumn<bool>("shiftF10"); // else the Menu key
    QTest::newRow("Shift+F10") << true;
    QTest::newRow("Menu key") << false;
}

void TestPickerColours::keyboardOpensTheValueMenu()
{
    QFETCH(bool, shiftF10);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    auto *box = f.item<QLineEdit>(IDC_COLOUR_VALUE);
    box->setFocus(Qt::TabFocusReason);
    if (shiftF10) {
        QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // Sent to the window and not to the box: for the keyboard reason Qt passes the event on to
        // the widget with the focus, as it does for a real Menu key.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(f.dialog().windowHandle(), &event);
    }
    QMenu *menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(entries(menu).constLast(), QStringLiteral("Raise contrast to 7:1 (AAA)"));
    // The event carries no useful point, so the menu has to place itself at the box. Its position
    // is in screen coordinates and is mapped back for the check.
    QVERIFY(box->rect().contains(box->mapFromGlobal(menu->pos())));
    menu->close();
}

void TestPickerColours::noWayToPick_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Ctrl+Shift+P") << false;
    QTest::newRow("the menu entry") << true;
}

// Offscreen stands for a desktop that is not X11, and no portal answers.
void TestPickerColours::noWayToPick()
{
    QFETCH(bool, fromMenu);
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    if (fromMenu) {
        openValueMenu(f);
        QMenu *menu = openMenu();
        QVERIFY(menu);
        choose(menu, QStringLiteral("Pick from the screen"));
    } else {
        pressIn(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The message may come after the key press or click has returned, so the count is retried.
    QTRY_COMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text,
        QStringLiteral("This desktop offers no way to pick colours from the screen."));
    QCOMPARE(m_ui->messages[0].caption, QStringLiteral("Pick from the screen"));
    QCOMPARE(m_ui->messages[0].icon, QMessageBox::Information);
    QVERIFY(f.dialog().state().colours() == BodyColours {});
    // The picker object has to go away after the failure too, which may take another turn of the
    // event loop.
    QTRY_VERIFY(!f.dialog().screenPicker());
}

// One row per kind of change: each is one step, undone and redone by the
// keys wherever the focus is.
void TestPickerColours::undoAndRedoEveryKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("redoKey"); // Qt::Key_Z with Shift, or Qt::Key_Y
    // Nine kinds with two redo keys each make 18 rows. The key is part of the row's name, so a
    // failure shows which of the two is at fault.
    for (const char *kind : {"hex edit", "bar steps", "thumb drag", "chooser", "paste",
             "pasted tag", "import dialog path", "dropped file", "web-safe"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Shift+Z").arg(kind)))
            << QString::fromLatin1(kind) << int(Qt::Key_Z);
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Y").arg(kind)))
            << QString::fromLatin1(kind) << int(Qt::Key_Y);
    }
}

void TestPickerColours::undoAndRedoEveryKind()
{
    QFETCH(QString, kind);
    QFETCH(int, redoKey);
    PickerFixture f;
    storeDefaults(f);
    // A colour that is not web-safe, so that switching the mode on really changes it. Its three
    // channels differ, which lets the checks on the green controls notice a mix-up.
    f.setColour(ColourElement::TEXT, rgb(0x12, 0x34, 0x56));
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    const BodyColours before = f.dialog().state().colours();
    const QString tagFile = QFileInfo(f.temp().path()).dir().filePath(QStringLiteral("page.html"));

    if (kind == "hex edit") {
        auto *box = f.item<QLineEdit>(IDC_GREEN_HEX);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        // Two keystrokes, and the colour already changes after the first. They must still end up
        // as one step.
        QTest::keyClicks(box, QStringLiteral("AB"));
    } else if (kind == "bar steps") {
        auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
        bar->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(bar, Qt::Key_Up);
        // Three single steps and a page step on the same bar join into one undo step.
        QTest::keyClick(bar, Qt::Key_PageUp);
    } else if (kind == "thumb drag") {
        auto *bar = f.item<QScrollBar>(IDC_BLUE_BAR);
        bar->setFocus(Qt::MouseFocusReason);
        // Marks the thumb as held, so that the three positions up to the release count as one drag
        // and not as three changes.
        bar->setSliderDown(true);
        for (int p : {150, 120, 90})
            bar->setSliderPosition(p);
        bar->setSliderDown(false);
    } else if (kind == "chooser") {
        // The answer has to be in place before the click, because the chooser runs while the click
        // is being handled.
        m_ui->colourAnswers = {QColor(0x20, 0x40, 0x60)};
        QTest::mouseClick(f.item<QPushButton>(IDC_CHOOSE_COLOUR), Qt::LeftButton);
    } else if (kind == "paste") {
        QGuiApplication::clipboard()->setText(QStringLiteral("tomato"));
        pressIn(QApplication::focusWidget(), Qt::Key_V);
    } else if (kind == "pasted tag") {
        QGuiApplication::clipboard()->setText(
            QStringLiteral("<BODY BGCOLOR=\"#010203\" TEXT=\"#040506\" LINK=\"#070809\">"));
        pressIn(QApplication::focusWidget(), Qt::Key_V);
    } else if (kind == "import dialog path") {
        // Calls the import that a tag from the dialog ends up in, without opening that dialog.
        f.dialog().ImportTag(QStringLiteral("<BODY VLINK=\"#ABCDEF\">"), false, true, true);
    } else if (kind == "dropped file") {
        QFile file(tagFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>\n<body bgcolor=\"#fedcba\" alink=\"#00ff00\">\n</html>\n");
        file.close();
        // Hands over the URL directly, since a real drag between programs can't be made here. The
        // tag has to be found inside the page's other markup.
        f.dialog().OnDropFiles({QUrl::fromLocalFile(tagFile)});
    } else if (kind == "web-safe") {
        QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
        QVERIFY(f.dialog().state().isWebSafe());
    }
    const BodyColours after = f.dialog().state().colours();
    const bool webSafeAfter = f.dialog().state().isWebSafe();
    // Guards the rest of the test: if the change had done nothing, undo and redo would appear to
    // work.
    QVERIFY(!(after == before));
    QVERIFY(f.dialog().undoStack());
    QCOMPARE(f.dialog().undoStack()->count(), 1);

    // The keys go to the focused control, whichever it is.
    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    QVERIFY(f.dialog().state().colours() == before);
    QCOMPARE(f.dialog().state().isWebSafe(), false);
    QCOMPARE(f.dialog().bodyTag(), QString::fromStdString(FormatBodyTag(before)));
    // The text element is selected again after the undo, and the boxes and bars show its old
    // value, not just the state behind them.
    QCOMPARE(valueBox(f), QStringLiteral("123456"));
    QCOMPARE(f.item<QLineEdit>(IDC_GREEN_HEX)->text(), QStringLiteral("34"));
    QCOMPARE(f.item<QScrollBar>(IDC_GREEN_BAR)->value(), 255 - 0x34);
    QCOMPARE(f.item<QLineEdit>(IDC_GREEN_HEX)->isReadOnly(), false);

    pressIn(QApplication::focusWidget(), Qt::Key(redoKey),
        redoKey == Qt::Key_Z ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QVERIFY(f.dialog().state().colours() == after);
    QCOMPARE(f.dialog().state().isWebSafe(), webSafeAfter);
    // The check box has to follow a redone mode change, although nobody clicked it.
    QCOMPARE(f.item<QCheckBox>(IDC_WEBSAFE)->isChecked(), webSafeAfter);
    QCOMPARE(f.dialog().bodyTag(), QString::fromStdString(FormatBodyTag(after)));
    // Read through the current element, because which one is selected after the redo is left to
    // the dialog.
    QCOMPARE(valueBox(f),
        QString::fromStdString(FormatColourValue(after[f.dialog().state().currentElement()])));

    // Nothing more to undo than the one step.
    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    // The first Ctrl+Z takes back the redone step. This one finds nothing left and must neither
    // fail nor change a colour.
    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    QVERIFY(f.dialog().state().colours() == before);
}

void TestPickerColours::barRunEndsWithAnotherControl()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    auto *red = f.item<QScrollBar>(IDC_RED_BAR);
    auto *green = f.item<QScrollBar>(IDC_GREEN_BAR);
    red->setFocus(Qt::TabFocusReason);
    // Down lowers the channel: two presses take red from CC to CA and form the first step.
    QTest::keyClick(red, Qt::Key_Down);
    QTest::keyClick(red, Qt::Key_Down);
    // Three pixels above the lower edge lies the bar's arrow button, so the click is a single step
    // down. With the key press after it green goes from CC to CA, and mouse and key join into one
    // step.
    QTest::mouseClick(green, Qt::LeftButton, {}, QPoint(green->width() / 2, green->height() - 3));
    QTest::keyClick(green, Qt::Key_Down);
    QTest::keyClick(red, Qt::Key_Down); // back on red: a new run
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xC9, 0xCA, 0xCC));
    // Red, green, red again: six moves, or five presses and a click less one, would be more steps
    // than wanted; the run ends whenever another bar is used, which makes three.
    QCOMPARE(f.dialog().undoStack()->count(), 3);

    // The steps come back in reverse: red from C9 to CA, then green from CA to CC, then red from
    // CA to CC. The keys go to the red bar even when green is the one undone.
    pressIn(red, Qt::Key_Z);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xCA, 0xCA, 0xCC));
    pressIn(red, Qt::Key_Z);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xCA, 0xCC, 0xCC));
    pressIn(red, Qt::Key_Z);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xCC, 0xCC, 0xCC));
}

void TestPickerColours::undoSelectsTheElement()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_ALINK), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QStringLiteral("#00ff00"));
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    // Moves the selection away from the element that was changed, so that the undo has to bring it
    // back.
    QTest::mouseClick(f.item<QRadioButton>(IDC_LINK), Qt::LeftButton);
    // Recording starts after the setup, so that only painting caused by the undo is counted.
    f.startRecording();

    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    QCOMPARE(f.dialog().state().currentElement(), ColourElement::ALINK);
    QVERIFY(f.item<QRadioButton>(IDC_ALINK)->isChecked());
    QVERIFY(!f.item<QRadioButton>(IDC_LINK)->isChecked());
    QCOMPARE(valueBox(f), QStringLiteral("FF0000"));
    QVERIFY(f.paintedSinceStart().contains(PreviewPanel::lineRect(ColourElement::ALINK)));

    // Exactly one of the five may be checked. Setting a button by program could otherwise leave
    // two of them on.
    for (int id : kElementButtons)
        QCOMPARE(f.item<QRadioButton>(id)->isChecked(), id == IDC_ALINK);
}

// Ctrl+Z in a hex box is the window's undo, not the box's own.
void TestPickerColours::hexBoxUndoIsTheWindows()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    QGuiApplication::clipboard()->setText(QStringLiteral("#102030"));
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    auto *box = f.item<QLineEdit>(IDC_BLUE_HEX);
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    // A single digit is read as the low one, so "9" means 09 and not 90.
    QTest::keyClicks(box, QStringLiteral("9"));
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x10, 0x20, 0x09));

    pressIn(box, Qt::Key_Z);
    // The undo puts back 30, the value before the typing, and rewrites the box with it. The box's
    // own undo would not know about the pasted colour that the second Ctrl+Z takes back.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0x10, 0x20, 0x30));
    QCOMPARE(box->text(), QStringLiteral("30"));
    pressIn(box, Qt::Key_Z);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], rgb(0xCC, 0xCC, 0xCC));
    QCOMPARE(box->text(), QStringLiteral("CC"));
    QCOMPARE(m_ui->beeps, 0);
}

// Switching web-safe mode off changes no colour, and undo switches it on
// again over the same colours.
void TestPickerColours::webSafeOffIsAStep()
{
    PickerFixture f;
    storeDefaults(f);
    f.setSetting(kNetscapePalette, 1);
    QVERIFY(f.open());
    const BodyColours before = f.dialog().state().colours();
    QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
    QVERIFY(!f.dialog().state().isWebSafe());
    // Colours stay as they are when the restriction is lifted; the step on the stack records a
    // change of mode alone.
    QVERIFY(f.dialog().state().colours() == before);
    QCOMPARE(f.dialog().undoStack()->count(), 1);

    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    QVERIFY(f.dialog().state().isWebSafe());
    QVERIFY(f.item<QCheckBox>(IDC_WEBSAFE)->isChecked());
    // Free typing is not allowed in web-safe mode, so the undo has to lock the hex boxes again as
    // well as check the box.
    QVERIFY(f.item<QLineEdit>(IDC_RED_HEX)->isReadOnly());
    QVERIFY(f.dialog().state().colours() == before);
}

void TestPickerColours::redoKeepsTheModeOfEachStep_data()
{
    // Each script starts on a background of #123456 with web-safe mode off
    // and "Save Colours" on; a step is one of: "safe" (the check box, answered
    // Yes when asked), "paste TEXT" (Ctrl+V, the web-safe question answered
    // No), "undo", "redo".
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<COLORREF>("background");
    QTest::addColumn<COLORREF>("text");
    QTest::addColumn<bool>("webSafe");
    // The first step snaps the background to 003366, the second lifts the mode and the paste
    // brings back 123456. Two undos return to 003366 with the mode on, and two redos lead forward
    // again to 123456 with it off.
    QTest::newRow("mode on, off, a paste; undone twice and redone twice")
        << QStringList {"safe", "safe", "paste #123456", "undo", "undo", "redo", "redo"}
        << rgb(0x12, 0x34, 0x56) << BodyColours::kDefaults[1] << false;
    // Answering No makes the paste change colours and mode in one step. Two undos lead back to the
    // start, and the second redo has to switch the mode off again along with setting FE0080.
    QTest::newRow("mode on, a tag pasted unconverted; undone twice and redone twice")
        << QStringList {"safe", "paste <body bgcolor=\"#fe0080\" text=\"#010203\">", "undo", "undo",
               "redo", "redo"}
        << rgb(0xFE, 0x00, 0x80) << rgb(0x01, 0x02, 0x03) << false;
    QTest::newRow("mode on, a tag pasted unconverted; undone twice")
        << QStringList {"safe", "paste <body bgcolor=\"#fe0080\" text=\"#010203\">", "undo", "undo"}
        << rgb(0x12, 0x34, 0x56) << BodyColours::kDefaults[1] << false;
    // The single undo takes back the paste alone, so the snapped colours and web-safe mode return
    // together. The colours of one moment with the mode of another would be wrong.
    QTest::newRow("mode on, a tag pasted unconverted; undone once")
        << QStringList {"safe", "paste <body bgcolor=\"#fe0080\" text=\"#010203\">", "undo"}
        << rgb(0x00, 0x33, 0x66) << webSafe(BodyColours::kDefaults[1]) << true;
}

// After any run of undo and redo the mode and the colours are those of one
// moment of the session, and Exit stores that moment.
void TestPickerColours::redoKeepsTheModeOfEachStep()
{
    QFETCH(QStringList, script);
    QFETCH(COLORREF, background);
    QFETCH(COLORREF, text);
    QFETCH(bool, webSafe);
    PickerFixture f;
    storeDefaults(f);
    f.setColour(ColourElement::BGCOLOR, rgb(0x12, 0x34, 0x56));
    f.setSetting(kSaveColours, 1);
    QVERIFY(f.open());
    for (const QString &step : script) {
        if (step == QLatin1String("safe")) {
            QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("paste "))) {
            // Set anew for each paste, but used only when web-safe mode is on and the text is a
            // tag; in the first script the paste brings no question.
            m_ui->messageAnswers = {QMessageBox::No};
            // The step's text starts after the six characters of "paste ", blank included.
            QGuiApplication::clipboard()->setText(step.mid(6));
            pressIn(QApplication::focusWidget(), Qt::Key_V);
        } else if (step == QLatin1String("undo")) {
            pressIn(QApplication::focusWidget(), Qt::Key_Z);
        } else {
            pressIn(
                QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
    }

    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], background);
    QCOMPARE(f.dialog().state().colours()[ColourElement::TEXT], text);
    QCOMPARE(f.dialog().state().isWebSafe(), webSafe);
    QCOMPARE(f.item<QCheckBox>(IDC_WEBSAFE)->isChecked(), webSafe);
    // The mode shows in several controls, and undo and redo must bring all of them along, not just
    // the check box.
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->isReadOnly(), webSafe);
    QTest::mouseMove(&f.dialog(), QPoint(5, 5));
    QCOMPARE(f.item<QPushButton>(IDC_CHOOSE_COLOUR)->isEnabled(), !webSafe);

    QTest::mouseClick(f.item<QPushButton>(IDOK), Qt::LeftButton);
    // Read from the stored settings after Exit, not from the dialog, so this covers what the next
    // start would find.
    QCOMPARE(f.rawSetting(kNetscapePalette).toInt(), webSafe ? 1 : 0);
    QCOMPARE(f.rawColour(ColourElement::BGCOLOR).toInt(), int(background));
}

// An undo that selects another element takes the focus there from the
// element button that had it, so that the arrow keys go on from the element
// shown.
void TestPickerColours::undoMovesTheFocusToTheElement()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QStringLiteral("#112233"));
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    QTest::mouseClick(f.item<QRadioButton>(IDC_LINK), Qt::LeftButton);
    // Confirms the starting point: the focus is on the link button, away from the element that the
    // undo will select.
    QCOMPARE(QApplication::focusWidget(), f.item<QWidget>(IDC_LINK));

    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    QVERIFY(f.item<QRadioButton>(IDC_TEXT)->isChecked());
    QCOMPARE(QApplication::focusWidget(), f.item<QWidget>(IDC_TEXT));
    // From the text button, Down leads to link. Had the focus stayed on the link button, the same
    // key would have led to the visited link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(f.dialog().state().currentElement(), ColourElement::LINK);
    QVERIFY(f.item<QRadioButton>(IDC_LINK)->isChecked());
}

// An import that changes nothing leaves nothing to undo, from every way in.
void TestPickerColours::importOfTheShownTagIsNoStep()
{
    PickerFixture f;
    storeDefaults(f);
    QVERIFY(f.open());
    // The dialog's own tag holds the colours already shown, so importing it gives a result equal
    // to the present one. The direct call and the paste are checked one after the other on the
    // same dialog.
    f.dialog().ImportTag(f.dialog().bodyTag(), false, true, true);
    QGuiApplication::clipboard()->setText(f.dialog().bodyTag());
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    QVERIFY(f.dialog().state().colours() == BodyColours {});
    QVERIFY(!f.dialog().undoStack() || f.dialog().undoStack()->count() == 0);
}

void TestPickerColours::exitSavesWhatIsCurrent()
{
    PickerFixture f;
    storeDefaults(f);
    // Needed for Exit to write the colours; without it the stored background would say nothing
    // about the undo.
    f.setSetting(kSaveColours, 1);
    QVERIFY(f.open());
    QGuiApplication::clipboard()->setText(QStringLiteral("#111111"));
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    QGuiApplication::clipboard()->setText(QStringLiteral("#222222"));
    pressIn(QApplication::focusWidget(), Qt::Key_V);
    // Takes back the second paste only. Exit must store 111111, the colour now shown, and not
    // 222222, the last one pasted.
    pressIn(QApplication::focusWidget(), Qt::Key_Z);
    QTest::mouseClick(f.item<QPushButton>(IDOK), Qt::LeftButton);
    QCOMPARE(f.rawColour(ColourElement::BGCOLOR).toInt(), int(rgb(0x11, 0x11, 0x11)));
}

// Supplies main() with a QApplication, which the clipboard and the widgets need before any test
// runs.
QTEST_MAIN(TestPickerColours)
#include "tst_picker_colours.moc"
