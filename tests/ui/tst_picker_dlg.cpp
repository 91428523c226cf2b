// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start, element selection, refresh, Copy buttons and the
// ways of leaving it.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "res/string_table.h"
#include "tests/support/scripted_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using namespace SettingsNames;

namespace {

// Counts how often a file is replaced by a new one renamed over it, from the
// moment the counter is made: each is one rewrite of the store. The renames
// are counted by the temporary names they move away from, each one of its
// own, since the kernel merges repeated events of the one target name.
class RewriteCounter
{
public:
    // The watch is set on the directory, not on the file: a file replaced by a rename is a new
    // inode, and a watch on the old one would miss the next replacement. Renames made before this
    // point are not seen, so make the counter right before the action to be measured.
    explicit RewriteCounter(const QString &path)
        : m_name(QFileInfo(path).fileName().toLocal8Bit())
    {
#ifdef Q_OS_LINUX
        // Non-blocking, so that count() gets an error from read() once the queue is empty instead
        // of waiting for the next event.
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            ::inotify_add_watch(
                m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_MOVED_FROM);
#endif
    }
    // Closing the descriptor also drops its watch.
    ~RewriteCounter()
    {
#ifdef Q_OS_LINUX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    // False off Linux and when inotify could not be started, since m_fd then keeps its -1. Ask
    // this before comparing count(), which stays at 0 in that case.
    bool works() const
    {
        return m_fd >= 0;
    }
    // Drains the events queued since the last call and adds them to m_count, so the result is the
    // total since construction and a second call does not count a rename twice.
    int count()
    {
#ifdef Q_OS_LINUX
        // The buffer is read as inotify_event records, so it needs their alignment.
        alignas(inotify_event) char buffer[4096];
        // One read() can deliver several whole events. The outer loop goes on until the queue is
        // empty and read() returns -1.
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // The dot keeps the target name itself out: for a store "a.ini", a rename away
                // from "a.ini.Xy" counts, one away from "a.ini" or "b.ini.Xy" does not. An event
                // with len 0 carries no name at all.
                if (event->len > 0 && QByteArray(event->name).startsWith(m_name + '.'))
                    ++m_count;
                // Records vary in length: len covers the name with its padding, so stepping by the
                // struct size alone would land inside the name.
                at += sizeof(inotify_event) + event->len;
            }
        }
#endif
        return m_count;
    }

private:
    // The file name without its directory, in the form in which inotify reports names.
    QByteArray m_name;
    int m_fd = -1;
    int m_count = 0;
};

// Three different channels, 18, 52 and 86, so that swapped channels show up. None is a multiple of
// 51, so an unwanted web-safe rounding shows up too.
constexpr COLORREF kSample = makeColour(0x12, 0x34, 0x56);
// The tag made from BodyColours::kDefaults, in upper case. Tests for the lower-case setting derive
// their expected text from it with toLower().
const QString kDefaultTag = QStringLiteral(
    R"(<BODY BGCOLOR="#CCCCCC" TEXT="#000000" LINK="#0000FF" VLINK="#990099" ALINK="#FF0000">)");

} // namespace

// Each test opens a window on a store of its own and drives it with simulated input. It then
// compares the controls, the window's state and the raw store. A function ending in _data supplies
// the rows for the test of the same name, and init() and cleanup() run around each row.
class TestPickerDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheStoredBackground();
    void startWithNothingStoredShowsBlack();
    void startWithACommandLineFileImportsItOutOfWebSafeMode();
    void windowIsAFixedMinimisableWindow();
    void tooltipsComeFromTheStringTable();

    void selectingAnElementShowsItsChannels_data();
    void selectingAnElementShowsItsChannels();
    void selectingAnElementRepaintsSwatchAndItsLine_data();
    void selectingAnElementRepaintsSwatchAndItsLine();
    void selectingAnElementReplacesPartialHexInput();
    void refreshWritesOnlyWhatItsFlagsAsk();
    void wholePreviewRefreshRepaintsThePanel();

    void copyPutsTheBoxTextOnTheClipboard_data();
    void copyPutsTheBoxTextOnTheClipboard();

    void exitWritesWebSafeAndMaybeColours_data();
    void exitWritesWebSafeAndMaybeColours();
    void escapeAndCloseWriteNothing_data();
    void escapeAndCloseWriteNothing();
    void enterActivatesExitFromAnyButAPushButton_data();
    void enterActivatesExitFromAnyButAPushButton();
    void enterOnAnotherPushButtonPressesThatButton();

