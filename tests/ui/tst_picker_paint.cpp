// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window paints on its own surface: the swatch, the preview
// panel and its four lines, and the preview fonts they use.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/common/colour_conversion.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

using namespace SettingsNames;

namespace {

// Checks the main window by comparing grabbed pixels with known coordinates and colours. The
// painting tests take the same path: a fixture gets its colours and options from prepare(), the
// window is opened, render() turns it into an image, and the small helpers above the class search
// that image. Coordinates are window pixels, so they hold only while the image has one pixel per
// window unit. The last two tests read no pixels: one compares the font records derived from
// stored options, the other checks which installed faces the font names lead to.
const QColor kBlack(0, 0, 0);
constexpr COLORREF kPaper = makeColour(0xFF, 0xFF, 0xCC);
constexpr COLORREF kInk = makeColour(0x00, 0x00, 0x80);
constexpr COLORREF kRed = makeColour(0xFF, 0x00, 0x00);

// Every pixel of the rectangle (right and bottom edges outside) has the
// colour; the first one that has not is named in the message.
bool allPixels(const QImage &image, const QRect &r, const QColor &colour, QByteArray &where)
{
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. An empty rectangle passes without a look at the image.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // The image must be opaque, as render() makes it, because QColor compares alpha as
            // well.
            if (image.pixelColor(x, y) != colour) {
                where = QStringLiteral("(%1, %2) is %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(image.pixelColor(x, y).name(), colour.name())
                            .toUtf8();
                return false;
            }
        }
    }
    // On success the message is left as it was, so one QByteArray can serve many calls.
    return true;
}

// The outline of r, one pixel wide, on its inner edge.
QList<QRect> outline(const QRect &r)
{
    // The strips overlap at the corners, which does no harm when pixels are only read. For
    // QRect(312, 33, 27, 97) they are rows 33 and 129 and columns 312 and 338.
    return {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
        QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())};
}

// The leftmost column in rows top..bottom that is not the paper colour.
int firstInk(const QImage &image, int left, int right, int top, int bottom, const QColor &paper)
{
    // Columns form the outer loop, so the first hit is the leftmost one whatever its row. Faint
    // antialiased pixels count as ink too.
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            if (image.pixelColor(x, y) != paper)
                return x;
        }
    }
    // No column can be -1, so callers can tell an empty band from ink at the left edge.
    return -1;
}

} // namespace

class TestPickerPaint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void swatchAndPreviewAtTheirPixels();
    void swatchShowsTheCurrentElement();
    void swatchAndPreviewLieInsideTheirGroupBoxes();
    void linesAreDrawnInTheirFontsAtTheirPlaces();
    void plainTextStartsOnePixelRightOfTheLinks();
    void previewFontsFollowTheOptions_data();
    void previewFontsFollowTheOptions();
    void previewFacesResolveToInstalledFaces();

private:
    static void prepare(PickerFixture &f, bool plainLinks);
    static QImage render(CPickerDlg &dlg);

    ScriptedUi m_ui;
};

