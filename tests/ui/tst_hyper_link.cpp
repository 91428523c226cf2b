// SPDX-License-Identifier: GPL-3.0-or-later
// The hyperlink control: attaching to a template label, fitting to its text,
// the colours of its states, following the link, the shared hand cursor.

#include "res/resource.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/scripted_ui.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/template_dialog.h"
#include "ui/hyperlink/hyper_link.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The flags a link gets unless a test passes its own. The tests count on what they bring: an
// underlined text the link fits itself to, the hand cursor, following on the release and no hover
// colour. Tests that want more OR a flag on top, so a change here reaches those as well.
constexpr quint32 kInitialFlags = 0x15;

// A dialog whose labels the links are attached to: the web and mail links
// (IDC_WEB_LINK, IDC_MAIL_LINK) are text labels, the icon link
// (IDC_ICON_LINK) an icon label, IDOK the OK button.
class Host : public TemplateDialog
{
public:
    Host()
        : TemplateDialog(IDD_ABOUTBOX)
    { }
    // Prepare the label through this before attach(): once a link has taken over, the id leads to
    // the link, as fitsItsText checks through GetDlgItem.
    QLabel *label(int id) const { return dlgItem<QLabel>(id); }

    // Flags and target are set before the link takes over the label, so that the taking over
    // already works with them: an empty label can show the target as its text. Returns null if the
    // link could not attach. On success the caller keeps a plain pointer and need not delete it,
    // since the link goes with the host at the latest.
    CHyperLink *attach(int id, quint32 flags = kInitialFlags, const QString &url = QString())
    {
        auto *link = new CHyperLink;
        link->setLinkFlags(flags);
        // Null, not empty, stands for "no target": with the default argument SetLinkURL is not
        // called at all and the link has to take its target from the label's text.
        if (!url.isNull())
            link->SetLinkURL(url);
        // The link was made without a parent, so after a refusal nothing would free it but the
        // delete here.
        if (!link->SubclassDlgItem(id, this)) {
            delete link;
            return nullptr;
        }
        return link;
    }