private:
    // Records the messages a window shows and supplies the answers. It is made anew for each test,
    // so nothing queued or recorded in one test reaches the next.
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestPickerDlg::init()
{
    m_ui = std::make_unique<ScriptedUi>();
}

// By now the test function has returned and its local fixture, with its window, has been
// destroyed.
void TestPickerDlg::cleanup()
{
    m_ui.reset();
    // QTRY_VERIFY runs the event loop while it waits, which gives widgets due for deferred
    // deletion time to go. A window left open fails here instead of taking the focus in a later
    // test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerDlg::startShowsTheStoredBackground()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, kSample);
    // Starts at 1 because element 0 is the background, which has just been given the sample
    // colour.
    for (int i = 1; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), BodyColours::kDefaults[i]);
    // Needed for the upper-case tag expected below, since a missing setting reads as on.
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());

    QVERIFY(f.item<QRadioButton>(IDC_BACKGROUND)->isChecked());
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("18"));
    QCOMPARE(f.item<QLabel>(IDC_GREEN_VALUE)->text(), QStringLiteral("52"));
    QCOMPARE(f.item<QLabel>(IDC_BLUE_VALUE)->text(), QStringLiteral("86"));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(), QStringLiteral("12"));
    QCOMPARE(f.item<QLineEdit>(IDC_GREEN_HEX)->text(), QStringLiteral("34"));
    QCOMPARE(f.item<QLineEdit>(IDC_BLUE_HEX)->text(), QStringLiteral("56"));
    // The bars run upside down: position 0 at the top is channel 255, so the position is 255 minus
    // the channel. Red 0x12 is 18 and stands at 237.
    QCOMPARE(f.item<QScrollBar>(IDC_RED_BAR)->value(), 255 - 0x12);
    QCOMPARE(f.item<QScrollBar>(IDC_GREEN_BAR)->value(), 255 - 0x34);
    QCOMPARE(f.item<QScrollBar>(IDC_BLUE_BAR)->value(), 255 - 0x56);
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("123456"));
    QCOMPARE(f.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(),
        QStringLiteral(
            R"(<BODY BGCOLOR="#123456" TEXT="#000000" LINK="#0000FF" VLINK="#990099" ALINK="#FF0000">)"));
    // Exit has the focus at the start, so none of the bars or hex boxes has it until a test clicks
    // or focuses one.
    QCOMPARE(QApplication::focusWidget(), f.dialog().GetDlgItem(IDOK));
    QVERIFY(!f.item<QCheckBox>(IDC_WEBSAFE)->isChecked());
    QVERIFY(!f.item<QLineEdit>(IDC_RED_HEX)->isReadOnly());
}

// A colour missing from the store reads as 0, not as its entry in BodyColours::kDefaults, so all
// five attributes come out black.
void TestPickerDlg::startWithNothingStoredShowsBlack()
{
    PickerFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("000000"));
    // A missing "Lowercase Tags" reads as on.
    QCOMPARE(f.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(),
        QStringLiteral(
            R"(<body bgcolor="#000000" text="#000000" link="#000000" vlink="#000000" alink="#000000">)"));
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("0"));
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(), QStringLiteral("00"));
    // Channel 0 is the bottom end of the upside-down bar.
    QCOMPARE(f.item<QScrollBar>(IDC_RED_BAR)->value(), 255);
}

