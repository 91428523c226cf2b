// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at the scales of today's desktops: the swatch's and the
// preview's outlines stay whole around their fills, and no text is cut off.
//
// One process renders the window into images of several device pixel
// ratios; CTest runs the same tests again under QT_SCALE_FACTOR and
// QT_FONT_DPI (SWATCHLING_EXPECTED_RATIO says what the screen should be),
// where the window is grabbed at the screen's own ratio.
#include "tests/ui/frame_pixels.h"
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "ui/common/colour_conversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QtTest>

using namespace SettingsNames;

namespace {

constexpr COLORREF kPaper = makeColour(0xFF, 0xFF, 0xCC);
constexpr COLORREF kCurrent = makeColour(0x33, 0x66, 0x99);

} // namespace

class TestPickerScaling : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void outlinesWholeAtEveryRatio_data();
    void outlinesWholeAtEveryRatio();
    void outlinesWholeAtTheScreenScale();
    void screenHasTheScaleAskedFor();
    void noTextIsCutOff();

private:
    static bool open(PickerFixture &f);
    static void checkFrames(const CPickerDlg &dlg, const QImage &image, qreal ratio);
};

void TestPickerScaling::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The background in pale yellow, the swatch showing a blue of its own.
bool TestPickerScaling::open(PickerFixture &f)
{
    f.setColour(ColourElement::BGCOLOR, kPaper);
    f.setColour(ColourElement::TEXT, kCurrent);
    if (!f.open())
        return false;
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

void TestPickerScaling::checkFrames(const CPickerDlg &dlg, const QImage &image, qreal ratio)
{
    const QColor window = dlg.palette().color(QPalette::Window);
    QString where;
    QVERIFY2(FramePixels::framedFill(
                 image, dlg.m_rcSwatchFrame, ratio, Qt::black, toQColor(kCurrent), window, where),
        qPrintable(QStringLiteral("swatch: ") + where));
    QVERIFY2(FramePixels::framedFill(
                 image, PreviewPanel::kFrame, ratio, Qt::black, toQColor(kPaper), window, where),
        qPrintable(QStringLiteral("preview: ") + where));
}

void TestPickerScaling::outlinesWholeAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("225 %") << 2.25;
}

void TestPickerScaling::outlinesWholeAtEveryRatio()
{
    QFETCH(qreal, ratio);
    PickerFixture f;
    QVERIFY(open(f));
    CPickerDlg &dlg = f.dialog();

    QImage image((QSizeF(dlg.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    dlg.render(&image);
    checkFrames(dlg, image, ratio);
}

void TestPickerScaling::outlinesWholeAtTheScreenScale()
{
    PickerFixture f;
    QVERIFY(open(f));
    CPickerDlg &dlg = f.dialog();
    const QPixmap grabbed = dlg.grab();
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), (QSizeF(dlg.size()) * grabbed.devicePixelRatio()).toSize());
    checkFrames(dlg, image, grabbed.devicePixelRatio());
}

// Without this a run under QT_SCALE_FACTOR that Qt ignored would pass at 1.
void TestPickerScaling::screenHasTheScaleAskedFor()
{
    const QByteArray expected = qgetenv("SWATCHLING_EXPECTED_RATIO");
    if (expected.isEmpty())
        QSKIP("run without a scale of its own");
    PickerFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.dialog().devicePixelRatioF(), expected.toDouble());
    // Larger fonts come through the ratio: the layout and the fonts keep
    // their logical sizes.
    QCOMPARE(f.dialog().logicalDpiY(), 96);
}

// Every label, button and box title fits its text in the width it has, and
// the tag box shows the whole tag without scrolling.
void TestPickerScaling::noTextIsCutOff()
{
    PickerFixture f;
    QVERIFY(open(f));
    CPickerDlg &dlg = f.dialog();
    QStringList cut;
    const auto check = [&cut](const QWidget *w, const QString &text, qreal room, qreal height) {
        const QFontMetricsF metrics(w->font(), w);
        const QStringList lines = text.split(QLatin1Char('\n'));
        qreal widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest > room || lines.size() * metrics.height() > height + 0.5)
            cut << QStringLiteral("\"%1\": %2 x %3 in %4 x %5")
                       .arg(text)
                       .arg(widest)
                       .arg(lines.size() * metrics.height())
                       .arg(room)
                       .arg(height);
    };

    for (const QLabel *label : dlg.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            check(label, label->text(), label->contentsRect().width(),
                label->contentsRect().height());
    }
    for (const QAbstractButton *button : dlg.findChildren<QAbstractButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(element, &option, button);
        check(button, button->text(), room.width(), room.height());
    }
    for (const QGroupBox *box : dlg.findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        check(box, box->title(), std::min(label.right(), box->width()) - label.left(),
            label.height());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

    auto *tag = f.item<QPlainTextEdit>(IDC_BODY_TAG);
    QCOMPARE(tag->verticalScrollBar()->maximum(), 0);
    QCOMPARE(tag->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestPickerScaling)
#include "tst_picker_scaling.moc"
