// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/hyper_link.h"

#include "core/link_tone.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/platform_ui.h"
#include "ui/common/template_dialog.h"
#include "ui/hyperlink/hyper_link_accessible.h"
#include "ui/hyperlink/link_opening.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

QCursor *CHyperLink::m_hHandCursor = nullptr;
int CHyperLink::s_liveLinks = 0;

CHyperLink::CHyperLink(QWidget *parent)
    : QLabel(parent)
{
    ++s_liveLinks;
    static const bool accessible
        = (QAccessible::installFactory(&CHyperLinkAccessible::create), true);
    Q_UNUSED(accessible);
}

CHyperLink::~CHyperLink()
{
    delete m_focusFrame.data();
    // The hand is shared: it goes with the last link, not with the first one
    // that is deleted, so the links still open keep showing it.
    if (--s_liveLinks == 0) {
        delete m_hHandCursor;
        m_hHandCursor = nullptr;
    }
}

bool CHyperLink::SubclassDlgItem(int id, TemplateDialog *dialog)
{
    auto *label = dialog ? dialog->dlgItem<QLabel>(id) : nullptr;
    if (!label || label == this)
        return false;
    setTextFormat(label->textFormat());
    if (!label->pixmap().isNull())
        setPixmap(label->pixmap());
    else
        setText(label->text());
    setAlignment(label->alignment());
    setWordWrap(label->wordWrap());
    setFrameStyle(label->frameStyle());
    setLineWidth(label->lineWidth());
    setMidLineWidth(label->midLineWidth());
    setMargin(label->margin());
    setContentsMargins(label->contentsMargins());
    // A framed label indents its text by default; the link's text starts
    // where its client area starts.
    setIndent(0);
    setFont(label->font());
    setEnabled(label->isEnabled());
    dialog->replaceDlgItem(id, this);
    PreSubclassWindow();
    return true;
}

bool CHyperLink::hasOwnFont() const
{
    // A label that shows a picture draws no text: it has no font to underline
    // and nothing to fit.
    return pixmap().isNull() && picture().isNull() && !movie();
}

void CHyperLink::PreSubclassWindow()
{
    const bool textual = hasOwnFont();
    if (m_strURL.isEmpty())
        m_strURL = text();
    if (textual && text().isEmpty())
        setText(m_strURL);

    if (textual) {
        m_LinkFont = font();
        m_LinkFont.setUnderline(m_dwLinkFlags & LinkUnderlined);
        setFont(m_LinkFont);
        FitToText();
    } else {
        m_dwLinkFlags &= ~quint32(LinkFitToText);
    }

    if (!(m_dwLinkFlags & LinkNoHandCursor))
        LoadHandCursor();
    showHandCursor();

    setToolTip(m_strURL);
    setAutoFillBackground(false);
    setMouseTracking(true);
    // Tab reaches every link, so the keyboard can follow it with space.
    setFocusPolicy((m_dwLinkFlags & LinkFocusOnClick) ? Qt::StrongFocus : Qt::TabFocus);
    m_bAttached = true;
    repaintLink();
}

void CHyperLink::SetLinkURL(const QString &url)
{
    m_strURL = url;
    if (!m_bAttached)
        return;
    hide();
    FitToText();
    setToolTip(m_strURL);
    show();
}

void CHyperLink::FitToText()
{
    if (!(m_dwLinkFlags & LinkFitToText))
        return;

    // Edges in the parent's coordinates, right and bottom outside.
    const QRect outer = geometry();
    const QRect client = contentsRect();
    const int borderWidth = outer.width() - client.width();
    const int borderHeight = outer.height() - client.height();
    int left = outer.x();
    int top = outer.y();
    int right = outer.x() + outer.width();
    int bottom = outer.y() + outer.height();

    const QFontMetrics metrics(font());
    const int cx = metrics.horizontalAdvance(text());
    const int cy = metrics.height();

    // The symmetric cases halve the difference of the whole outer size,
    // truncating toward zero, and add the border allowance afterwards.
    if (alignment() & Qt::AlignVCenter) {
        const int m = (bottom - top - cy) / 2;
        top += m;
        bottom -= m;
    } else {
        bottom = top + cy;
    }
    if (alignment() & Qt::AlignHCenter) {
        const int n = (right - left - cx) / 2;
        left += n;
        right -= n;
    } else if (alignment() & Qt::AlignRight) {
        left = right - cx;
    } else {
        right = left + cx;
    }

    // Measured as one line, drawn as one line.
    setWordWrap(false);
    setGeometry(left, top, right - left + borderWidth, bottom - top + borderHeight);
    update();
}

void CHyperLink::LoadHandCursor()
{
    if (!m_hHandCursor)
        m_hHandCursor = new QCursor(Qt::PointingHandCursor);
}

const QCursor *CHyperLink::handCursor()
{
    return m_hHandCursor;
}

void CHyperLink::showHandCursor()
{
    // The hand is shown over every link once any link has loaded it, also
    // over one with LinkNoHandCursor.
    if (m_hHandCursor)
        setCursor(*m_hHandCursor);
    else
        unsetCursor();
}

