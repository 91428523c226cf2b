// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its three links with the values of the build, Enter, and
// the right-button release on the main window that opens it.

#include "core/contrast.h"
#include "res/app_icon.h"
#include "res/resource.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_store.h"
#include "tests/support/window_geometry.h"
#include "ui/common/colour_conversion.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/about_values.h"
#include "ui/hyperlink/hyper_link.h"
#include "ui/main/picker_dlg.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Right-clicks the main window at pos (window coordinates) on whatever is
// there, as the pointer would; runs inside() on the About box if one opens,
// then closes it. True when a box opened.
bool rightClickOpensAbout(
    CPickerDlg &window, QPoint pos, const std::function<void(CAboutDlg &)> &inside = {})
{
    // The timer callback below captures this flag by reference and sets it from inside the box's
    // own event loop, so the caller learns about a box that is already gone when the click
    // returns.
    bool opened = false;
    QTimer closer;
    closer.setSingleShot(true);
    // If the box blocks in a modal loop, the click does not return until someone closes it. This
    // callback runs in that loop, finds the box as the active modal widget, and rejects it once
    // inside() is done. With no box open it returns and the flag stays false.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *about = qobject_cast<CAboutDlg *>(QApplication::activeModalWidget());
        if (!about)
            return;
        opened = true;
        if (inside)
            inside(*about);
        about->reject();
    });
    // Started before the click, since the click may not return while a box is open. A zero
    // interval fires as soon as an event loop runs.
    closer.start(0);
    // childAt() gives null where no child covers pos, which means the window itself is hit.
    QWidget *target = window.childAt(pos);
    if (!target)
        target = &window;
    // QTest wants the position in the target's own coordinates, so pos is mapped from the window
    // into the control.
    QTest::mouseClick(target, Qt::RightButton, {}, target->mapFrom(&window, pos));
    // When the click opened nothing, the timer is still pending; it gets its turn here, while the
    // variables it refers to are alive.
    QCoreApplication::processEvents();
    return opened;
}

// True when doing opened an About box; the box is closed again at once.
template<typename Action> bool opensAbout(Action doing)
{
    bool opened = false;
    QTimer closer;
    // This timer repeats, unlike the one above: doing may send several events, and a tick that
    // comes before the box is there must not be the last. It stops when it goes out of scope at
    // the return.
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *about = qobject_cast<CAboutDlg *>(QApplication::activeModalWidget())) {
            opened = true;
            about->reject();
        }
    });
    closer.start();
    doing();
    QCoreApplication::processEvents();
    return opened;
}

// Presses the right button at press and releases it at release (window
// coordinates), through the window as the window system delivers them, so
// that the release goes to whatever got the press. True when a box opened.
bool rightDragOpensAbout(CPickerDlg &window, QPoint press, QPoint release)
{
    // The events go to the QWindow and not to a widget, so Qt itself picks the receiver and keeps
    // the release with the widget that took the press. The handle exists only once the window has
    // been shown, so callers show it first.
    return opensAbout([&] {
        QWindow *handle = window.windowHandle();
        QTest::mousePress(handle, Qt::RightButton, {}, press);
        QTest::mouseRelease(handle, Qt::RightButton, {}, release);
    });
}

CHyperLink *link(const TemplateDialog &box, int id)
{
    // Callers that test the link for the first time check the result for null; the others rely on
    // the id being one of the box's three links.
    return box.dlgItem<CHyperLink>(id);
}

QPoint centreOf(const CPickerDlg &window, int id)
{
    // The control may sit in a group box, so its own geometry() would be relative to that box;
    // windowGeometry() gives window coordinates, which the click helpers expect. The id must
    // belong to a control of the window.
    return windowGeometry(*window.GetDlgItem(id)).center();
}

} // namespace