// Builds the window without the fixture, because the import file has to be set between
// construction and show().
void TestPickerDlg::startWithACommandLineFileImportsItOutOfWebSafeMode()
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The page names two of the five colours, in lower case. The other three must come from the
    // defaults, not from the store, which has no colours and would give black.
    page.write("<html>\n<body bgcolor=\"#123456\" link=\"#abcdef\">\n</html>\n");
    // Closing flushes the text to disk before the window reads the file.
    page.close();

    TempStore temp;
    // Stored as on, so that the import has something to switch off. If the mode stayed on and
    // rounded, 123456 would come out as 003366.
    temp.store().WriteProfileInt(kSettings, kNetscapePalette, 1);
    temp.store().WriteProfileInt(kSettings, kLowercaseTags, 0);
    CPickerDlg dlg(temp.store());
    // The import belongs to the window's start, so the name must be in place before show().
    dlg.m_strImportFile = page.fileName();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));

    // The import asks no question and reports no error.
    QVERIFY(m_ui->messages.isEmpty());
    QVERIFY(!dlg.state().isWebSafe());
    QVERIFY(!dlg.dlgItem<QCheckBox>(IDC_WEBSAFE)->isChecked());
    QVERIFY(!dlg.dlgItem<QLineEdit>(IDC_RED_HEX)->isReadOnly());
    QVERIFY(dlg.GetDlgItem(IDC_CHOOSE_COLOUR)->isEnabled());
    // taken as they are, not made web-safe
    QCOMPARE(dlg.dlgItem<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("123456"));
    QCOMPARE(dlg.dlgItem<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(),
        QStringLiteral(
            R"(<BODY BGCOLOR="#123456" TEXT="#000000" LINK="#ABCDEF" VLINK="#990099" ALINK="#FF0000">)"));

    // Leaving by Exit stores the mode as it now stands, so the 1 written above turns into 0.
    QTest::mouseClick(dlg.dlgItem<QPushButton>(IDOK), Qt::LeftButton);
    QCOMPARE(temp.raw(kSettings, kNetscapePalette).toInt(), 0);
}

void TestPickerDlg::windowIsAFixedMinimisableWindow()
{
    PickerFixture f;
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Swatchling"));
    QCOMPARE(dlg.size(), QSize(360, 466));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QCOMPARE(dlg.windowType(), Qt::Window); // a window of its own in the task bar
    QVERIFY(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dlg.windowIcon().isNull());
    QVERIFY(dlg.acceptDrops());
}

void TestPickerDlg::tooltipsComeFromTheStringTable()
{
    PickerFixture f;
    QVERIFY(f.open());
    // Pairs of control and string-table number. The numbers have gaps, so they cannot be derived
    // from the order of the controls.
    const std::pair<int, int> tips[] = {{IDC_BACKGROUND, 1}, {IDC_TEXT, 2}, {IDC_LINK, 3},
        {IDC_VLINK, 4}, {IDC_ALINK, 5}, {IDC_COPY_VALUE, 6}, {IDC_COPY_TAG, 7},
        {IDC_CREATE_PAGE, 8}, {IDC_CHOOSE_COLOUR, 10}, {IDC_IMPORT, 13}, {IDC_WEBSAFE, 14}};
    for (const auto &[id, string] : tips) {
        // Without this check an empty string would match a control that has no tip, and the
        // comparison below would pass for nothing.
        QVERIFY(!loadString(string).isEmpty());
        QCOMPARE(f.dialog().GetDlgItem(id)->toolTip(), loadString(string));
    }
    // The value box's tip is its menu's (tst_menu_keys_and_balloons).
    for (int id : {IDOK, IDC_OPTIONS, IDC_RED_BAR, IDC_RED_HEX, IDC_BODY_TAG})
        QVERIFY(f.dialog().GetDlgItem(id)->toolTip().isEmpty());
}

// Background has no row: it is selected from the start, so clicking it would prove nothing.
void TestPickerDlg::selectingAnElementShowsItsChannels_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("element");
    QTest::newRow("Text") << IDC_TEXT << int(ColourElement::TEXT);
    QTest::newRow("Unvisited Link") << IDC_LINK << int(ColourElement::LINK);
    QTest::newRow("Visited Link") << IDC_VLINK << int(ColourElement::VLINK);
    QTest::newRow("Active Link") << IDC_ALINK << int(ColourElement::ALINK);
}

