// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog on its own: the seven values in and out, the font
// buttons, the vision list, the tooltips.
#include "res/resource.h"
#include "ui/dialogs/options_dlg.h"

#include "tests/support/window_geometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Drives COptionsDlg with no main window and no settings store behind it. A value test sets the
// dialog's public members, calls show(), checks the controls by resource ID, clicks some of them,
// and ends with a click on OK or Cancel. After OK the same members hold the answer; after Cancel
// they must be as they were set. The dialog is shown without exec(), so no nested event loop runs
// and the result can be compared on the next line. The later tests check layout, tab order,
// tooltips and text widths.
class TestOptionsDlg : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fontButtonFollowsTheValue_data();
    void fontButtonFollowsTheValue();
    void fontButtonChosenIsReturned_data();
    void fontButtonChosenIsReturned();
    void checkBoxesShowAndReturnTheValues();
    void cancelReturnsNothing();
    void visionListFollowsTheValue_data();
    void visionListFollowsTheValue();
    void visionChosenIsReturned();
    void visionComesAfterTheTemplatesControls();
    void toolTipsComeFromTheStringTable();
    void textsAreNotCut();

private:
    // QAbstractButton is the common base of check boxes, radio buttons and push buttons, so one
    // helper reads them all.
    static bool checked(COptionsDlg &d, int id)
    {
        return d.dlgItem<QAbstractButton>(id)->isChecked();
    }
    // click() acts at once: it toggles a check box, selects a radio button and presses OK or
    // Cancel, so a test may compare right after it.
    static void click(COptionsDlg &d, int id) { d.dlgItem<QAbstractButton>(id)->click(); }
};

void TestOptionsDlg::cleanup()
{
    // QtTest calls this after each test function and after each data row. The dialogs are locals
    // of the tests, so a top-level widget still alive here was left behind by the row just run.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestOptionsDlg::fontButtonFollowsTheValue_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("radio");
    // The value m_nFont must hold after OK; it differs from "font" only where the input lies
    // outside 0 to 2.
    QTest::addColumn<int>("written");
    QTest::newRow("0 is Arial") << 0 << IDC_FONT_ARIAL << 0;
    QTest::newRow("1 is Times New Roman") << 1 << IDC_FONT_TIMES << 1;
    QTest::newRow("2 is Courier New") << 2 << IDC_FONT_COURIER << 2;
    // Both sides of the range are tried, since a test of one bound alone would let the other
    // through.
    QTest::newRow("3 shows Arial and gives 0") << 3 << IDC_FONT_ARIAL << 0;
    QTest::newRow("-1 shows Arial and gives 0") << -1 << IDC_FONT_ARIAL << 0;
}

void TestOptionsDlg::fontButtonFollowsTheValue()
{
    QFETCH(int, font);
    QFETCH(int, radio);
    QFETCH(int, written);

    COptionsDlg dlg;
    dlg.m_nFont = font;
    dlg.show();
    // All three buttons are compared, so a second checked button fails as surely as a missing one.
    // For font 2 the expected states are false, false, true.
    for (int id : {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER})
        QCOMPARE(checked(dlg, id), id == radio);
    // Nothing was clicked before OK, so the result is what the dialog makes of its input: 3 goes
    // in, Arial is checked, 0 comes out.
    click(dlg, IDOK);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_nFont, written);
}

void TestOptionsDlg::fontButtonChosenIsReturned_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("font");
    QTest::newRow("Arial") << IDC_FONT_ARIAL << 0;
    QTest::newRow("Times New Roman") << IDC_FONT_TIMES << 1;
    QTest::newRow("Courier New") << IDC_FONT_COURIER << 2;
}

void TestOptionsDlg::fontButtonChosenIsReturned()
{
    QFETCH(int, radio);
    QFETCH(int, font);

    COptionsDlg dlg;
    // Starting on Times makes the Arial and Courier rows move the selection. The Times row clicks
    // the button already checked, which stays checked and must still give 1.
    dlg.m_nFont = 1;
    dlg.show();
    click(dlg, radio);
    for (int id : {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER})
        QCOMPARE(checked(dlg, id), id == radio);
    click(dlg, IDOK);
    QCOMPARE(dlg.m_nFont, font);
}