// Tests of the box alone build a CAboutDlg on the stack; those of the way it is opened build a
// CPickerDlg over a TempStore of their own. Where a link is followed, a ScriptedUi is declared
// before the box, so that it takes the URL in place of the desktop and outlives the box.
class TestAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each test function and each data row, so a window left behind is
    // reported against the row that left it.
    void cleanup();

    void showsTheBuildValues();
    void linksOpenThePageAndANewMail();
    void enterPressesOkWhileALinkHasTheFocus();

    void rightReleaseOverTheWindow_data();
    void rightReleaseOverTheWindow();
    void rightReleaseGoesByWhereItIs_data();
    void rightReleaseGoesByWhereItIs();
    void f1OpensTheBox();

    void tabReachesTheLinksAfterOk();
    void keyboardFocusShowsARectangle_data();
    void keyboardFocusShowsARectangle();
    void linksSpeakAsLinks();
    void linkColoursAreReadableOnTheBox_data();
    void linkColoursAreReadableOnTheBox();
    void eachOpeningStartsUnvisited();

private:
    // Made in initTestCase() and kept until the test object goes, when its destructor puts the
    // saved environment variables back.
    std::unique_ptr<FakeDesktop> m_desktop;
};

void TestAboutDlg::initTestCase()
{
    // Fixed before any window is built, because the tests compare sizes, colours and pixels, and
    // darkPalette() starts from the palette of the style set here.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_desktop = std::make_unique<FakeDesktop>();
    // Both values are checked for being empty first: two empty strings would pass the comparison
    // below as equal.
    QVERIFY(!CAboutDlg::homepageUrl().isEmpty());
    QVERIFY(!CAboutDlg::mailAddress().isEmpty());
    QCOMPARE(CAboutDlg::homepageUrl(), QString::fromUtf8(kSwatchlingHomepage));
}