void TestPickerPaint::cleanup()
{
    // Runs after each test function and each data row. It retries while events are processed, so
    // windows whose deletion is still pending get time to go and none leaks into the next test.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Dark blue lines on pale yellow; with plainLinks all four lines share one
// font.
void TestPickerPaint::prepare(PickerFixture &f, bool plainLinks)
{
    // Call this before the window is opened; a test that needs another colour sets it afterwards,
    // still before open().
    f.setColour(ColourElement::BGCOLOR, kPaper);
    for (ColourElement e :
        {ColourElement::TEXT, ColourElement::LINK, ColourElement::VLINK, ColourElement::ALINK})
        f.setColour(e, kInk);
    f.setSetting(kFont, 0);
    f.setSetting(kBold, 0);
    f.setSetting(kItalic, plainLinks ? 0 : 1);
    f.setSetting(kUnderline, plainLinks ? 0 : 1);
    f.setSetting(kShowContrast, 0); // the lines alone, without their verdicts
}

QImage TestPickerPaint::render(CPickerDlg &dlg)
{
    // Lets pending layout and paint events run first, so that the grab shows the settled window.
    QCoreApplication::processEvents();
    // RGB32 has no alpha, which makes each pixel comparable with the opaque colours above.
    const QImage image = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A different size means a scaled grab, where the fixed coordinates would hit the wrong
    // pixels. This only warns; the caller's comparisons decide the result.
    if (image.size() != dlg.size())
        qWarning("the window was grabbed at %d x %d", image.width(), image.height());
    return image;
}

void TestPickerPaint::swatchAndPreviewAtTheirPixels()
{
    PickerFixture f;
    prepare(f, true);
    QVERIFY(f.open());
    const CPickerDlg &dlg = f.dialog();
    const QImage image = render(f.dialog());
    QCOMPARE(image.size(), QSize(360, 466));
    const QColor window = dlg.palette().color(QPalette::Window);
    QByteArray where;

    for (const QRect &edge : outline(dlg.m_rcSwatchFrame))
        QVERIFY2(allPixels(image, edge, kBlack, where), where);
    QCOMPARE(dlg.m_rcSwatchFrame, QRect(312, 33, 27, 97));
    // The frame without its one-pixel outline: 27 x 97 at (312, 33) leaves 25 x 95 at (313, 34).
    QVERIFY2(allPixels(image, QRect(313, 34, 25, 95), toQColor(kPaper), where), where);
    // One point just beyond each side, which shows that the outline is not thicker or shifted: the
    // frame spans columns 312 to 338 and rows 33 to 129, so 311, 339, 32 and 130 are outside.
    for (const QPoint outside :
        {QPoint(311, 80), QPoint(339, 80), QPoint(320, 32), QPoint(320, 130)})
        QCOMPARE(image.pixelColor(outside), window);

    for (const QRect &edge : outline(PreviewPanel::kFrame))
        QVERIFY2(allPixels(image, edge, kBlack, where), where);
    QCOMPARE(PreviewPanel::kFrame, QRect(20, 372, 232, 75));
    for (const QPoint outside :
        {QPoint(19, 400), QPoint(252, 400), QPoint(100, 371), QPoint(100, 447)})
        QCOMPARE(image.pixelColor(outside), window);
    // The fill where no line can reach: above, below and right of the lines.
    QVERIFY2(allPixels(image, QRect(21, 373, 230, 2), toQColor(kPaper), where), where);
    // Inside its outline the panel spans columns 21 to 250 and rows 373 to 445; this strip is the
    // last four of those rows.
    QVERIFY2(allPixels(image, QRect(21, 442, 230, 4), toQColor(kPaper), where), where);
    QVERIFY2(allPixels(image, QRect(245, 373, 6, 73), toQColor(kPaper), where), where);
    QVERIFY2(allPixels(image, QRect(21, 373, 3, 73), toQColor(kPaper), where), where);

    // Text never leaves its line, and its background is left alone.
    const QRegion lines = QRegion(PreviewPanel::lineRect(ColourElement::TEXT))
        + PreviewPanel::lineRect(ColourElement::LINK) + PreviewPanel::lineRect(ColourElement::VLINK)
        + PreviewPanel::lineRect(ColourElement::ALINK);
    // Counts pixels that differ from the paper, so that a panel with no text at all cannot pass
    // the containment check below.
    int ink = 0;
    for (int y = 373; y <= 445; ++y) {
        for (int x = 21; x <= 250; ++x) {
            if (image.pixelColor(x, y) != toQColor(kPaper)) {
                QVERIFY2(lines.contains(QPoint(x, y)),
                    qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
                ++ink;
            }
        }
    }
    QVERIFY(ink > 400);
}

void TestPickerPaint::swatchShowsTheCurrentElement()
{
    PickerFixture f;
    prepare(f, true);
    // Must follow prepare(), which gives this element the same ink as the other three.
    f.setColour(ColourElement::ALINK, kRed);
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_ALINK), Qt::LeftButton);
    const QImage image = render(f.dialog());

    QByteArray where;
    QVERIFY2(allPixels(image, QRect(313, 34, 25, 95), toQColor(kRed), where), where);
    // The panel's inner bottom right corner: selecting an element recolours the swatch but not the
    // preview's background.
    QCOMPARE(image.pixelColor(250, 445), toQColor(kPaper));
}