void TestPickerDlg::selectingAnElementShowsItsChannels()
{
    QFETCH(int, button);
    QFETCH(int, element);
    PickerFixture f;
    // Each element and channel gets a value of its own: element 1 has 11, 12 and 13, element 2 has
    // 21, 22 and 23. A control showing the wrong element or channel therefore fails.
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), makeColour(10 * i + 1, 10 * i + 2, 10 * i + 3));
    QVERIFY(f.open());

    QTest::mouseClick(f.item<QRadioButton>(button), Qt::LeftButton);
    QVERIFY(f.item<QRadioButton>(button)->isChecked());
    QVERIFY(!f.item<QRadioButton>(IDC_BACKGROUND)->isChecked());
    QCOMPARE(int(f.dialog().state().currentElement()), element);
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QString::number(10 * element + 1));
    QCOMPARE(f.item<QLabel>(IDC_BLUE_VALUE)->text(), QString::number(10 * element + 3));
    // Two digits, padded and in upper case: for element 1 green is 12, which must show as "0C".
    QCOMPARE(f.item<QLineEdit>(IDC_GREEN_HEX)->text(),
        QStringLiteral("%1").arg(10 * element + 2, 2, 16, QLatin1Char('0')).toUpper());
    QCOMPARE(f.item<QScrollBar>(IDC_GREEN_BAR)->value(), 255 - (10 * element + 2));
}

void TestPickerDlg::selectingAnElementRepaintsSwatchAndItsLine_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("from"); // the element selected before
    QTest::addColumn<QRect>("line");
    // The rectangles are the window's own; a throwaway window lends them.
    TempStore temp;
    CPickerDlg dlg(temp.store());
    // The background lies behind every line, so selecting it must repaint the whole frame. This
    // row starts from Text, because clicking a radio button that is already checked selects
    // nothing new.
    QTest::newRow("Background: the whole preview")
        << IDC_BACKGROUND << IDC_TEXT << PreviewPanel::kFrame;
    QTest::newRow("Text: the plain-text line")
        << IDC_TEXT << IDC_BACKGROUND << PreviewPanel::lineRect(ColourElement::TEXT);
    QTest::newRow("Unvisited Link: its line")
        << IDC_LINK << IDC_BACKGROUND << PreviewPanel::lineRect(ColourElement::LINK);
    QTest::newRow("Visited Link: its line")
        << IDC_VLINK << IDC_BACKGROUND << PreviewPanel::lineRect(ColourElement::VLINK);
    QTest::newRow("Active Link: its line")
        << IDC_ALINK << IDC_BACKGROUND << PreviewPanel::lineRect(ColourElement::ALINK);
}

void TestPickerDlg::selectingAnElementRepaintsSwatchAndItsLine()
{
    QFETCH(int, button);
    QFETCH(int, from);
    QFETCH(QRect, line);
    PickerFixture f;
    QVERIFY(f.open());
    // Done before the recording starts, so that the painting caused by this first selection is not
    // counted.
    QTest::mouseClick(f.item<QRadioButton>(from), Qt::LeftButton);

    f.startRecording();
    QTest::mouseClick(f.item<QRadioButton>(button), Qt::LeftButton);
    const QRegion painted = f.paintedSinceStart();

    const CPickerDlg &dlg = f.dialog();
    // The swatch must be covered completely; painting beyond it is allowed here.
    QVERIFY(QRegion(dlg.m_rcSwatchFrame).subtracted(painted).isEmpty());
    // Within the preview the match is exact: too little painted fails, and so does any other line
    // painted needlessly.
    QCOMPARE(painted.intersected(PreviewPanel::kFrame), QRegion(line));
}

void TestPickerDlg::selectingAnElementReplacesPartialHexInput()
{
    PickerFixture f;
    f.setColour(ColourElement::TEXT, kSample);
    QVERIFY(f.open());
    auto *red = f.item<QLineEdit>(IDC_RED_HEX);
    red->setFocus();
    red->selectAll();
    // Typed over the selection, this leaves a single digit in the box. It stays "7" and is not
    // padded to "07" while the user may still be typing.
    QTest::keyClicks(red, QStringLiteral("7"));
    QCOMPARE(red->text(), QStringLiteral("7"));

    // Selecting another element must rewrite the box with that element's red, 0x12, even though it
    // holds an unfinished entry.
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    QCOMPARE(red->text(), QStringLiteral("12"));
}