void TestAboutDlg::cleanup()
{
    // Checked without waiting: the windows of the tests are locals, already destroyed here. One
    // that stayed could take the focus or be found as the active modal widget in the next test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestAboutDlg::showsTheBuildValues()
{
    CAboutDlg box;
    box.show();
    const QString homepage = CAboutDlg::homepageUrl();
    const QString mail = CAboutDlg::mailAddress();

    QCOMPARE(box.windowTitle(), QStringLiteral("About Swatchling"));
    // The template gives sizes in dialog units, which mapDialogRect() turns into pixels, so the
    // expected size is computed and not written down in pixels.
    QCOMPARE(box.size(), TemplateDialog::mapDialogRect(QRect(0, 0, 177, 119)).size());

    CHyperLink *web = link(box, IDC_WEB_LINK);
    QVERIFY(web);
    QCOMPARE(web->text(), homepage);
    QCOMPARE(web->toolTip(), homepage);
    QVERIFY(web->font().underline());
    const QFontMetrics webMetrics(web->font());
    // Only the top left corner comes from the template rectangle. Width and height are those of
    // the text in the link's own font, so the 134 by 8 units do not limit or stretch the link, and
    // the clickable area ends with the text.
    QCOMPARE(web->geometry(),
        QRect(TemplateDialog::mapDialogRect(QRect(36, 62, 134, 8)).topLeft(),
            QSize(webMetrics.horizontalAdvance(homepage), webMetrics.height())));

    CHyperLink *mailLink = link(box, IDC_MAIL_LINK);
    QVERIFY(mailLink);
    QCOMPARE(mailLink->text(), mail);
    // The tool tip shows the full target with its scheme, while the visible text is the bare
    // address.
    QCOMPARE(mailLink->toolTip(), QStringLiteral("mailto:") + mail);
    QCOMPARE(mailLink->geometry().topLeft(),
        TemplateDialog::mapDialogRect(QRect(36, 73, 66, 8)).topLeft());
    QCOMPARE(mailLink->width(), QFontMetrics(mailLink->font()).horizontalAdvance(mail));

    // One-line labels show their whole text on that line.
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    const auto mailLabel = std::find_if(labels.begin(), labels.end(),
        [](const QLabel *l) { return l->text() == QStringLiteral("E-mail:"); });
    QVERIFY(mailLabel != labels.end());
    QVERIFY(!(*mailLabel)->wordWrap());

    CHyperLink *icon = link(box, IDC_ICON_LINK);
    QVERIFY(icon);
    // QPixmap has no comparison of its own, so both sides are turned into images and compared
    // pixel by pixel.
    QCOMPARE(icon->pixmap().toImage(), applicationIcon().pixmap(QSize(32, 32)).toImage());
    // The corner is in dialog units, but the size is 32 by 32 pixels whatever the 20 by 20 units
    // come to.
    QCOMPARE(icon->geometry(),
        QRect(TemplateDialog::mapDialogRect(QRect(7, 7, 20, 20)).topLeft(), QSize(32, 32)));
    QCOMPARE(icon->toolTip(), homepage);
    QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
    // This link takes its size from a picture, so fitting it to a text must be off.
    QVERIFY(!(icon->linkFlags() & CHyperLink::LinkFitToText));
}

void TestAboutDlg::linksOpenThePageAndANewMail()
{
    ScriptedUi ui;
    // ScriptedUi answers false by default, which stands for a URL that could not be opened. With
    // true, the check below can demand that no message box came up.
    ui.openUrlResult = true;
    CAboutDlg box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    QTest::mouseClick(link(box, IDC_ICON_LINK), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(link(box, IDC_WEB_LINK), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(link(box, IDC_MAIL_LINK), Qt::LeftButton, {}, QPoint(4, 4));

    const QUrl page(CAboutDlg::homepageUrl());
    // The list also checks the order and the count: the icon and the web link both lead to the
    // page, so it appears twice before the mail address.
    QCOMPARE(ui.openedUrls,
        (QList<QUrl> {page, page, QUrl(QStringLiteral("mailto:") + CAboutDlg::mailAddress())}));
    QVERIFY(ui.messages.isEmpty());
}

void TestAboutDlg::enterPressesOkWhileALinkHasTheFocus()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    CAboutDlg box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    CHyperLink *web = link(box, IDC_WEB_LINK);
    // The click does two things the test needs: it gives the link the focus and opens the page
    // once.
    QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(QApplication::focusWidget(), web);

    QTest::keyClick(web, Qt::Key_Return);

    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    // Still one, the URL from the click: Enter must reach the OK button and not follow the focused
    // link a second time.
    QCOMPARE(ui.openedUrls.size(), 1);
}

void TestAboutDlg::rightReleaseOverTheWindow_data()
{
    QTest::addColumn<int>("control"); // 0: the window's own surface, -1: the "Preview" group box
    QTest::addColumn<bool>("opens");

    // The rows fall into two groups: surfaces that take no input (the window, labels, group boxes)
    // open the box, and controls that the user operates do not.
    QTest::newRow("the window's own surface") << 0 << true;
    QTest::newRow("a static label") << IDC_RED_VALUE << true;
    QTest::newRow("a group box") << -1 << true;
    QTest::newRow("a push button") << IDC_COPY_TAG << false;
    QTest::newRow("the default button") << IDOK << false;
    QTest::newRow("a radio button") << IDC_TEXT << false;
    QTest::newRow("the check box") << IDC_WEBSAFE << false;
    QTest::newRow("a scroll bar") << IDC_RED_BAR << false;
    QTest::newRow("a hex edit box") << IDC_RED_HEX << false;
    QTest::newRow("the colour value box") << IDC_COLOUR_VALUE << false;
    QTest::newRow("the multi-line tag box") << IDC_BODY_TAG << false;
}

void TestAboutDlg::rightReleaseOverTheWindow()
{
    QFETCH(int, control);
    QFETCH(bool, opens);
    TempStore store;
    CPickerDlg window(store.store());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Near the corner, where no control lies; the last branch below confirms it.
    QPoint pos(2, 2);
    if (control > 0) {
        pos = centreOf(window, control);
    } else if (control < 0) {
        const QList<QGroupBox *> boxes = window.findChildren<QGroupBox *>();
        const auto preview = std::find_if(boxes.begin(), boxes.end(),
            [](const QGroupBox *b) { return b->title() == QStringLiteral("Preview"); });
        QVERIFY(preview != boxes.end());
        // Four pixels in and twenty down from the corner lies inside the group box, below its
        // title and clear of its contents. The check that follows fails if a control is ever moved
        // there, since the click would then test that control instead.
        pos = (*preview)->geometry().topLeft() + QPoint(4, 20);
        QCOMPARE(window.childAt(pos), *preview);
    } else {
        QVERIFY(!window.childAt(pos));
    }

    QCOMPARE(rightClickOpensAbout(window, pos), opens);
}

namespace {

// A place of the main window: a control's centre, 0 for the window's own
// surface, -1 for the inside of the "Preview" group box.
QPoint placeOf(const CPickerDlg &window, int control)
{
    // Control ids are positive, which leaves 0 and -1 free for the two places without an id.
    if (control > 0)
        return centreOf(window, control);
    if (control < 0) {
        const QList<QGroupBox *> boxes = window.findChildren<QGroupBox *>();
        for (const QGroupBox *b : boxes) {
            if (b->title() == QStringLiteral("Preview"))
                return b->geometry().topLeft() + QPoint(4, 20);
        }
    }
    return QPoint(2, 2);
}

} // namespace

void TestAboutDlg::rightReleaseGoesByWhereItIs_data()
{
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("release");
    QTest::addColumn<bool>("opens");

    // A right press on an edit box or a scroll bar opens that control's own
    // menu, which then takes the release; buttons have none.
    QTest::newRow("press on the surface, release over Exit") << 0 << IDOK << false;
    // The pair with the row above shows the rule: the same two places in the opposite order give
    // the opposite result, because the place of the release decides, although the release event
    // goes to the control that was pressed. No row presses on an edit box or a scroll bar, for the
    // reason given above.
    QTest::newRow("press on Exit, release over the surface") << IDOK << 0 << true;
    QTest::newRow("press on a label, release over a hex box")
        << IDC_RED_VALUE << IDC_RED_HEX << false;
    QTest::newRow("press on a radio button, release over a label")
        << IDC_TEXT << IDC_RED_VALUE << true;
    QTest::newRow("press on the check box, release over a group box") << IDC_WEBSAFE << -1 << true;
    QTest::newRow("press on a group box, release over a scroll bar") << -1 << IDC_RED_BAR << false;
    QTest::newRow("press on the surface, release over the tag box") << 0 << IDC_BODY_TAG << false;
    QTest::newRow("press and release on a label") << IDC_RED_VALUE << IDC_RED_VALUE << true;
    // Here press and release are on the same button, so the release place again says no.
    QTest::newRow("press and release on a button") << IDC_COPY_TAG << IDC_COPY_TAG << false;
}

void TestAboutDlg::rightReleaseGoesByWhereItIs()
{
    QFETCH(int, press);
    QFETCH(int, release);
    QFETCH(bool, opens);
    TempStore store;
    CPickerDlg window(store.store());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Both places are worked out before the drag starts, from the window as it was laid out when
    // shown.
    QCOMPARE(rightDragOpensAbout(window, placeOf(window, press), placeOf(window, release)), opens);
}

void TestAboutDlg::f1OpensTheBox()
{
    TempStore store;
    CPickerDlg window(store.store());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The key click may block while the box is open; the timer in opensAbout() closes it.
    QVERIFY(opensAbout([&] { QTest::keyClick(&window, Qt::Key_F1); }));
}

void TestAboutDlg::eachOpeningStartsUnvisited()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    TempStore store;
    CPickerDlg window(store.store());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QColor blue = toQColor(CHyperLink::m_crLinkColour);
    const QColor purple = toQColor(CHyperLink::m_crVisitedColour);

    // Both start as invalid colours, which equal neither blue nor purple, so the comparisons fail
    // if the callback stops before it sets them.
    QColor before;
    QColor after;
    QVERIFY(rightClickOpensAbout(window, centreOf(window, IDC_RED_VALUE), [&](CAboutDlg &box) {
        // The box belongs to the window, which counts as active for it, so
        // the box's own activation is waited for.
        QTRY_VERIFY(box.isActiveWindow());
        CHyperLink *web = link(box, IDC_WEB_LINK);
        before = web->linkColour();
        QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(4, 4));
        // A followed link that still has the focus shows the focus colour. The focus must move to
        // OK before the visited colour can be seen.
        box.GetDlgItem(IDOK)->setFocus();
        after = web->linkColour();
    }));
    QCOMPARE(before, blue);
    QCOMPARE(after, purple);
    QCOMPARE(ui.openedUrls.size(), 1);

    QColor again;
    // The second box is only looked at, not clicked: its link must be blue again although the page
    // was opened from the first one.
    QVERIFY(rightClickOpensAbout(window, centreOf(window, IDC_RED_VALUE),
        [&](CAboutDlg &box) { again = link(box, IDC_WEB_LINK)->linkColour(); }));
    QCOMPARE(again, blue);
}