// The frames of the group boxes run through the middle of their titles, so
// that the swatch and the panel sit inside "Colour Values" and "Preview".
void TestPickerPaint::swatchAndPreviewLieInsideTheirGroupBoxes()
{
    PickerFixture f;
    prepare(f, true);
    QVERIFY(f.open());
    const CPickerDlg &dlg = f.dialog();
    const QImage image = render(f.dialog());
    const QColor window = dlg.palette().color(QPalette::Window);

    const std::pair<QString, QRect> boxes[] = {
        {QStringLiteral("Colour Values"), dlg.m_rcSwatchFrame},
        {QStringLiteral("Preview"), PreviewPanel::kFrame},
    };
    for (const auto &[title, inside] : boxes) {
        const auto all = dlg.findChildren<QGroupBox *>();
        const auto it = std::find_if(all.cbegin(), all.cend(),
            [&title = title](const QGroupBox *b) { return b->title() == title; });
        // Ends the test before the iterator is dereferenced if no box has this title.
        QVERIFY(it != all.cend());
        const QGroupBox *box = *it;
        QStyleOptionGroupBox option;
        // The style computes the frame from the option alone, so the title and the wanted parts
        // have to be filled in as well.
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame
            = box->style()
                  ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box)
                  .translated(box->pos());
        // The swatch or panel must keep at least two pixels from the frame on every side.
        QVERIFY(frame.adjusted(2, 2, -2, -2).contains(inside));
        QCOMPARE(frame.top(), box->y() + box->fontMetrics().height() / 2);
        // The line is drawn there, right of the title.
        const QPoint onTheLine(inside.center().x(), frame.top());
        // The window colour two pixels further down shows that the first pixel belongs to a thin
        // line and not to a filled area.
        QVERIFY(image.pixelColor(onTheLine) != window);
        QCOMPARE(image.pixelColor(onTheLine + QPoint(0, 2)), window);
    }
}

// Each line as the same text drawn by hand: the face, 13 px at 96 dpi,
// left-aligned at the top of its rectangle and clipped to it.
void TestPickerPaint::linesAreDrawnInTheirFontsAtTheirPlaces()
{
    PickerFixture f;
    prepare(f, false); // links italic and underlined
    QVERIFY(f.open());
    CPickerDlg &dlg = f.dialog();
    // The 13 pixel font below matches the window's own only at this resolution.
    QCOMPARE(dlg.logicalDpiY(), 96);
    const QImage image = render(dlg);

    struct Line
    {
        QRect rect;
        QString text;
        bool link;
    };
    const Line lines[] = {{PreviewPanel::lineRect(ColourElement::TEXT),
                              QStringLiteral("This is some plain text"), false},
        {PreviewPanel::lineRect(ColourElement::LINK), QStringLiteral("This is an unvisited link"),
            true},
        {PreviewPanel::lineRect(ColourElement::VLINK), QStringLiteral("This is a visited link"),
            true},
        {PreviewPanel::lineRect(ColourElement::ALINK), QStringLiteral("This is an active link"),
            true}};
    for (const Line &line : lines) {
        // Has the size of the line's rectangle, so text that is too wide or too tall is cut off
        // here as it should be in the window.
        QImage expected(line.rect.size(), QImage::Format_RGB32);
        expected.fill(toQColor(kPaper));
        QPainter p(&expected);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setItalic(line.link);
        font.setUnderline(line.link);
        p.setFont(font);
        p.setPen(toQColor(kInk));
        p.drawText(QRect(QPoint(0, 0), line.rect.size()), Qt::AlignLeft | Qt::AlignTop, line.text);
        p.end();

        // Row 391 belongs to the first two lines at once: compare the rest.
        const QRect own = line.rect.adjusted(
            0, line.rect.top() == 391 ? 1 : 0, 0, line.rect.bottom() == 391 ? -1 : 0);
        // Rows are dropped in window coordinates: a line ending at row 391 loses its last row, one
        // starting there its first.
        const QImage drawn = image.copy(own);
        // Moves the rectangle back to the expected image's origin. For a line whose top is 391,
        // the comparison starts at window row 392, which is row 1 of the expected image.
        QCOMPARE(drawn, expected.copy(own.translated(-line.rect.topLeft())));
    }
}