void TestOptionsDlg::checkBoxesShowAndReturnTheValues()
{
    COptionsDlg dlg;
    // On and off are mixed, so that boxes tied to each other's members, such as bold and italic,
    // would show up.
    dlg.m_bBold = 1;
    dlg.m_bItalic = 0;
    dlg.m_bUnderline = 1;
    dlg.m_bSaveColours = 0;
    dlg.m_bLowercaseTags = 7; // any value but 0 shows a tick
    dlg.m_bShowContrast = 1;
    dlg.show();
    QVERIFY(checked(dlg, IDC_BOLD));
    QVERIFY(!checked(dlg, IDC_ITALIC));
    QVERIFY(checked(dlg, IDC_UNDERLINE));
    QVERIFY(!checked(dlg, IDC_SAVE_COLOURS));
    QVERIFY(checked(dlg, IDC_LOWERCASE_TAGS));
    QVERIFY(checked(dlg, IDC_SHOW_CONTRAST));

    // Underline and lower case tags are left alone, to cover boxes that are returned without a
    // click.
    click(dlg, IDC_BOLD);
    click(dlg, IDC_ITALIC);
    click(dlg, IDC_SAVE_COLOURS);
    click(dlg, IDC_SHOW_CONTRAST);
    click(dlg, IDOK);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_bBold, 0);
    QCOMPARE(dlg.m_bItalic, 1);
    QCOMPARE(dlg.m_bUnderline, 1);
    QCOMPARE(dlg.m_bSaveColours, 1);
    // The 7 comes back as 1 although its box was not touched: OK returns the state of the tick,
    // not the number loaded.
    QCOMPARE(dlg.m_bLowercaseTags, 1);
    QCOMPARE(dlg.m_bShowContrast, 0);
}

void TestOptionsDlg::cancelReturnsNothing()
{
    COptionsDlg dlg;
    dlg.m_nFont = 2;
    dlg.show();
    click(dlg, IDC_BOLD);
    click(dlg, IDC_FONT_TIMES);
    click(dlg, IDCANCEL);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // This test does not set m_bBold, so the check counts on a new dialog starting with 0. The
    // click ticked the box, and a Cancel that copied the controls back would give 1.
    QCOMPARE(dlg.m_bBold, 0);
    QCOMPARE(dlg.m_nFont, 2);
}

void TestOptionsDlg::visionListFollowsTheValue_data()
{
    QTest::addColumn<int>("vision");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("written");
    QTest::newRow("0") << 0 << QStringLiteral("Normal colour vision") << 0;
    QTest::newRow("1") << 1 << QStringLiteral("Protanopia (no red cones)") << 1;
    QTest::newRow("2") << 2 << QStringLiteral("Deuteranopia (no green cones)") << 2;
    QTest::newRow("3") << 3 << QStringLiteral("Tritanopia (no blue cones)") << 3;
    QTest::newRow("4") << 4 << QStringLiteral("Achromatopsia (no colour)") << 4;
    // 5 is the first value past the list and -1 the last before it; both fall back to entry 0.
    QTest::newRow("5 shows normal vision and gives 0")
        << 5 << QStringLiteral("Normal colour vision") << 0;
    QTest::newRow("-1 shows normal vision and gives 0")
        << -1 << QStringLiteral("Normal colour vision") << 0;
}

void TestOptionsDlg::visionListFollowsTheValue()
{
    QFETCH(int, vision);
    QFETCH(QString, shown);
    QFETCH(int, written);

    COptionsDlg dlg;
    dlg.m_nVision = vision;
    dlg.show();
    auto *list = dlg.dlgItem<QComboBox>(IDC_VISION);
    QVERIFY(list);
    // One entry for each value from 0 to 4. A sixth would make 5 a valid value and the fallback
    // row above wrong.
    QCOMPARE(list->count(), 5);
    QVERIFY(!list->isEditable());
    QCOMPARE(list->currentText(), shown);
    click(dlg, IDOK);
    QCOMPARE(dlg.m_nVision, written);
}

void TestOptionsDlg::visionChosenIsReturned()
{
    // Each pass has its own dialog, so the choice made before OK cannot reach the Cancel pass.
    for (const bool ok : {true, false}) {
        COptionsDlg dlg;
        dlg.m_nVision = 1;
        dlg.show();
        auto *list = dlg.dlgItem<QComboBox>(IDC_VISION);
        list->setFocus();
        // Down on a focused, closed combo box selects the next entry: from 1 to 2, then to 3,
        // which is Tritanopia.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), QStringLiteral("Tritanopia (no blue cones)"));
        click(dlg, ok ? IDOK : IDCANCEL);
        QCOMPARE(dlg.m_nVision, ok ? 3 : 1);
    }
}