    // QApplication::focusWidget() is null while none of the application's windows is active, and
    // setFocus() takes effect only in an active window, so tests about focus and its colour have
    // to wait here. Returns false if the window did not become active in time.
    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

// Which of the four link colours the link is drawn in: its underline is a
// solid line of exactly that colour.
QString drawnColour(CHyperLink *link)
{
    // grab() renders the widget afresh into a pixmap, so the result does not depend on a pending
    // repaint or on another window lying over the link.
    const QImage image = link->grab().toImage();
    // The values come from the link class, so a changed shade needs no change here; the names
    // serve only the comparisons and their failure output.
    const std::pair<COLORREF, const char *> colours[] = {
        {CHyperLink::m_crLinkColour, "blue"},
        {CHyperLink::m_crFocusColour, "teal"},
        {CHyperLink::m_crVisitedColour, "purple"},
        {CHyperLink::m_crHoverColour, "red"},
    };
    // Collects all matches instead of stopping at the first: a link drawn in two of the colours
    // gives "blue+red" and one drawn in none gives an empty string, and both fail a comparison
    // with a single name.
    QStringList found;
    for (const auto &[colour, name] : colours) {
        const QRgb rgb = toQColor(colour).rgb();
        bool seen = false;
        // Looks for one pixel of exactly this colour and stops both loops at the first. The masks
        // drop the alpha byte. Smoothed edges of letters are blends with the background and do not
        // match, which is why the search leans on the solid underline.
        for (int y = 0; y < image.height() && !seen; ++y) {
            for (int x = 0; x < image.width() && !seen; ++x)
                seen = (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
        }
        if (seen)
            found.append(QString::fromLatin1(name));
    }
    return found.join(QLatin1Char('+'));
}

// Sends the event straight to the widget, so the place of the real pointer does not matter.
// sendEvent() returns only after the handler has run, and the colour or cursor can be checked on
// the next line.
void pointerEnters(QWidget *w)
{
    const QPointF inside(2, 2);
    QEnterEvent enter(inside, w->mapTo(w->window(), inside), w->mapToGlobal(inside));
    QApplication::sendEvent(w, &enter);
}

// A plain QEvent is enough, as a leave carries no position.
void pointerLeaves(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

// The position is in the widget's own coordinates and may lie outside it: while a button is held,
// Qt keeps sending the moves to the widget that got the press, and (-10, -10) with the left button
// plays such a drag. The button argument stays NoButton because a move is not caused by one; the
// held ones go into buttons.
void pointerMoves(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), w->mapToGlobal(QPointF(pos)), Qt::NoButton,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Records the order of the beep and the message.
class OrderedUi : public ScriptedUi
{
public:
    // Both overrides write to this one list, because the count of beeps and the list of messages
    // kept by ScriptedUi cannot tell which of the two came first.
    QStringList order;
    void beep() override
    {
        order.append(QStringLiteral("beep"));
        ScriptedUi::beep();
    }
    // Passes the call on, so the message is also recorded in ui.messages and answered as usual.
    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &text,
        const QString &caption, QMessageBox::Icon icon,
        QMessageBox::StandardButtons buttons) override
    {
        order.append(QStringLiteral("message"));
        return ScriptedUi::messageBox(parent, text, caption, icon, buttons);
    }
};

const QString kWeb = QStringLiteral("https://swatchling.example.org/");
// Compared as a whole, line breaks included, so a change to the wording in the link has to be made
// here too.
const QString kNoAssociation = QStringLiteral(
    "Can't open link:\n\nThere is no application associated\nwith the given filename extension.");

} // namespace

// A typical test prepares a label of the Host, attaches a link over it, shows the dialog if focus
// or visibility counts, sends events and then reads the drawn colour, the link's own state or the
// records of the scripted UI. That UI is not handed to the link: creating it is enough for
// openings, beeps and messages to arrive there. It is declared before the Host, so it outlives the
// links that report to it. The hand cursor is shared by the links of the whole program, so a link
// left alive would carry over into the next test.
class TestHyperLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void fitsItsText_data();
    void fitsItsText();
    void takesItsTextAndTarget_data();
    void takesItsTextAndTarget();
    void setLinkUrlRefitsAndShows();
    void iconKeepsItsSizeAndPicture();

    void coloursFollowFocusClickAndFollow();
    void hoverColourWhilePointerIsOver();
    void noFocusColourShowsVisitedAtOnce();
    void followOnPressOpensOnThePress();
    void spaceFollowsOtherKeysDoNot();
    void failedFollowBeepsThenReports();
    void onlyARealOpeningMarksItVisited_data();
    void onlyARealOpeningMarksItVisited();
    void releaseOverTheFocusedLinkAfterAPressElsewhere_data();
    void releaseOverTheFocusedLinkAfterAPressElsewhere();

    void handCursorStaysWhileAnyLinkLives();
    void noHandCursorLinkShowsALoadedHand();

private:
    // No association of the real desktop is ever used: a failing desktop
    // leaves nothing to fall back on.
    std::unique_ptr<FakeDesktop> m_desktop;
};

void TestHyperLink::initTestCase()
{
    // Made once, before the first test, and kept until the test object goes, so tests that set up
    // no desktop of their own run under it too. onlyARealOpeningMarksItVisited creates a second
    // one for its own duration.
    m_desktop = std::make_unique<FakeDesktop>();
}

// Qt Test runs this after each test function and each of its data rows, so a leftover is reported
// at the test that caused it and not at a later one.
void TestHyperLink::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(!CHyperLink::handCursor());
}