// A bar moved while it has no focus changes the channel but refreshes
// nothing; the refresh that follows writes what its flags ask for.
void TestPickerDlg::refreshWritesOnlyWhatItsFlagsAsk()
{
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, kSample);
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
    auto *hex = f.item<QLineEdit>(IDC_RED_HEX);
    auto *tag = f.item<QPlainTextEdit>(IDC_BODY_TAG);
    const QString tagBefore = tag->toPlainText();
    // The test depends on this: a bar with the focus would refresh the views itself, and there
    // would be nothing left for the calls below to show.
    QVERIFY(QApplication::focusWidget() != bar);

    // A step towards the top lowers the position from 237 to 236 and so raises red from 0x12 to
    // 0x13.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR], makeColour(0x13, 0x34, 0x56));
    // The state has moved on to 19, but the label still shows the old 18.
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("18"));

    // With every flag off the channel label and the value box are still written. The hex boxes and
    // the tag keep their old text.
    f.dialog().RefreshDisplay(false, false, false);
    QCOMPARE(f.item<QLabel>(IDC_RED_VALUE)->text(), QStringLiteral("19"));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("133456"));
    QCOMPARE(hex->text(), QStringLiteral("12"));
    QCOMPARE(tag->toPlainText(), tagBefore);

    // The second flag is the one for the hex boxes.
    f.dialog().RefreshDisplay(false, true, false);
    QCOMPARE(hex->text(), QStringLiteral("13"));
    QCOMPARE(tag->toPlainText(), tagBefore);

    // The first flag is the one for the tag.
    f.dialog().RefreshDisplay(true, false, false);
    QVERIFY(tag->toPlainText().startsWith(QStringLiteral(R"(<BODY BGCOLOR="#133456")")));
    // These two agree because lower-case tags are off here; with the setting on, the box differs
    // from what the window keeps.
    QCOMPARE(f.dialog().bodyTag(), tag->toPlainText());
}

void TestPickerDlg::wholePreviewRefreshRepaintsThePanel()
{
    PickerFixture f;
    QVERIFY(f.open());
    // Selects an element other than the background, so that the narrow refresh at the end has a
    // single line to repaint.
    QTest::mouseClick(f.item<QRadioButton>(IDC_VLINK), Qt::LeftButton);

    f.startRecording();
    // The third flag asks for the whole preview, whichever element is selected.
    f.dialog().RefreshDisplay(true, true, true);
    const QRegion painted = f.paintedSinceStart();
    QCOMPARE(painted.intersected(PreviewPanel::kFrame), QRegion(PreviewPanel::kFrame));
    QVERIFY(QRegion(f.dialog().m_rcSwatchFrame).subtracted(painted).isEmpty());

    // Starts a fresh recording, so the full repaint above does not hide what the narrow one
    // covers.
    f.startRecording();
    // Without the third flag the preview repaints just the line of the selected element.
    f.dialog().RefreshDisplay(false, false, false);
    QCOMPARE(f.paintedSinceStart().intersected(PreviewPanel::kFrame),
        QRegion(PreviewPanel::lineRect(ColourElement::VLINK)));
}

void TestPickerDlg::copyPutsTheBoxTextOnTheClipboard_data()
{
    QTest::addColumn<int>("lowercase"); // "Lowercase Tags"
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected");
    const QString value = QStringLiteral("CCCCCC");
    QTest::newRow("tag, upper case") << 0 << IDC_COPY_TAG << kDefaultTag;
    QTest::newRow("tag, lower case") << 1 << IDC_COPY_TAG << kDefaultTag.toLower();
    QTest::newRow("value, upper case") << 0 << IDC_COPY_VALUE << value;
    QTest::newRow("value, lower case") << 1 << IDC_COPY_VALUE << value.toLower();
    // The setting is tested for zero or non-zero, not for 1, unlike web-safe mode and Save
    // Colours, where 1 alone means on.
    QTest::newRow("value, any non-zero case flag is lower")
        << 7 << IDC_COPY_VALUE << value.toLower();
}

void TestPickerDlg::copyPutsTheBoxTextOnTheClipboard()
{
    QFETCH(int, lowercase);
    QFETCH(int, button);
    QFETCH(QString, expected);
    PickerFixture f;
    // The defaults have to be stored explicitly, since an empty store opens in black and would not
    // match kDefaultTag.
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), BodyColours::kDefaults[i]);
    f.setSetting(kLowercaseTags, lowercase);
    QVERIFY(f.open());
    // Other text goes in first, so that a button that copies nothing cannot pass on an old
    // clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));

    QTest::mouseClick(f.item<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // What the window keeps stays upper case, and so do the hex boxes.
    QCOMPARE(f.dialog().bodyTag(), kDefaultTag);
    QCOMPARE(f.item<QLineEdit>(IDC_RED_HEX)->text(), QStringLiteral("CC"));
    // The button also leaves the text of its box selected, as visible feedback, in the same case
    // as the copied text.
    if (button == IDC_COPY_VALUE)
        QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->selectedText(), expected);
    else
        QCOMPARE(f.item<QPlainTextEdit>(IDC_BODY_TAG)->textCursor().selectedText(), expected);
}