// The list and its label sit in a group "Preview" below the other groups and
// above OK and Cancel, which have moved down with the dialog; the tab order
// is the template's, the list after the last check box.
void TestOptionsDlg::visionComesAfterTheTemplatesControls()
{
    COptionsDlg dlg;
    dlg.show();
    // Places in dialog units, turned into pixels by mapDialogRect(). Only the top left corners are
    // compared, so the widths and heights in this table have no effect.
    const std::pair<int, QRect> places[] = {
        {IDOK, {70, 202, 50, 14}},
        {IDCANCEL, {125, 202, 50, 14}},
        {IDC_FONT_ARIAL, {15, 20, 29, 10}},
        {IDC_LOWERCASE_TAGS, {15, 98, 126, 10}},
        {IDC_PAGE_FORMAT, {15, 122, 152, 14}},
    };
    for (const auto &[id, units] : places)
        QCOMPARE(windowGeometry(*dlg.GetDlgItem(id)).topLeft(),
            TemplateDialog::mapDialogRect(units).topLeft());

    // The format of new pages, in the general group, comes between.
    QWidget *list = dlg.GetDlgItem(IDC_VISION);
    // The focus chain also holds widgets that Tab passes over, such as labels. The loop skips
    // those whose policy lacks the Qt::TabFocus bit.
    QWidget *next = dlg.GetDlgItem(IDC_LOWERCASE_TAGS)->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, dlg.GetDlgItem(IDC_PAGE_FORMAT));
    // One step before the loop is needed: the widget just checked takes Tab itself, so the loop
    // would stop on it at once.
    next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, list);
    // "Show contrast in the preview" below the list, in the same group.
    next = list->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, dlg.GetDlgItem(IDC_SHOW_CONTRAST));
    next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, dlg.GetDlgItem(IDOK));

    QGroupBox *group = nullptr;
    for (QGroupBox *g : dlg.findChildren<QGroupBox *>()) {
        if (g->title() == QStringLiteral("Preview"))
            group = g;
    }
    // The group and the label are found by their text, so a changed text leaves a null pointer;
    // the test must stop here before using it.
    QVERIFY(group);
    QLabel *label = nullptr;
    for (QLabel *l : dlg.findChildren<QLabel *>()) {
        if (l->text() == QStringLiteral("Preview as seen with:"))
            label = l;
    }
    QVERIFY(label);
    // geometry() is relative to the parent widget, so these comparisons hold only while the group,
    // the label and the list share one parent.
    const QRect inside = group->geometry();
    QVERIFY(inside.contains(label->geometry()));
    QVERIFY(inside.contains(list->geometry()));
    QVERIFY(inside.contains(windowGeometry(*dlg.GetDlgItem(IDC_SHOW_CONTRAST))));
    QVERIFY(inside.top() > windowGeometry(*dlg.GetDlgItem(IDC_LOWERCASE_TAGS)).bottom());
    QVERIFY(inside.bottom() < windowGeometry(*dlg.GetDlgItem(IDOK)).y());
    QVERIFY(dlg.rect().contains(windowGeometry(*dlg.GetDlgItem(IDOK))));
    QVERIFY(label->geometry().bottom() < list->y());
    QCOMPARE(label->x(), list->x());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
}

void TestOptionsDlg::toolTipsComeFromTheStringTable()
{
    COptionsDlg dlg;
    dlg.show();
    const QString font = QStringLiteral("Choose a font for use in the preview panel");
    const QString style = QStringLiteral("Choose the font style used for previewing links");
    for (int id : {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER})
        QCOMPARE(dlg.GetDlgItem(id)->toolTip(), font);
    for (int id : {IDC_UNDERLINE, IDC_BOLD, IDC_ITALIC})
        QCOMPARE(dlg.GetDlgItem(id)->toolTip(), style);
    QCOMPARE(dlg.GetDlgItem(IDC_SAVE_COLOURS)->toolTip(),
        QStringLiteral("Keep your colour values between sessions"));
    // The escape keeps the comparison independent of the encoding in which the compiler reads this
    // source.
    QCOMPARE(dlg.GetDlgItem(IDC_LOWERCASE_TAGS)->toolTip(),
        QStringLiteral("Speaks for itself, this one. :\u00AC)"));
    QVERIFY(dlg.GetDlgItem(IDOK)->toolTip().isEmpty());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Swatchling Options"));
}

void TestOptionsDlg::textsAreNotCut()
{
    COptionsDlg dlg;
    dlg.show();
    for (int id : {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER, IDC_UNDERLINE, IDC_BOLD,
             IDC_ITALIC, IDC_SAVE_COLOURS, IDC_LOWERCASE_TAGS, IDC_VISION}) {
        QWidget *w = dlg.GetDlgItem(id);
        // sizeHint() is the room the widget asks for in the current font and style, including its
        // tick box or arrow. The object name in the message tells which of the controls is too
        // narrow.
        QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        QVERIFY(dlg.rect().contains(windowGeometry(*w)));
    }
}

// QTEST_MAIN sets up the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestOptionsDlg)
#include "tst_options_dlg.moc"