namespace {

// Fusion's colours for a dark desktop.
QPalette darkPalette()
{
    QPalette p = QApplication::style()->standardPalette();
    const QColor window(0x35, 0x35, 0x35);
    // Both groups get the same colours, so the result does not depend on whether the box is active
    // when it is painted.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, Qt::white);
        p.setColor(g, QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        p.setColor(g, QPalette::Text, Qt::white);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::ButtonText, Qt::white);
    }
    return p;
}

COLORREF colourRef(QRgb rgb)
{
    // The channels are passed one by one, since QRgb and COLORREF need not store them in the same
    // order. The alpha of the QRgb is dropped.
    return makeColour(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

// The link as painted over its box, at a device pixel ratio.
QImage paintedLink(CHyperLink *link, qreal ratio = 1)
{
    // The image has the link's size in device pixels; with the ratio set on it, render() goes on
    // painting in logical coordinates.
    QImage image(link->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Pixels the link leaves unpainted then have the colour of the box, which is what
    // textColourOf() measures against.
    image.fill(link->palette().color(QPalette::Window));
    link->render(&image);
    return image;
}

// The colour of the painted text: the pixel that stands out most from the
// box (the underline is a solid line of it).
QRgb textColourOf(const QImage &image, QRgb box)
{
    QRgb best = box;
    // A colour has a contrast of 1 with itself, and only a higher ratio replaces the best so far,
    // so an image without text gives back the box colour. Smoothed edges of letters lie between
    // text and box and lose to the solid underline.
    double most = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double ratio = ContrastRatio(colourRef(image.pixel(x, y)), colourRef(box));
            if (ratio > most) {
                most = ratio;
                best = image.pixel(x, y);
            }
        }
    }
    return best;
}

} // namespace

