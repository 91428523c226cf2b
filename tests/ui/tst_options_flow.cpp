// SPDX-License-Identifier: GPL-3.0-or-later
// "Options..." on the main window: the real options dialog loaded from the
// store, the six values written back on OK, and the preview fonts and the
// tag's letter case following at once; Cancel changes nothing.
#include "res/resource.h"
#include "services/settings_store.h"
#include "tests/support/scripted_ui.h"
#include "tests/ui/picker_fixture.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/main/picker_dlg.h"
#include "ui/main/preview_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace SettingsNames;

namespace {

// Follows the options from the main window's button through the modal dialog to the settings
// store, and back to the preview and the tag box. Each test builds a Picker, prepares the stored
// values and calls options() with a function that works the dialog and ends it with OK or Cancel.
// That function runs while the button's click is still waiting, so the checks after options() see
// the state once the dialog has closed. This array lets tests remove or look up the six values in
// a loop; vision, page format and contrast have tests of their own.
const QLatin1String kSix[] = {kBold, kItalic, kUnderline, kSaveColours, kFont, kLowercaseTags};

// The window over a store with every value at its default.
struct Picker : PickerFixture
{
    Picker()
    {
        // The defaults are written first, so that the window opens over a filled store.
        store().EnsureDefaultSettings();
        QVERIFY(open());
    }
    // Opens "Options..." and hands the dialog to work once it is up; work
    // ends it.
    void options(std::function<void(COptionsDlg *)> work)
    {
        bool seen = false;
        // The click below does not return until the modal dialog has closed, so the work is queued
        // beforehand. The timer fires in the dialog's own event loop, while the locals captured by
        // reference are still alive.
        QTimer::singleShot(0, &dialog(), [&] {
            // The cast gives null when some other modal widget is up, and the check then leaves
            // before work is called.
            auto *dlg = qobject_cast<COptionsDlg *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            seen = true;
            work(dlg);
        });
        item<QPushButton>(IDC_OPTIONS)->click();
        // If the dialog never came up, none of the checks inside work would have run, and the test
        // would pass without them.
        QVERIFY(seen);
    }
    // toInt() turns a missing value into 0. Where missing and 0 must be told apart, the tests look
    // at rawSetting() itself.
    int stored(QLatin1String name) const { return rawSetting(name).toInt(); }

    ScriptedUi ui;
};

bool checked(COptionsDlg *dlg, int id)
{
    return dlg->dlgItem<QAbstractButton>(id)->isChecked();
}

// A click on IDOK or IDCANCEL ends the dialog, so it comes last in the functions handed to
// options().
void click(COptionsDlg *dlg, int id)
{
    dlg->dlgItem<QAbstractButton>(id)->click();
}

} // namespace

class TestOptionsFlow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dialogShowsTheStoredValues();
    void missingValuesShowTheirFallbacks();
    void okWritesAllSixAndAppliesThemAtOnce();
    void okWithoutChangesWritesAllSixAgain();
    void fontOutOfRangeIsWrittenAsArial();
    void cancelWritesAndRedrawsNothing();
    void visionIsWrittenWithTheSixOnOk();
    void visionIsWrittenOnOkOnly();
    void contrastInThePreviewTurnsOffAndOn();
    void pageFormatShownAndWritten_data();
    void pageFormatShownAndWritten();
};