void TestPickerDlg::exitWritesWebSafeAndMaybeColours_data()
{
    // A QVariant rather than an int, so that a row can tell "not stored" from a stored 0.
    QTest::addColumn<QVariant>("saveColours"); // invalid: not stored
    QTest::addColumn<bool>("coloursWritten");
    QTest::newRow("Save Colours 1 writes the colours") << QVariant(1) << true;
    // Save Colours counts as on for the value 1 alone, so 2 behaves like 0.
    QTest::newRow("Save Colours 2 writes only web-safe mode") << QVariant(2) << false;
    QTest::newRow("Save Colours 0 writes only web-safe mode") << QVariant(0) << false;
    QTest::newRow("Save Colours missing writes only web-safe mode") << QVariant() << false;
}

void TestPickerDlg::exitWritesWebSafeAndMaybeColours()
{
    QFETCH(QVariant, saveColours);
    QFETCH(bool, coloursWritten);
    PickerFixture f;
    // The odd value also shows that Exit really writes the mode: 7 must have become 0 afterwards.
    f.setSetting(kNetscapePalette, 7); // anything but 1 is off
    if (saveColours.isValid())
        f.setSetting(kSaveColours, saveColours.toInt());
    QVERIFY(f.open());
    QVERIFY(!f.dialog().state().isWebSafe());
    // Edits an element other than the background, to show that the colour is stored under the
    // element it belongs to.
    QTest::mouseClick(f.item<QRadioButton>(IDC_VLINK), Qt::LeftButton);
    auto *red = f.item<QLineEdit>(IDC_RED_HEX);
    red->setFocus();
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("ab"));

    // Made after the fixture's own writes and right before the click, so that only the rewrites
    // done by Exit are counted.
    RewriteCounter rewrites(f.temp().path());
    QTest::mouseClick(f.item<QPushButton>(IDOK), Qt::LeftButton);
    QVERIFY(!f.dialog().isVisible());
    QCOMPARE(f.dialog().result(), int(QDialog::Accepted));
    // Everything in one locked write, so no other copy's colours come between.
    if (rewrites.works())
        QCOMPARE(rewrites.count(), 1);
    QCOMPARE(f.rawSetting(kNetscapePalette).toInt(), 0);
    if (coloursWritten) {
        QCOMPARE(f.rawColour(ColourElement::VLINK).toInt(), int(makeColour(0xAB, 0, 0)));
        for (ColourElement e : {ColourElement::BGCOLOR, ColourElement::TEXT, ColourElement::LINK,
                 ColourElement::ALINK})
            QCOMPARE(f.rawColour(e).toInt(), 0);
    } else {
        // With saving off the colours must be absent, not stored as black, so validity is checked
        // rather than the value.
        for (int i = 0; i < kColourElementCount; ++i)
            QVERIFY(!f.rawColour(ColourElement(i)).isValid());
    }
}

