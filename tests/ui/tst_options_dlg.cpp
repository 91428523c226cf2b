// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog on its own: the six values in and out, the font
// buttons, the tooltips.
#include "res/resource.h"
#include "ui/dialogs/options_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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
    void toolTipsComeFromTheStringTable();
    void textsAreNotCut();

private:
    static bool checked(COptionsDlg &d, int id)
    {
        return d.dlgItem<QAbstractButton>(id)->isChecked();
    }
    static void click(COptionsDlg &d, int id) { d.dlgItem<QAbstractButton>(id)->click(); }
};

void TestOptionsDlg::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestOptionsDlg::fontButtonFollowsTheValue_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("written");
    QTest::newRow("0 is Arial") << 0 << IDC_FONT_ARIAL << 0;
    QTest::newRow("1 is Times New Roman") << 1 << IDC_FONT_TIMES << 1;
    QTest::newRow("2 is Courier New") << 2 << IDC_FONT_COURIER << 2;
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
    for (int id : {IDC_FONT_ARIAL, IDC_FONT_TIMES, IDC_FONT_COURIER})
        QCOMPARE(checked(dlg, id), id == radio);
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
    dlg.m_bBold = 1;
    dlg.m_bItalic = 0;
    dlg.m_bUnderline = 1;
    dlg.m_bSaveColours = 0;
    dlg.m_bLowercaseTags = 7; // any value but 0 shows a tick
    dlg.show();
    QVERIFY(checked(dlg, IDC_BOLD));
    QVERIFY(!checked(dlg, IDC_ITALIC));
    QVERIFY(checked(dlg, IDC_UNDERLINE));
    QVERIFY(!checked(dlg, IDC_SAVE_COLOURS));
    QVERIFY(checked(dlg, IDC_LOWERCASE_TAGS));

    click(dlg, IDC_BOLD);
    click(dlg, IDC_ITALIC);
    click(dlg, IDC_SAVE_COLOURS);
    click(dlg, IDOK);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_bBold, 0);
    QCOMPARE(dlg.m_bItalic, 1);
    QCOMPARE(dlg.m_bUnderline, 1);
    QCOMPARE(dlg.m_bSaveColours, 1);
    QCOMPARE(dlg.m_bLowercaseTags, 1);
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
    QCOMPARE(dlg.m_bBold, 0);
    QCOMPARE(dlg.m_nFont, 2);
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
             IDC_ITALIC, IDC_SAVE_COLOURS, IDC_LOWERCASE_TAGS}) {
        QWidget *w = dlg.GetDlgItem(id);
        QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        QVERIFY(dlg.rect().contains(w->geometry()));
    }
}

QTEST_MAIN(TestOptionsDlg)
#include "tst_options_dlg.moc"