void TestAboutDlg::tabReachesTheLinksAfterOk()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    CAboutDlg box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QWidget *ok = box.GetDlgItem(IDOK);
    // The Tab sequence below counts from OK, so the box must open with the focus there.
    QCOMPARE(QApplication::focusWidget(), ok);

    const QList<QWidget *> expected
        = {link(box, IDC_ICON_LINK), link(box, IDC_WEB_LINK), link(box, IDC_MAIL_LINK), ok};
    for (QWidget *next : expected) {
        // The key goes to whatever has the focus now, so each step continues from the one before.
        // The last entry is OK again, which shows that the order closes into a ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Backwards from OK comes the last link, the mail address.
    QTest::keyClick(ok, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), link(box, IDC_MAIL_LINK));

    // Space follows the focused link; Enter still presses OK.
    QTest::keyClick(link(box, IDC_MAIL_LINK), Qt::Key_Space);
    // Exactly one URL: moving through the links with Tab opened none of them.
    QCOMPARE(
        ui.openedUrls, QList<QUrl> {QUrl(QStringLiteral("mailto:") + CAboutDlg::mailAddress())});
    QVERIFY(box.isVisible());
    QTest::keyClick(link(box, IDC_MAIL_LINK), Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestAboutDlg::keyboardFocusShowsARectangle_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("ratio");
    // Four ratios with two palettes give eight rows. At 1.25 and 1.5 a logical pixel does not fill
    // whole device pixels, which is where a thin line is easiest to lose.
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("light palette at %g", ratio) << false << ratio;
        QTest::addRow("dark palette at %g", ratio) << true << ratio;
    }
}

