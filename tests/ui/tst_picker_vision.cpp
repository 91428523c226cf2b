// SPDX-License-Identifier: GPL-3.0-or-later
// The preview as seen with a colour-vision deficiency: the pixels of its
// background and lines, the title of its group and the tooltips of its
// lines, while the swatch, the boxes and the tag keep the true colours.
#include "tests/ui/picker_fixture.h"

#include "core/contrast.h"
#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/common/colour_conversion.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>
#include <QtTest>

using namespace SettingsNames;

namespace {

// A colour as it is written, #RRGGBB, to the COLORREF that holds it.
constexpr COLORREF written(std::uint32_t rrggbb)
{
    return makeColour(static_cast<std::uint8_t>(rrggbb >> 16),
        static_cast<std::uint8_t>(rrggbb >> 8), static_cast<std::uint8_t>(rrggbb));
}

// The true colours, in ColourElement order, and as each deficiency sees them
// (worked out by tests/core/data/vision_figures.py).
constexpr std::uint32_t kTrue[] = {0xFFFF00, 0x0000FF, 0xFF0000, 0x990099, 0x2E8B57};
constexpr std::uint32_t kSeen[][5] = {
    {0xFFFF00, 0x0000FF, 0xFF0000, 0x990099, 0x2E8B57}, // normal
    {0xFFF400, 0x0059FF, 0x6D5F00, 0x004A9C, 0x8B8054}, // protanopia
    {0xFFFA31, 0x003DFB, 0xA39000, 0x3B5B96, 0x7F775A}, // deuteranopia
    {0xFFEED9, 0x006B96, 0xFF000F, 0x9E2958, 0x008A7E}, // tritanopia
    {0xF7F7F7, 0x4C4C4C, 0x7F7F7F, 0x555555, 0x7B7B7B}, // achromatopsia
};

QString previewTitle(CPickerDlg &dlg)
{
    for (QGroupBox *box : dlg.findChildren<QGroupBox *>()) {
        if (box->title().startsWith(QStringLiteral("Preview")))
            return box->title();
    }
    return {};
}

// What QApplication sends when the pointer rests on the window at pos; the
// tip it shows, or nothing.
QString toolTipAt(QWidget &window, QPoint pos)
{
    QHelpEvent help(QEvent::ToolTip, pos, window.mapToGlobal(pos));
    QApplication::sendEvent(&window, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestPickerVision : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void previewIsPaintedInTheSimulatedColours_data();
    void previewIsPaintedInTheSimulatedColours();
    void tooltipsGiveTheSimulatedFigures();

private:
    ScriptedUi m_ui;
};

void TestPickerVision::cleanup()
{
    QToolTip::hideText();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerVision::previewIsPaintedInTheSimulatedColours_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("row"); // of kSeen
    QTest::addColumn<QString>("title");

    QTest::newRow("normal vision") << 0 << 0 << QStringLiteral("Preview");
    QTest::newRow("protanopia") << 1 << 1 << QStringLiteral("Preview (protanopia)");
    QTest::newRow("deuteranopia") << 2 << 2 << QStringLiteral("Preview (deuteranopia)");
    QTest::newRow("tritanopia") << 3 << 3 << QStringLiteral("Preview (tritanopia)");
    QTest::newRow("achromatopsia") << 4 << 4 << QStringLiteral("Preview (achromatopsia)");
    QTest::newRow("5 reads as normal vision") << 5 << 0 << QStringLiteral("Preview");
    QTest::newRow("-1 reads as normal vision") << -1 << 0 << QStringLiteral("Preview");
}

// The fill, and each line as the same text drawn by hand in the colours the
// table gives, on the simulated background.
void TestPickerVision::previewIsPaintedInTheSimulatedColours()
{
    QFETCH(int, stored);
    QFETCH(int, row);
    QFETCH(QString, title);

    PickerFixture f;
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), written(kTrue[i]));
    f.setSetting(kFont, 0);
    f.setSetting(kBold, 0);
    f.setSetting(kItalic, 0);
    f.setSetting(kUnderline, 0);
    f.setSetting(kVision, stored);
    f.setSetting(kLowercaseTags, 0);
    f.setSetting(kShowContrast, 0); // the lines alone, without their verdicts
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();
    QCoreApplication::processEvents();
    const QImage image = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);

    const auto seen = [row](int element) { return toQColor(written(kSeen[row][element])); };
    const QColor background = seen(0);
    for (const QPoint p : {QPoint(22, 374), QPoint(250, 445), QPoint(248, 380), QPoint(22, 444)})
        QCOMPARE(image.pixelColor(p), background);

    const std::pair<QRect, QString> lines[] = {
        {PreviewPanel::lineRect(ColourElement::TEXT), QStringLiteral("This is some plain text")},
        {PreviewPanel::lineRect(ColourElement::LINK), QStringLiteral("This is an unvisited link")},
        {PreviewPanel::lineRect(ColourElement::VLINK), QStringLiteral("This is a visited link")},
        {PreviewPanel::lineRect(ColourElement::ALINK), QStringLiteral("This is an active link")},
    };
    int element = 1;
    for (const auto &[rect, text] : lines) {
        QImage expected(rect.size(), QImage::Format_RGB32);
        expected.fill(background);
        QPainter p(&expected);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(seen(element++));
        p.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignLeft | Qt::AlignTop, text);
        p.end();
        // Row 391 belongs to the first two lines at once: compare the rest.
        const QRect own
            = rect.adjusted(0, rect.top() == 391 ? 1 : 0, 0, rect.bottom() == 391 ? -1 : 0);
        QCOMPARE(image.copy(own), expected.copy(own.translated(-rect.topLeft())));
    }

    QCOMPARE(previewTitle(dlg), title);
    // The swatch, the colour value and the tag keep the true colours.
    QCOMPARE(image.pixelColor(320, 80), toQColor(written(kTrue[0])));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("FFFF00"));
    QVERIFY(dlg.bodyTag().startsWith(QStringLiteral("<BODY BGCOLOR=\"#FFFF00\" TEXT=\"#0000FF\"")));
}