void TestPickerDlg::escapeAndCloseWriteNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

void TestPickerDlg::escapeAndCloseWriteNothing()
{
    QFETCH(bool, escape);
    PickerFixture f;
    // With saving on, Exit would store the edited colour. That makes the unchanged store below the
    // result of the way the window was left.
    f.setSetting(kSaveColours, 1);
    f.setColour(ColourElement::BGCOLOR, kSample);
    QVERIFY(f.open());
    auto *red = f.item<QLineEdit>(IDC_RED_HEX);
    red->setFocus();
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("FF"));
    // Switching web-safe mode on asks for confirmation, so the answer must be queued before the
    // click.
    m_ui->messageAnswers = {QMessageBox::Yes};
    QTest::mouseClick(f.item<QCheckBox>(IDC_WEBSAFE), Qt::LeftButton);
    QVERIFY(f.dialog().state().isWebSafe());

    if (escape)
        QTest::keyClick(red, Qt::Key_Escape);
    else
        QVERIFY(f.dialog().close());
    QVERIFY(!f.dialog().isVisible());
    QCOMPARE(f.dialog().result(), int(QDialog::Rejected));
    // Both the typed FF and the rounding to web-safe values changed the background in the window,
    // yet the store still holds the sample.
    QCOMPARE(f.rawColour(ColourElement::BGCOLOR).toInt(), int(kSample));
    // The mode was on when the window closed, but the setting was not even created.
    QVERIFY(!f.rawSetting(kNetscapePalette).isValid());
}

void TestPickerDlg::enterActivatesExitFromAnyButAPushButton_data()
{
    QTest::addColumn<int>("control");
    QTest::newRow("red hex box") << IDC_RED_HEX;
    QTest::newRow("colour value box") << IDC_COLOUR_VALUE;
    QTest::newRow("read-only tag box") << IDC_BODY_TAG;
    QTest::newRow("scroll bar") << IDC_GREEN_BAR;
    QTest::newRow("radio button") << IDC_LINK;
    QTest::newRow("check box") << IDC_WEBSAFE;
}

void TestPickerDlg::enterActivatesExitFromAnyButAPushButton()
{
    QFETCH(int, control);
    PickerFixture f;
    // Lets Exit store the colours as well, so that Enter is seen to do all that a click on Exit
    // does.
    f.setSetting(kSaveColours, 1);
    QVERIFY(f.open());
    // A push button that had the focus before gives "Exit" its place back.
    QTest::mouseClick(f.item<QPushButton>(IDC_COPY_TAG), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.dialog().GetDlgItem(IDC_COPY_TAG));
    QWidget *w = f.dialog().GetDlgItem(control);
    w->setFocus();
    // Makes sure the control took the focus. If it had not, the push button clicked before could
    // still be the one Enter activates.
    QCOMPARE(QApplication::focusWidget(), w);

    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(!f.dialog().isVisible());
    QCOMPARE(f.dialog().result(), int(QDialog::Accepted));
    QCOMPARE(f.rawSetting(kNetscapePalette).toInt(), 0);
    QCOMPARE(f.rawColour(ColourElement::BGCOLOR).toInt(), 0);
}

void TestPickerDlg::enterOnAnotherPushButtonPressesThatButton()
{
    PickerFixture f;
    QVERIFY(f.open());
    auto *copy = f.item<QPushButton>(IDC_COPY_VALUE);
    copy->setFocus();
    // Cleared so that the value found below can come from this key press alone.
    QGuiApplication::clipboard()->clear();

    QTest::keyClick(copy, Qt::Key_Return);
    QVERIFY(f.dialog().isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("000000"));
    // Nothing stored: Enter pressed the focused button and did not reach Exit as well.
    QVERIFY(!f.rawSetting(kNetscapePalette).isValid());
    // Closes the window by the way that stores nothing.
    f.dialog().reject();
}

// The class is defined in a source file, so the code that moc generates for it has to be included
// here, after the class.
QTEST_MAIN(TestPickerDlg)
#include "tst_picker_dlg.moc"