// The rows give only the input. The expected rectangle is worked out in the test from font
// metrics, since the size of a text depends on the fonts of the machine.
void TestHyperLink::fitsItsText_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QString>("text");

    const int top = int(Qt::AlignTop);
    const int left = int(Qt::AlignLeft);
    const QString text = QStringLiteral("swatchling.example.org");
    QTest::newRow("left: the text's size at the same top-left corner")
        << (left | top) << QSize(200, 20) << false << text;
    // An odd width: a text of even width then leaves an odd remainder, which cannot be split
    // equally.
    QTest::newRow("centred: half the difference on each side")
        << (int(Qt::AlignHCenter) | top) << QSize(201, 20) << false << text;
    QTest::newRow("right: the right edge stays")
        << (int(Qt::AlignRight) | top) << QSize(200, 20) << false << text;
    QTest::newRow("centred vertically in a taller control")
        << int(Qt::AlignLeft | Qt::AlignVCenter) << QSize(200, 20) << false << text;
    // Lower than a usual line of text, so the margin above and below comes out negative and the
    // link has to grow both ways.
    QTest::newRow("centred vertically in a lower control")
        << int(Qt::AlignLeft | Qt::AlignVCenter) << QSize(200, 10) << false << text;
    QTest::newRow("left with a border keeps its allowance")
        << (left | top) << QSize(200, 20) << true << text;
    QTest::newRow("right with a border keeps its allowance")
        << (int(Qt::AlignRight) | top) << QSize(200, 20) << true << text;
    QTest::newRow("a text wider than the control makes it grow")
        << (left | top) << QSize(60, 20) << false
        << QStringLiteral("https://swatchling.example.org/a/rather/long/address/");
}

void TestHyperLink::fitsItsText()
{
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(bool, border);
    QFETCH(QString, text);
    Host host;
    QLabel *label = host.label(IDC_WEB_LINK);
    // A corner away from the origin, with two different coordinates, lets a lost or swapped offset
    // show.
    const QRect before(QPoint(20, 30), size);
    label->setGeometry(before);
    label->setAlignment(Qt::Alignment(alignment));
    label->setText(text);
    if (border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);

    CHyperLink *link = host.attach(IDC_WEB_LINK);
    QVERIFY(link);
    QCOMPARE(host.GetDlgItem(IDC_WEB_LINK), link);
    QVERIFY(link->font().underline());

    // Measured with the link's font after attaching, not the label's, because attaching sets the
    // underline and the link fits itself to the font it draws with.
    const QFontMetrics metrics(link->font());
    const int cx = metrics.horizontalAdvance(text);
    const int cy = metrics.height();
    QVERIFY(cx > 0 && cy > 0);
    // A plain box frame of the default line width takes one pixel on each side, hence two in width
    // and two in height.
    const int allowance = border ? 2 : 0;
    // setTop() and setLeft() of a QRect move just that edge and so change the size; the height and
    // the width therefore have to be set after them.
    QRect expected;
    if (alignment & Qt::AlignVCenter) {
        // The division drops the fraction towards zero. For a control 10 high and a text 16 high,
        // m is -3: the top moves up by 3 and the height becomes 10 + 6 = 16. For a text 17 high, m
        // is still -3 and the link stays 16 high, one pixel short of the text.
        const int m = (before.height() - cy) / 2;
        expected.setTop(before.top() + m);
        expected.setHeight(before.height() - 2 * m);
    } else {
        expected.setTop(before.top());
        expected.setHeight(cy + allowance);
    }
    if (alignment & Qt::AlignHCenter) {
        // The same margin is taken off both sides, so an odd remainder stays in the link. With a
        // width of 201 and a text of 132, n is 69 / 2 = 34 and the link is 201 - 68 = 133 wide,
        // one pixel more than its text.
        const int n = (before.width() - cx) / 2;
        expected.setLeft(before.left() + n);
        expected.setWidth(before.width() - 2 * n);
    } else if (alignment & Qt::AlignRight) {
        // The outer left edge goes to the text's width before the right edge;
        // the border allowance is added beyond it.
        expected.setLeft(before.left() + before.width() - cx);
        // With a border the right edge thus ends beyond the label's: for a width of 200 and a text
        // of 150 the left edge moves in by 50 and the width is 152, so the link reaches to 202.
        expected.setWidth(cx + allowance);
    } else {
        expected.setLeft(before.left());
        expected.setWidth(cx + allowance);
    }
    QCOMPARE(link->geometry(), expected);
    // Inside the frame exactly the text's size must be left. Centred links are exempt, as their
    // halved remainder can differ from the text by a pixel.
    if (border && !(alignment & (Qt::AlignHCenter | Qt::AlignVCenter)))
        QCOMPARE(link->contentsRect().size(), QSize(cx, cy));
}