void TestPickerPaint::plainTextStartsOnePixelRightOfTheLinks()
{
    PickerFixture f;
    prepare(f, true); // one font for all four lines
    QVERIFY(f.open());
    const QImage image = render(f.dialog());
    const QColor paper = toQColor(kPaper);

    // All four texts begin with "This" in one font, so differences in first ink are differences in
    // where the lines start. The bands leave out row 391, which two lines share.
    const int text = firstInk(image, 21, 250, 375, 390, paper);
    const int link = firstInk(image, 21, 250, 392, 407, paper);
    const int visited = firstInk(image, 21, 250, 408, 424, paper);
    const int active = firstInk(image, 21, 250, 425, 441, paper);
    // Also catches the -1 of a band without ink.
    QVERIFY(link > 20);
    QCOMPARE(text, link + 1);
    QCOMPARE(visited, link);
    QCOMPARE(active, link);
}

void TestPickerPaint::previewFontsFollowTheOptions_data()
{
    // The first four columns are the stored options, the last four the expected fonts. Each row
    // must stream its values in this order.
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("bold");
    QTest::addColumn<int>("italic");
    QTest::addColumn<int>("underline");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("linkWeight");
    QTest::addColumn<int>("linkItalic");
    QTest::addColumn<int>("linkUnderline");
    QTest::newRow("the usual: Arial, italic underlined links")
        << 0 << 0 << 1 << 1 << QStringLiteral("Arial") << 400 << 1 << 1;
    QTest::newRow("Courier New, bold italic links without underline")
        << 2 << 1 << 1 << 0 << QStringLiteral("Courier New") << 700 << 1 << 0;
    QTest::newRow("Times New Roman, any non-zero Bold is bold")
        << 1 << 5 << 0 << 0 << QStringLiteral("Times New Roman") << 700 << 0 << 0;
    QTest::newRow("a Font outside 0..2 is Arial")
        << 3 << 0 << 0 << 1 << QStringLiteral("Arial") << 400 << 0 << 1;
    // 256 is 0x100, whose low byte is 0, so italic stays off; 257 is 0x101, whose low byte is 1,
    // so underline is on.
    QTest::newRow("only the low byte of Italic and Underline counts")
        << 0 << 0 << 256 << 257 << QStringLiteral("Arial") << 400 << 0 << 1;
}

void TestPickerPaint::previewFontsFollowTheOptions()
{
    QFETCH(int, font);
    QFETCH(int, bold);
    QFETCH(int, italic);
    QFETCH(int, underline);
    QFETCH(QString, face);
    QFETCH(int, linkWeight);
    QFETCH(int, linkItalic);
    QFETCH(int, linkUnderline);
    // Declared before the dialog and so destroyed after it, which keeps the store alive for as
    // long as the dialog may use it.
    TempStore temp;
    SettingsStore &store = temp.store();
    store.WriteProfileInt(kSettings, kFont, font);
    store.WriteProfileInt(kSettings, kBold, bold);
    store.WriteProfileInt(kSettings, kItalic, italic);
    store.WriteProfileInt(kSettings, kUnderline, underline);
    CPickerDlg dlg(store);

    // Weight, italic and underline are the same in every row: the options change the plain text's
    // face only.
    QCOMPARE(dlg.textFont(), (FontRecord {100, 400, 0, 0, face}));
    // The casts are needed because brace initialisation rejects narrowing an int variable to
    // quint8.
    QCOMPARE(dlg.linkFont(),
        (FontRecord {100, linkWeight, quint8(linkItalic), quint8(linkUnderline), face}));
}

void TestPickerPaint::previewFacesResolveToInstalledFaces()
{
    const std::pair<QString, QString> faces[] = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    // QFontInfo reports the font really matched, not the one asked for. Qt substitutes a missing
    // face silently, and the line test would not notice, since its hand-drawn text would get the
    // same substitute.
    for (const auto &[asked, metricTwin] : faces)
        QCOMPARE(QFontInfo(QFont(asked)).family(), metricTwin);
}

// Creates the QApplication that widgets and fonts need before any test runs.
QTEST_MAIN(TestPickerPaint)
#include "tst_picker_paint.moc"