void TestOptionsFlow::cleanup()
{
    // The Picker is a local of each test, so its window and any dialog must be gone by now.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestOptionsFlow::dialogShowsTheStoredValues()
{
    Picker p;
    SettingsStore &s = p.store();
    // These are written after the window has opened, so the dialog has to read the store when the
    // button is clicked. Each value differs from its fallback (bold 1 against 0, underline 0
    // against 1, font 2 against 0), so one that was not read would show.
    s.WriteProfileInt(kSettings, kBold, 1);
    s.WriteProfileInt(kSettings, kItalic, 1);
    s.WriteProfileInt(kSettings, kUnderline, 0);
    s.WriteProfileInt(kSettings, kSaveColours, 0);
    s.WriteProfileInt(kSettings, kLowercaseTags, 1);
    s.WriteProfileInt(kSettings, kFont, 2);
    p.options([](COptionsDlg *dlg) {
        QVERIFY(checked(dlg, IDC_BOLD));
        QVERIFY(checked(dlg, IDC_ITALIC));
        QVERIFY(!checked(dlg, IDC_UNDERLINE));
        QVERIFY(!checked(dlg, IDC_SAVE_COLOURS));
        QVERIFY(checked(dlg, IDC_LOWERCASE_TAGS));
        QVERIFY(checked(dlg, IDC_FONT_COURIER));
        click(dlg, IDCANCEL);
    });
}

void TestOptionsFlow::missingValuesShowTheirFallbacks()
{
    Picker p;
    {
        // The keys are removed in the file itself. The block ends the life of this QSettings,
        // which writes the removal out before the dialog is opened.
        QSettings file(p.temp().path(), QSettings::IniFormat);
        for (QLatin1String name : kSix)
            file.remove(kSettings + QLatin1Char('/') + name);
    }
    p.options([](COptionsDlg *dlg) {
        // Underline and saving the colours fall back to on, the other boxes to off, and the font
        // to 0, Arial.
        QVERIFY(!checked(dlg, IDC_BOLD));
        QVERIFY(!checked(dlg, IDC_ITALIC));
        QVERIFY(checked(dlg, IDC_UNDERLINE));
        QVERIFY(checked(dlg, IDC_SAVE_COLOURS));
        QVERIFY(!checked(dlg, IDC_LOWERCASE_TAGS));
        QVERIFY(checked(dlg, IDC_FONT_ARIAL));
        click(dlg, IDCANCEL);
    });
    // A fallback is for show only: after Cancel each key must still be absent, not filled in with
    // the value shown.
    for (QLatin1String name : kSix)
        QVERIFY2(!p.rawSetting(name).isValid(), qPrintable(name));
}

void TestOptionsFlow::okWritesAllSixAndAppliesThemAtOnce()
{
    Picker p;
    const QString upperTag = p.dialog().bodyTag();
    QCOMPARE(p.dialog().textFont().faceName, QStringLiteral("Arial"));
    // Recording starts just before the dialog is opened, so the painting done when the window came
    // up is not counted.
    p.startRecording();

    // From the defaults each click flips its box: bold, italic and lower case go from 0 to 1,
    // underline and saving the colours from 1 to 0.
    p.options([](COptionsDlg *dlg) {
        click(dlg, IDC_FONT_TIMES);
        click(dlg, IDC_BOLD);
        click(dlg, IDC_ITALIC);
        click(dlg, IDC_UNDERLINE); // off
        click(dlg, IDC_SAVE_COLOURS); // off
        click(dlg, IDC_LOWERCASE_TAGS);
        click(dlg, IDOK);
    });

    QCOMPARE(p.stored(kBold), 1);
    QCOMPARE(p.stored(kItalic), 1);
    QCOMPARE(p.stored(kUnderline), 0);
    QCOMPARE(p.stored(kSaveColours), 0);
    QCOMPARE(p.stored(kFont), 1);
    QCOMPARE(p.stored(kLowercaseTags), 1);

    // With a rectangle, QRegion::contains() asks for an overlap, not for full cover, so this shows
    // that painting reached the preview.
    QVERIFY(p.paintedSinceStart().contains(PreviewPanel::kFrame));
    QCOMPARE(p.dialog().textFont().faceName, QStringLiteral("Times New Roman"));
    QCOMPARE(p.dialog().linkFont().faceName, QStringLiteral("Times New Roman"));
    // Bold arrives in the font record as weight 700, while italic and underline are flags of one
    // byte, hence the quint8 in the comparisons.
    QCOMPARE(p.dialog().linkFont().weight, 700);
    QCOMPARE(p.dialog().linkFont().italic, quint8(1));
    QCOMPARE(p.dialog().linkFont().underline, quint8(0));

    // The tag itself stays upper case; its boxes show it in lower case.
    QCOMPARE(p.dialog().bodyTag(), upperTag);
    QCOMPARE(p.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(), upperTag.toLower());
    // The colour box follows the same option; in upper case this value would read CCCCCC.
    QCOMPARE(p.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("cccccc"));
}

void TestOptionsFlow::okWithoutChangesWritesAllSixAgain()
{
    Picker p;
    {
        QSettings file(p.temp().path(), QSettings::IniFormat);
        for (QLatin1String name : kSix)
            file.remove(kSettings + QLatin1Char('/') + name);
    }
    p.options([](COptionsDlg *dlg) { click(dlg, IDOK); });
    // The keys were removed above, so the 1 found for underline and for saving the colours can
    // only have been written by OK, although nothing was changed in the dialog.
    QCOMPARE(p.stored(kBold), 0);
    QCOMPARE(p.stored(kItalic), 0);
    QCOMPARE(p.stored(kUnderline), 1);
    QCOMPARE(p.stored(kSaveColours), 1);
    QCOMPARE(p.stored(kFont), 0);
    QCOMPARE(p.stored(kLowercaseTags), 0);
    QCOMPARE(p.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(), p.dialog().bodyTag());
}

void TestOptionsFlow::fontOutOfRangeIsWrittenAsArial()
{
    Picker p;
    // Fonts run from 0 to 2, so 7 matches no button and Arial is checked instead. OK then returns
    // the checked button, which replaces the 7 with 0.
    p.store().WriteProfileInt(kSettings, kFont, 7);
    p.options([](COptionsDlg *dlg) {
        QVERIFY(checked(dlg, IDC_FONT_ARIAL));
        click(dlg, IDOK);
    });
    QCOMPARE(p.stored(kFont), 0);
    QCOMPARE(p.dialog().textFont().faceName, QStringLiteral("Arial"));
}

void TestOptionsFlow::cancelWritesAndRedrawsNothing()
{
    Picker p;
    // OK would turn this 5 into 1, the value of a ticked box, so a 5 found afterwards proves that
    // Cancel wrote nothing back.
    p.store().WriteProfileInt(kSettings, kBold, 5);
    const FontRecord text = p.dialog().textFont();
    const FontRecord link = p.dialog().linkFont();
    const QString shownTag = p.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText();
    p.startRecording();

    // Courier would change both fonts and lower case the text of the tag box, so a Cancel that
    // applied either one fails below.
    p.options([](COptionsDlg *dlg) {
        click(dlg, IDC_FONT_COURIER);
        click(dlg, IDC_LOWERCASE_TAGS);
        click(dlg, IDCANCEL);
    });
    QCOMPARE(p.stored(kBold), 5);
    QCOMPARE(p.stored(kFont), 0);
    QCOMPARE(p.stored(kLowercaseTags), 0);
    QCOMPARE(p.dialog().textFont(), text);
    QCOMPARE(p.dialog().linkFont(), link);
    QCOMPARE(p.item<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(), shownTag);
    // Only the buttons redraw as the focus comes back; preview and swatch do not.
    const QRegion painted = p.paintedSinceStart();
    // intersects() is true for any overlap at all, so not even a part of the preview may have been
    // redrawn.
    QVERIFY(!painted.intersects(PreviewPanel::kFrame));
    QVERIFY(!painted.intersects(p.dialog().m_rcSwatchFrame));
}

namespace {

QString previewTitle(CPickerDlg &dlg)
{
    // The title is matched by its start because it may go on with the vision in brackets, as in
    // "Preview (protanopia)". The options dialog has a group "Preview" too, so the tests call this
    // only while that dialog is closed. With no match the empty result equals none of the expected
    // titles.
    for (QGroupBox *box : dlg.findChildren<QGroupBox *>()) {
        if (box->title().startsWith(QStringLiteral("Preview")))
            return box->title();
    }
    return {};
}

void chooseVision(COptionsDlg *dlg, int vision)
{
    // The list index is also the stored number: 1 is protanopia, 0 normal vision.
    dlg->dlgItem<QComboBox>(IDC_VISION)->setCurrentIndex(vision);
}

} // namespace

void TestOptionsFlow::visionIsWrittenWithTheSixOnOk()
{
    Picker p;
    QCOMPARE(p.stored(kVision), 0);
    QCOMPARE(previewTitle(p.dialog()), QStringLiteral("Preview"));
    p.startRecording();

    p.options([](COptionsDlg *dlg) {
        QCOMPARE(dlg->dlgItem<QComboBox>(IDC_VISION)->currentIndex(), 0);
        chooseVision(dlg, 1);
        click(dlg, IDOK);
    });
    QCOMPARE(p.stored(kVision), 1);
    // One OK has to reach the store, the preview and the title of its group, so each is checked by
    // itself.
    QCOMPARE(p.dialog().preview()->vision(), Vision::Protanopia);
    QCOMPARE(previewTitle(p.dialog()), QStringLiteral("Preview (protanopia)"));
    QVERIFY(p.paintedSinceStart().contains(PreviewPanel::kFrame));

    // The next time the dialog shows the stored value; back to normal vision.
    p.options([](COptionsDlg *dlg) {
        QCOMPARE(dlg->dlgItem<QComboBox>(IDC_VISION)->currentIndex(), 1);
        chooseVision(dlg, 0);
        click(dlg, IDOK);
    });
    QCOMPARE(p.stored(kVision), 0);
    QCOMPARE(previewTitle(p.dialog()), QStringLiteral("Preview"));
}

void TestOptionsFlow::visionIsWrittenOnOkOnly()
{
    Picker p;
    p.store().WriteProfileInt(kSettings, kVision, 9); // shows and reads as normal vision
    p.options([](COptionsDlg *dlg) {
        QCOMPARE(dlg->dlgItem<QComboBox>(IDC_VISION)->currentIndex(), 0);
        chooseVision(dlg, 4);
        click(dlg, IDCANCEL);
    });
    // The dialog showed entry 0 and then 4, yet the 9 stays, so neither opening it nor Cancel
    // corrects the stored value.
    QCOMPARE(p.stored(kVision), 9);
    QCOMPARE(previewTitle(p.dialog()), QStringLiteral("Preview"));

    // OK without a choice writes the entry shown, so the 9 becomes 0.
    p.options([](COptionsDlg *dlg) { click(dlg, IDOK); });
    QCOMPARE(p.stored(kVision), 0);
}

void TestOptionsFlow::pageFormatShownAndWritten_data()
{
    // An empty optional means that the key is missing, which a plain int could not tell from a
    // stored 0.
    QTest::addColumn<std::optional<int>>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("missing: HTML 4") << std::optional<int>() << 0;
    QTest::newRow("0: HTML 4") << std::optional<int>(0) << 0;
    QTest::newRow("1: HTML5") << std::optional<int>(1) << 1;
    QTest::newRow("2 reads as 0") << std::optional<int>(2) << 0;
    QTest::newRow("-1 reads as 0") << std::optional<int>(-1) << 0;
}

// "New pages:" shows "Page Format" as it reads, Cancel leaves the value as it
// was, and OK writes the choice.
void TestOptionsFlow::pageFormatShownAndWritten()
{
    QFETCH(std::optional<int>, stored);
    QFETCH(int, shown);
    Picker p;
    // For an empty optional the key is removed through a temporary QSettings, which writes the
    // change to the file when it is destroyed at the end of that statement.
    if (stored)
        p.store().WriteProfileInt(kSettings, kPageFormat, *stored);
    else
        QSettings(p.temp().path(), QSettings::IniFormat)
            .remove(kSettings + QLatin1Char('/') + kPageFormat);
    // Kept as a QVariant, which is invalid for a missing key, so the comparison after Cancel also
    // notices a key that was newly created.
    const QVariant before = p.rawSetting(kPageFormat);
    p.options([&](COptionsDlg *dlg) {
        auto *list = dlg->dlgItem<QComboBox>(IDC_PAGE_FORMAT);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("HTML 4 with <BODY> attributes"));
        QCOMPARE(list->itemText(1), QStringLiteral("HTML5 with a style sheet"));
        QCOMPARE(list->currentIndex(), shown);
        // 1 - shown is the other of the two entries: 0 gives 1 and 1 gives 0. Cancel thus has a
        // real change to drop.
        list->setCurrentIndex(1 - shown);
        click(dlg, IDCANCEL);
    });
    QCOMPARE(p.rawSetting(kPageFormat), before);
    p.options([&](COptionsDlg *dlg) {
        dlg->dlgItem<QComboBox>(IDC_PAGE_FORMAT)->setCurrentIndex(1 - shown);
        click(dlg, IDOK);
    });
    // In the row with 2 stored, entry 0 is shown, entry 1 is picked, and 1 is written.
    QCOMPARE(p.stored(kPageFormat), 1 - shown);
}