QColor CHyperLink::linkColour() const
{
    COLORREF colour = m_crLinkColour;
    if (m_bHover && (m_dwLinkFlags & LinkHoverColour))
        colour = m_crHoverColour;
    else if (!(m_dwLinkFlags & LinkNoFocusColour) && m_bFocus)
        colour = m_crFocusColour;
    else if (m_bVisited)
        colour = m_crVisitedColour;
    // The box shows through the link, so its colour is the background.
    return toQColor(LinkToneOn(colour, toColourRef(palette().color(QPalette::Window))));
}

void CHyperLink::repaintLink()
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, linkColour());
    setPalette(colours);
    update();
    showFocusFrame();
}

void CHyperLink::FollowLink()
{
    // The opener may run the event loop while it waits for its verdict.
    const QPointer<CHyperLink> alive(this);
    const int r = OpenLink(m_strURL, SW_SHOW);
    if (!alive)
        return;
    if (r <= 32) {
        PlatformUi::instance().beep();
        ReportLinkError(r, window());
        return;
    }
    m_bVisited = true;
    repaintLink();
}

void CHyperLink::setFocusFlag(bool focus)
{
    if (focus == m_bFocus)
        return;
    m_bFocus = focus;
    // Qt gives a release to the widget that got the press; while the flag
    // is set the link looks at every release itself.
    if (focus)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool CHyperLink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched != this && m_bFocus
        && !(m_dwLinkFlags & LinkFollowOnPress)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *receiver = qobject_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && receiver && receiver->window() == window()
            && mouse->timestamp() != m_lastRelease) {
            // A release that its receiver ignores goes on to the receiver's
            // parents, and this filter sees it again at each.
            m_lastRelease = mouse->timestamp();
            const QPoint global = mouse->globalPosition().toPoint();
            // Only where the link is the widget under the pointer.
            if (window()->childAt(window()->mapFromGlobal(global)) == this)
                FollowLink();
        }
    }
    return QLabel::eventFilter(watched, event);
}

void CHyperLink::mousePressEvent(QMouseEvent *event)
{
    // The whole link takes the pointer's input; nothing goes on to the dialog.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dwLinkFlags & LinkFocusOnClick)
        setFocus(Qt::MouseFocusReason);
    if (m_dwLinkFlags & LinkFollowOnPress)
        FollowLink();
    setFocusFlag(true);
    repaintLink();
}

void CHyperLink::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is one more press.
    mousePressEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (m_bFocus && !(m_dwLinkFlags & LinkFollowOnPress))
        FollowLink();
}

void CHyperLink::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    if (!m_bHover && inside) {
        m_bHover = true;
        showHandCursor();
        repaintLink();
    } else if (m_bHover && !inside) {
        m_bHover = false;
        repaintLink();
    }
}

void CHyperLink::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    showHandCursor();
    if (!m_bHover) {
        m_bHover = true;
        repaintLink();
    }
}

void CHyperLink::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (m_bHover) {
        m_bHover = false;
        repaintLink();
    }
}

void CHyperLink::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_bFocusCue = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break; // back from another window: as it was
    default:
        m_bFocusCue = false;
        break;
    }
    setFocusFlag(true);
    repaintLink();
}

void CHyperLink::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_bFocusCue = false;
    m_bHover = false;
    setFocusFlag(false);
    repaintLink();
}

namespace {

// The focus rectangle of a link: a dotted frame drawn around the link, two
// pixels off its sides and one off its top and bottom, so that it crosses no
// letter of the text, which fills the link to its edges. It lies over the
// dialog as a sibling of the link, takes no input and draws nothing else.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(CHyperLink *link)
        : QWidget(link->parentWidget())
        , m_link(link)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        follow();
    }

    void follow()
    {
        setGeometry(m_link->geometry().adjusted(-2, -1, 2, 1));
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(m_link->linkColour(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    CHyperLink *m_link;
};

} // namespace

// Shown while the link has a focus that came from the keyboard.
void CHyperLink::showFocusFrame()
{
    const bool wanted = m_bFocusCue && hasFocus() && parentWidget();
    if (!wanted) {
        delete m_focusFrame.data();
        return;
    }
    if (!m_focusFrame)
        m_focusFrame = new FocusFrame(this);
    static_cast<FocusFrame *>(m_focusFrame.data())->follow();
    m_focusFrame->show();
}

void CHyperLink::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
    if (m_focusFrame)
        static_cast<FocusFrame *>(m_focusFrame.data())->follow();
}

void CHyperLink::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_focusFrame)
        static_cast<FocusFrame *>(m_focusFrame.data())->follow();
}

void CHyperLink::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new palette may turn the box dark or light; setting the same
    // colours again changes nothing, so this ends.
    if (event->type() == QEvent::PaletteChange && m_bAttached)
        repaintLink();
}

void CHyperLink::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        FollowLink();
        return;
    }
    // Enter and the rest go on to the dialog, so Enter still presses OK.
    QLabel::keyPressEvent(event);
}