void TestPickerVision::tooltipsGiveTheSimulatedFigures()
{
    PickerFixture f;
    for (int i = 0; i < kColourElementCount; ++i)
        f.setColour(ColourElement(i), written(kTrue[i]));
    f.setSetting(kVision, 2);
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();

    // The figures of #003DFB and #A39000 on #FFFA31, not of #0000FF and
    // #FF0000 on #FFFF00 (8.00:1, 3.72:1 and 2.15:1).
    QCOMPARE(toolTipAt(dlg, QPoint(30, 380)),
        QStringLiteral("As seen with deuteranopia\n"
                       "Contrast with the background: 6.20:1\n"
                       "Normal text: passes AA (at least 4.5:1)"));
    QCOMPARE(toolTipAt(dlg, QPoint(30, 400)),
        QStringLiteral("As seen with deuteranopia\n"
                       "Contrast with the background: 2.89:1\n"
                       "Normal text: fails, also as large text (below 3:1)\n"
                       "Contrast with the plain text: 2.13:1\n"
                       "(links told apart by colour alone need at least 3:1)"));
    for (const auto &[pos, element] : {std::pair {QPoint(30, 415), 3}, {QPoint(30, 432), 4}}) {
        const QString tip = toolTipAt(dlg, pos);
        QVERIFY2(tip.startsWith(QStringLiteral("As seen with deuteranopia\n")), qPrintable(tip));
        QCOMPARE(tip,
            QStringLiteral("As seen with deuteranopia\n")
                + QString::fromStdString(FormatLinkContrastTip(
                    written(kSeen[2][element]), written(kSeen[2][0]), written(kSeen[2][1]))));
    }
    // The swatch speaks of the true colour.
    QCOMPARE(toolTipAt(dlg, QPoint(320, 80)), QStringLiteral("#FFFF00\nrgb(255, 255, 0)"));
}

QTEST_MAIN(TestPickerVision)
#include "tst_picker_vision.moc"