// "Show contrast in the preview": on while "Show Contrast" is missing (the
// store's defaults leave it out); off, the preview is painted again without
// its verdicts, as it looked before.
void TestOptionsFlow::contrastInThePreviewTurnsOffAndOn()
{
    Picker p;
    QVERIFY(!p.rawSetting(kShowContrast).isValid());
    QVERIFY(p.dialog().preview()->showsContrast());
    p.startRecording();
    p.options([](COptionsDlg *dlg) {
        QVERIFY(checked(dlg, IDC_SHOW_CONTRAST));
        click(dlg, IDC_SHOW_CONTRAST);
        click(dlg, IDOK);
    });
    QCOMPARE(p.stored(kShowContrast), 0);
    // stored() gives 0 for a missing key as well, but a missing key leaves the contrast on, so
    // this check tells the two apart.
    QVERIFY(!p.dialog().preview()->showsContrast());
    QVERIFY(p.paintedSinceStart().contains(PreviewPanel::kFrame));

    // The second round starts from the stored 0, so the box must come up clear. Ticking it writes
    // a 1 and does not go back to a missing key.
    p.options([](COptionsDlg *dlg) {
        QVERIFY(!checked(dlg, IDC_SHOW_CONTRAST));
        click(dlg, IDC_SHOW_CONTRAST);
        click(dlg, IDOK);
    });
    QCOMPARE(p.stored(kShowContrast), 1);
    QVERIFY(p.dialog().preview()->showsContrast());
}

QTEST_MAIN(TestOptionsFlow)
#include "tst_options_flow.moc"