void TestHyperLink::takesItsTextAndTarget_data()
{
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");

    QTest::newRow("no target: the text is the target") << kWeb << QString() << kWeb << kWeb;
    QTest::newRow("no text: the target is the text") << QString() << "mailto:a@example.org"
                                                     << "mailto:a@example.org"
                                                     << "mailto:a@example.org";
    QTest::newRow("both: each stays") << "a@example.org"
                                      << "mailto:a@example.org"
                                      << "a@example.org"
                                      << "mailto:a@example.org";
}

void TestHyperLink::takesItsTextAndTarget()
{
    QFETCH(QString, labelText);
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, target);
    Host host;
    host.label(IDC_WEB_LINK)->setText(labelText);

    CHyperLink *link = host.attach(IDC_WEB_LINK, kInitialFlags, url);

    QCOMPARE(link->text(), text);
    QCOMPARE(link->linkUrl(), target);
    // The tool tip shows the target, not the text; only the row with both given can tell the two
    // apart.
    QCOMPARE(link->toolTip(), target);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void TestHyperLink::setLinkUrlRefitsAndShows()
{
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK);
    // isVisible() is true only for a widget whose window is shown too, so the last check needs the
    // host on the screen.
    QVERIFY(host.showActive());
    // Hiding the link and changing its text gives the call below something to do: it must fit the
    // link to the text it has now and show it again, without putting the address in place of the
    // text.
    link->hide();
    link->setText(QStringLiteral("a longer text than the address before"));

    link->SetLinkURL(QStringLiteral("https://other.example.org/"));

    QCOMPARE(link->toolTip(), QStringLiteral("https://other.example.org/"));
    QCOMPARE(link->text(), QStringLiteral("a longer text than the address before"));
    QCOMPARE(link->width(), QFontMetrics(link->font()).horizontalAdvance(link->text()));
    QVERIFY(link->isVisible());
}

void TestHyperLink::iconKeepsItsSizeAndPicture()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    Host host;
    QLabel *icon = host.label(IDC_ICON_LINK);
    QPixmap picture(32, 32);
    picture.fill(Qt::darkCyan);
    icon->setPixmap(picture);
    icon->resize(32, 32);
    const QRect before = icon->geometry();

    CHyperLink *link = host.attach(IDC_ICON_LINK, kInitialFlags, kWeb);
    // Setting the target again refits a text link, as setLinkUrlRefitsAndShows checks; here it
    // must leave the geometry alone.
    link->SetLinkURL(kWeb);

    QCOMPARE(link->geometry(), before);
    QVERIFY(!link->pixmap().isNull());
    QVERIFY(link->text().isEmpty());
    QVERIFY(!link->font().underline());
    // The link has to be without this flag whatever it was attached with: its text is empty, and
    // fitting to that would leave no room for the picture.
    QVERIFY(!(link->linkFlags() & CHyperLink::LinkFitToText));
    QCOMPARE(link->toolTip(), kWeb);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(host.showActive());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ui.openedUrls, QList<QUrl> {QUrl(kWeb)});
}