// The row just above the link shows the focus rectangle in the link's
// colour after Tab, and nothing after a click.
void TestAboutDlg::keyboardFocusShowsARectangle()
{
    QFETCH(bool, dark);
    QFETCH(qreal, ratio);
    ScriptedUi ui;
    ui.openUrlResult = true;
    CAboutDlg box;
    if (dark)
        box.setPalette(darkPalette());
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    CHyperLink *web = link(box, IDC_WEB_LINK);
    const QRgb boxColour = box.palette().color(QPalette::Window).rgb();
    // The box around the link, at the device pixel ratio.
    const auto around = [&] {
        // Three logical pixels are added on each side, so the link's top edge is at row 3 of this
        // area and the row just above it is row 2.
        const QRect area = web->geometry().adjusted(-3, -3, 3, 3);
        QImage image(area.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(boxColour);
        // The box is rendered, not the link, because the rectangle lies outside the link's own
        // geometry. The region limits the painting to the area, whose corner lands at the image's
        // origin.
        box.render(&image, QPoint(), QRegion(area));
        return image;
    };
    const auto rowAbove = [&](const QImage &image, QRgb *seen) {
        // Logical row 2 of the area, one pixel above the link's top: the
        // device rows it covers; the fullest counts.
        int most = 0;
        // At ratio 1.25, logical row 2 reaches from 2.5 to 3.75 in device pixels, so device rows 2
        // and 3 are read; at 2 it is rows 4 and 5, at 1 just row 2.
        for (int y = int(2 * ratio); y < int(std::ceil(3 * ratio)); ++y) {
            int marked = 0;
            for (int x = 0; x < image.width(); ++x) {
                // The masks remove the alpha byte, so that only red, green and blue are compared.
                if ((image.pixel(x, y) & 0xFFFFFF) != (boxColour & 0xFFFFFF)) {
                    ++marked;
                    *seen = image.pixel(x, y);
                }
            }
            // At a broken ratio the line may fill just one of the device rows, so the fullest row
            // is taken and not their sum.
            most = std::max(most, marked);
        }
        return most;
    };
    // rowAbove() writes here only when it finds a pixel that differs from the box, and keeps the
    // last one it saw.
    QRgb seen = boxColour;

    QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(QApplication::focusWidget(), web);
    QCOMPARE(rowAbove(around(), &seen), 0);

    // The click has already focused the link, so the focus is taken back to OK and brought in
    // again with two Tabs, through the icon. That way it arrives from the keyboard, which is what
    // the rectangle depends on.
    box.GetDlgItem(IDOK)->setFocus();
    QTest::keyClick(box.GetDlgItem(IDOK), Qt::Key_Tab);
    QTest::keyClick(link(box, IDC_ICON_LINK), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), web);
    const QImage image = around();
    // A quarter of the width is enough, so a dotted line passes as well as a solid one, but a few
    // stray pixels do not.
    QVERIFY2(rowAbove(image, &seen) >= image.width() / 4,
        qPrintable(QString::number(rowAbove(image, &seen))));
    // Drawn in the link's colour, which stands out from the box at least as
    // far as a control's outline must (3:1).
    QCOMPARE(seen & 0xFFFFFF, web->linkColour().rgb() & 0xFFFFFF);
    QVERIFY(ContrastRatio(colourRef(seen), colourRef(boxColour)) >= 3);

    // It goes with the focus.
    QTest::keyClick(web, Qt::Key_Tab);
    QCOMPARE(rowAbove(around(), &seen), 0);
}

