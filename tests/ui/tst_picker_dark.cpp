// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a dark desktop palette (Fusion, as a dark KDE or
// GNOME theme hands it to Qt): the outlines stay visible and every text
// keeps its contrast.
#include "tests/ui/frame_pixels.h"
#include "tests/ui/picker_fixture.h"

#include "core/contrast.h"
#include "tests/support/dark_palette.h"
#include "ui/common/colour_conversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {

// A pale fill that differs from black, from #FCFCFC and from the window colours, so outline, fill
// and window can be told apart in the pixels.
constexpr COLORREF kPaper = makeColour(0xFF, 0xFF, 0xCC);

// The light text of the dark palette on a window of another colour.
QPalette withWindow(const QColor &window)
{
    // Setting the role without a colour group changes it for active, inactive and disabled widgets
    // alike; the text roles keep their light colours.
    QPalette p = darkDesktopPalette();
    p.setColor(QPalette::Window, window);
    return p;
}

// The contrast of the text painted in image: the commonest colour is taken
// as the background, the pixel that differs most from it as the ink.
double paintedContrast(const QImage &image, QColor &ink, QColor &background)
{
    // Counting by colour first means that each distinct colour is compared once, however many
    // pixels have it. The background must cover more pixels than any other colour, so callers crop
    // the area to suit.
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++count[image.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    background = QColor(commonest);
    // Antialiased edges are blends of ink and background with less contrast, so the maximum finds
    // the full ink. An image of one colour returns 1 and leaves ink unset.
    double best = 1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        const double ratio = ContrastRatio(toColourRef(QColor(it.key())), toColourRef(background));
        if (ratio > best) {
            best = ratio;
            ink = QColor(it.key());
        }
    }
    return best;
}

} // namespace

class TestPickerDark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void outlinesStandOutFromTheWindow_data();
    void outlinesStandOutFromTheWindow();
    void everyTextKeepsItsContrast();

private:
    // Taken once the style is set; restored after each row and also used as the light palette row.
    QPalette m_original;
};

void TestPickerDark::initTestCase()
{
    // The style is fixed first, so the palette saved next belongs to Fusion and not to the
    // desktop's own style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_original = QApplication::palette();
}

void TestPickerDark::cleanup()
{
    // The palette is application-wide, so without this a dark row would carry over into the next
    // test.
    QApplication::setPalette(m_original);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerDark::outlinesStandOutFromTheWindow_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("outline");
    QTest::newRow("dark blue-grey window: the light text colour")
        << darkDesktopPalette() << QColor(0xFC, 0xFC, 0xFC);
    // Black on #1E1E1E is only 1.26:1, so a black outline would vanish.
    QTest::newRow("near-black window: the light text colour")
        << withWindow(QColor(0x1E, 0x1E, 0x1E)) << QColor(0xFC, 0xFC, 0xFC);
    // The light text would reach 6.72:1 here, so this row shows that black isn't dropped merely
    // because another colour contrasts more.
    QTest::newRow("grey 90, black 3.04:1: black stays")
        << withWindow(QColor(90, 90, 90)) << QColor(Qt::black);
    QTest::newRow("the light default palette: black") << m_original << QColor(Qt::black);
}

void TestPickerDark::outlinesStandOutFromTheWindow()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, outline);
    // Set before the window is created, so that its widgets start with this palette.
    QApplication::setPalette(palette);
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, kPaper);
    QVERIFY(f.open());
    const CPickerDlg &dlg = f.dialog();
    // Guards the pixel checks: without the row's palette on the window, they would test the wrong
    // background.
    QCOMPARE(dlg.palette().color(QPalette::Window), palette.color(QPalette::Window));

    // Lets pending layout and paint events finish before the grab.
    QCoreApplication::processEvents();
    const QImage image = f.dialog().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor window = palette.color(QPalette::Window);
    QString where;
    // The swatch and the preview both show the background colour, so the same outline, fill and
    // window colours are expected around each.
    QVERIFY2(FramePixels::framedFill(
                 image, dlg.m_rcSwatchFrame, 1.0, outline, toQColor(kPaper), window, where),
        qPrintable(QStringLiteral("swatch: ") + where));
    QVERIFY2(FramePixels::framedFill(
                 image, PreviewPanel::kFrame, 1.0, outline, toQColor(kPaper), window, where),
        qPrintable(QStringLiteral("preview: ") + where));
}

// Each control that shows a text, grabbed on its own: labels, box titles,
// buttons, the radio buttons and the check box, and the text boxes.
void TestPickerDark::everyTextKeepsItsContrast()
{
    QApplication::setPalette(darkDesktopPalette());
    PickerFixture f;
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();
    QCoreApplication::processEvents();

    // Faint texts are collected instead of failing at once, so one run reports them all.
    QStringList faint;
    int looked = 0;
    const auto check = [&](QWidget *w, const QString &text, const QRect &area) {
        // Disabled controls are left out because their text is meant to be dimmed.
        if (text.trimmed().isEmpty() || !w->isVisible() || !w->isEnabled())
            return;
        ++looked;
        const QImage image = w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QColor ink, background;
        const double ratio = paintedContrast(image, ink, background);
        if (ratio < 4.5)
            faint << QStringLiteral("\"%1\": %2 on %3, %4:1")
                         .arg(text, ink.name(), background.name())
                         .arg(ratio, 0, 'f', 2);
    };

    for (QLabel *label : dlg.findChildren<QLabel *>())
        check(label, label->text(), label->rect());
    // The inset cuts off the button's frame, which could otherwise be taken for the ink.
    for (QAbstractButton *button : dlg.findChildren<QAbstractButton *>())
        check(button, button->text(), button->rect().adjusted(3, 3, -3, -3));
    // Only the title's rectangle is grabbed, because a grab of the whole box would include its
    // child controls. The style needs the title in the option to work out that rectangle.
    for (QGroupBox *box : dlg.findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        check(box, box->title(),
            box->style()->subControlRect(
                QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box));
    }
    for (QLineEdit *edit : dlg.findChildren<QLineEdit *>())
        check(edit, edit->text(), edit->rect().adjusted(2, 2, -2, -2));
    // The text is painted on the viewport, and grabbing that leaves out the frame and scroll bars.
    for (QPlainTextEdit *edit : dlg.findChildren<QPlainTextEdit *>())
        check(edit->viewport(), edit->toPlainText(), edit->viewport()->rect());

    // Guards against an empty pass: if the searches found few or no visible texts, faint would be
    // empty too.
    QVERIFY(looked >= 25);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

// The class is declared in this .cpp file, so its moc output has to be included here.
QTEST_MAIN(TestPickerDark)
#include "tst_picker_dark.moc"