void TestHyperLink::coloursFollowFocusClickAndFollow()
{
    ScriptedUi ui;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK);
    QVERIFY(host.showActive());
    QCOMPARE(drawnColour(link), QStringLiteral("blue"));

    // With the initial flags the pointer does not change the colour.
    pointerEnters(link);
    QCOMPARE(drawnColour(link), QStringLiteral("blue"));

    // The press only takes the focus, and the following waits for the release. Teal therefore
    // comes from the focus here, not from a visit.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(QApplication::focusWidget(), link);
    QCOMPARE(drawnColour(link), QStringLiteral("teal"));

    // The desktop fails and nothing is registered for HTML pages.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.beeps, 1);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].text, kNoAssociation);
    QCOMPARE(drawnColour(link), QStringLiteral("teal"));

    // Teal covers up whether the link counts as visited. Only with the focus elsewhere does blue
    // prove that the failed attempt did not mark it.
    host.GetDlgItem(IDOK)->setFocus();
    QCOMPARE(drawnColour(link), QStringLiteral("blue"));

    ui.openUrlResult = true;
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    // Two, because the failed attempt was recorded as well.
    QCOMPARE(ui.openedUrls.size(), 2);
    QCOMPARE(ui.openedUrls.last(), QUrl(kWeb));
    QCOMPARE(drawnColour(link), QStringLiteral("teal"));

    host.GetDlgItem(IDOK)->setFocus();
    QCOMPARE(drawnColour(link), QStringLiteral("purple"));

    // A release while focused follows again, a release outside does not.
    link->setFocus();
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.openedUrls.size(), 3);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, 3));
    QCOMPARE(ui.openedUrls.size(), 3);
}

void TestHyperLink::hoverColourWhilePointerIsOver()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK, kInitialFlags | CHyperLink::LinkHoverColour);
    QVERIFY(host.showActive());

    pointerEnters(link);
    QCOMPARE(drawnColour(link), QStringLiteral("red"));
    pointerLeaves(link);
    QCOMPARE(drawnColour(link), QStringLiteral("blue"));

    pointerEnters(link);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.openedUrls.size(), 1);
    // By now the link is hovered, focused and visited at once, and red wins. The steps below take
    // these away one by one and show the rank: hover before focus, focus before visited, visited
    // before the plain colour.
    QCOMPARE(drawnColour(link), QStringLiteral("red"));

    // Dragged out with the button down, the pointer leaves the link.
    pointerMoves(link, QPoint(-10, -10), Qt::LeftButton);
    QCOMPARE(drawnColour(link), QStringLiteral("teal"));
    // No enter event comes first: a move inside the link has to be enough to start the hover
    // again.
    pointerMoves(link, QPoint(3, 3));
    QCOMPARE(drawnColour(link), QStringLiteral("red"));

    // Losing the focus also ends the hover until the pointer moves again.
    host.GetDlgItem(IDOK)->setFocus();
    QCOMPARE(drawnColour(link), QStringLiteral("purple"));
    pointerMoves(link, QPoint(4, 3));
    QCOMPARE(drawnColour(link), QStringLiteral("red"));
}

void TestHyperLink::noFocusColourShowsVisitedAtOnce()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK, kInitialFlags | CHyperLink::LinkNoFocusColour);
    QVERIFY(host.showActive());

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));

    // Checked before the colour, since an unfocused visited link is purple even without the flag.
    QCOMPARE(QApplication::focusWidget(), link);
    QCOMPARE(drawnColour(link), QStringLiteral("purple"));
}

void TestHyperLink::followOnPressOpensOnThePress()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK, kInitialFlags | CHyperLink::LinkFollowOnPress);
    QVERIFY(host.showActive());

    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.openedUrls.size(), 1);
    // A release over the focused link normally follows it; with this flag it must not open the
    // target a second time.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ui.openedUrls.size(), 1);
}

void TestHyperLink::spaceFollowsOtherKeysDoNot()
{
    ScriptedUi ui;
    ui.openUrlResult = true;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK);
    QVERIFY(host.showActive());
    link->setFocus();

    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(ui.openedUrls, QList<QUrl> {QUrl(kWeb)});
    QTest::keyClick(link, Qt::Key_A);
    QTest::keyClick(link, Qt::Key_Right);
    QCOMPARE(ui.openedUrls.size(), 1);
}