void TestAboutDlg::linksSpeakAsLinks()
{
    CAboutDlg box;
    box.show();
    const QString page = CAboutDlg::homepageUrl();
    const QString mail = CAboutDlg::mailAddress();
    // The icon shows no text, so its spoken name must be the page address, the same as for the web
    // link.
    const struct
    {
        int id;
        QString name;
        QString target;
    } links[] = {
        {IDC_ICON_LINK, page, page},
        {IDC_WEB_LINK, page, page},
        {IDC_MAIL_LINK, mail, QStringLiteral("mailto:") + mail},
    };
    for (const auto &l : links) {
        // Qt keeps and frees the interface, so the test must not delete it.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(link(box, l.id));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), l.name);
        QCOMPARE(face->text(QAccessible::Description), l.target);
        QVERIFY(face->state().focusable);
        // Traversed is the state of a link already followed; nothing has been clicked here.
        QVERIFY(!face->state().traversed);
        QVERIFY(face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

void TestAboutDlg::linkColoursAreReadableOnTheBox_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("state");
    // Three states on two boxes give six rows. The state is only a name here; the test brings it
    // about with clicks and focus changes.
    for (const char *state : {"unvisited", "focused", "visited"}) {
        QTest::addRow("light box, %s", state) << false << QString::fromLatin1(state);
        QTest::addRow("dark box, %s", state) << true << QString::fromLatin1(state);
    }
}

// On a light box the links keep their colours; on a dark one they take
// lighter tones of the same hues that keep 4.5:1 against it.
void TestAboutDlg::linkColoursAreReadableOnTheBox()
{
    QFETCH(bool, dark);
    QFETCH(QString, state);
    ScriptedUi ui;
    ui.openUrlResult = true;
    CAboutDlg box;
    if (dark)
        box.setPalette(darkPalette());
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    CHyperLink *web = link(box, IDC_WEB_LINK);
    COLORREF partColour = CHyperLink::m_crLinkColour;
    // Both remaining states start with a click, which follows the link and leaves it focused. For
    // "visited" the focus then moves on, and the expected colour changes a second time.
    if (state != QLatin1String("unvisited")) {
        QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(4, 4));
        partColour = CHyperLink::m_crFocusColour;
    }
    if (state == QLatin1String("visited")) {
        box.GetDlgItem(IDOK)->setFocus();
        partColour = CHyperLink::m_crVisitedColour;
    }

    const QRgb boxColour = box.palette().color(QPalette::Window).rgb();
    // Measured from the painted pixels and then compared with linkColour(), so that the colour
    // reported and the colour drawn cannot drift apart.
    const QRgb painted = textColourOf(paintedLink(web), boxColour);
    QCOMPARE(painted & 0xFFFFFF, web->linkColour().rgb() & 0xFFFFFF);
    if (dark) {
        // By the WCAG formula the dark box colour 0x353535 has a luminance of about 0.036, so
        // 4.5:1 asks for a link luminance of at least 4.5 * (0.036 + 0.05) - 0.05, about 0.34.
        QVERIFY2(ContrastRatio(colourRef(painted), colourRef(boxColour)) >= 4.5,
            qPrintable(QColor(painted).name()));
        // Only the hue must match, in whole degrees; lightness is free to change to reach the
        // contrast.
        QCOMPARE(QColor(painted).hslHue(), toQColor(partColour).hslHue());
    } else {
        QCOMPARE(painted & 0xFFFFFF, toQColor(partColour).rgb() & 0xFFFFFF);
    }
}

QTEST_MAIN(TestAboutDlg)
#include "tst_about_dlg.moc"