void TestHyperLink::failedFollowBeepsThenReports()
{
    OrderedUi ui;
    Host host;
    host.label(IDC_WEB_LINK)->setText(QString());
    CHyperLink *link = host.attach(IDC_WEB_LINK);
    QVERIFY(link->text().isEmpty() && link->linkUrl().isEmpty());

    // Called directly on a host that was never shown, as neither focus nor drawing plays a part
    // here. Text and target are both empty, so there is nothing that could be opened.
    link->FollowLink();

    // A real message box holds up its caller until it is answered, so a beep after it would come
    // too late.
    QCOMPARE(ui.order, (QStringList {QStringLiteral("beep"), QStringLiteral("message")}));
    QCOMPARE(ui.messages[0].text, kNoAssociation);
    QCOMPARE(ui.messages[0].caption, QStringLiteral("Swatchling"));
    QCOMPARE(ui.messages[0].icon, QMessageBox::Warning);
    // Asked of the link itself instead of the drawn pixels, because an empty text has no underline
    // to look at.
    QCOMPARE(link->linkColour(), toQColor(CHyperLink::m_crLinkColour));
}

void TestHyperLink::onlyARealOpeningMarksItVisited_data()
{
    // The content of a script that takes the place of xdg-open. The two rows differ only in its
    // exit status, and that decides whether the link counts as visited.
    QTest::addColumn<QByteArray>("xdgOpen");
    QTest::addColumn<bool>("visited");
    QTest::newRow("xdg-open opens it") << QByteArray("#!/bin/sh\nexit 0\n") << true;
    QTest::newRow("xdg-open finds no tool, nothing for HTML pages")
        << QByteArray("#!/bin/sh\nexit 3\n") << false;
}

void TestHyperLink::onlyARealOpeningMarksItVisited()
{
#ifdef SWATCHLING_XDG_OPEN
    QFETCH(QByteArray, xdgOpen);
    QFETCH(bool, visited);
    FakeDesktop desktop;
    desktop.setXdgOpen(xdgOpen);
    // Unlike in the tests with ScriptedUi, no result is preset here: whether the opening worked
    // comes from the script, while openings, beeps and messages are still recorded.
    DesktopOpenerUi ui;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK);
    QVERIFY(host.showActive());

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    // Takes the focus off the link, whose colour would otherwise hide the visited one.
    host.GetDlgItem(IDOK)->setFocus();

    QCOMPARE(ui.openedUrls, QList<QUrl> {QUrl(kWeb)});
    QCOMPARE(drawnColour(link), QLatin1String(visited ? "purple" : "blue"));
    QCOMPARE(ui.beeps, visited ? 0 : 1);
    QCOMPARE(ui.messages.size(), visited ? 0 : 1);
    if (!visited)
        QCOMPARE(ui.messages[0].text, kNoAssociation);
#else
    QSKIP("links are opened through xdg-open only on freedesktop systems");
#endif
}

void TestHyperLink::releaseOverTheFocusedLinkAfterAPressElsewhere_data()
{
    // Where the left button goes down: the box's own surface, a plain label
    // ("Web:", template 12, 62), or the OK button, which takes the focus.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("follows");
    QTest::newRow("press on the box's surface") << QPoint(3, 3) << true;
    // The press points are in the window's pixels. mapDialogRect() turns the template's units into
    // them, so the points keep hitting their controls when the dialog font changes.
    QTest::newRow("press on a label")
        << TemplateDialog::mapDialogRect(QRect(12, 62, 18, 8)).center() << true;
    QTest::newRow("press on OK, which takes the focus")
        << TemplateDialog::mapDialogRect(QRect(63, 98, 50, 14)).center() << false;
}

// Qt gives the release to what got the press; the focused link follows
// anyway when the release is over it.
void TestHyperLink::releaseOverTheFocusedLinkAfterAPressElsewhere()
{
    QFETCH(QPoint, press);
    QFETCH(bool, follows);
    ScriptedUi ui;
    ui.openUrlResult = true;
    Host host;
    host.label(IDC_WEB_LINK)->setText(kWeb);
    CHyperLink *link = host.attach(IDC_WEB_LINK);
    QVERIFY(host.showActive());
    // The mouse events go to the window and not to a widget, so that Qt itself picks the receiver
    // as it does for a real mouse; sent to the link directly, they would bypass what is tested
    // here. The handle exists only once the host has been shown.
    QWindow *window = host.windowHandle();
    // A widget's geometry is relative to its parent, so it can serve as a window position only
    // because the link lies directly in the dialog.
    const QPoint overLink = link->geometry().center();

    // Gives the link the focus and makes the first opening, from which the counts below go on.
    QTest::mouseClick(window, Qt::LeftButton, {}, overLink);
    QCOMPARE(ui.openedUrls.size(), 1);
    QCOMPARE(QApplication::focusWidget(), link);

    QTest::mousePress(window, Qt::LeftButton, {}, press);
    // In the row that presses OK the release lies outside that button, so it is not clicked and
    // the dialog stays open for the steps that follow.
    QTest::mouseRelease(window, Qt::LeftButton, {}, overLink);
    QCOMPARE(ui.openedUrls.size(), follows ? 2 : 1);

    // A release elsewhere follows nothing.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(ui.openedUrls.size(), follows ? 2 : 1);

    // Once the focus has gone, a release over the link does nothing.
    host.GetDlgItem(IDOK)->setFocus();
    // A press on the box's surface does not move the focus, as the first row shows, so OK still
    // has it at the release.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(window, Qt::LeftButton, {}, overLink);
    QCOMPARE(ui.openedUrls.size(), follows ? 2 : 1);
}

void TestHyperLink::handCursorStaysWhileAnyLinkLives()
{
    {
        // The inner scope ends this host, and with it the second link; the check after the block
        // depends on that.
        Host host;
        host.label(IDC_WEB_LINK)->setText(kWeb);
        host.label(IDC_MAIL_LINK)->setText(QStringLiteral("a@example.org"));
        CHyperLink *first = host.attach(IDC_WEB_LINK);
        CHyperLink *second = host.attach(IDC_MAIL_LINK);
        QCOMPARE(second->cursor().shape(), Qt::PointingHandCursor);

        // The hand must not go with the first link, as the second still uses it.
        delete first;

        QVERIFY(CHyperLink::handCursor());
        pointerEnters(second);
        QCOMPARE(second->cursor().shape(), Qt::PointingHandCursor);
    }
    // The last link took the hand with it; the next one loads it again.
    QVERIFY(!CHyperLink::handCursor());
    Host host;
    CHyperLink *again = host.attach(IDC_WEB_LINK, kInitialFlags, kWeb);
    QCOMPARE(again->cursor().shape(), Qt::PointingHandCursor);
}

void TestHyperLink::noHandCursorLinkShowsALoadedHand()
{
    Host host;
    // As the only link alive, this one loads no hand, so the arrow stays.
    CHyperLink *plain
        = host.attach(IDC_WEB_LINK, kInitialFlags | CHyperLink::LinkNoHandCursor, kWeb);
    pointerEnters(plain);
    QCOMPARE(plain->cursor().shape(), Qt::ArrowCursor);

    // This link loads the shared hand. Its pointer is not kept, as the host takes care of it.
    host.attach(IDC_MAIL_LINK, kInitialFlags, QStringLiteral("mailto:a@example.org"));
    // Entered again, so that the first link can pick up the hand loaded since the last time.
    pointerEnters(plain);
    QCOMPARE(plain->cursor().shape(), Qt::PointingHandCursor);
}

// Creates the QApplication the widgets need and runs the private slots. The include after it
// brings in the meta-object code, which has to be compiled here because the class is declared in
// this source file.
QTEST_MAIN(TestHyperLink)
#include "tst_hyper_link.moc"
