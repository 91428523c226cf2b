// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label of a dialog that acts as a hyperlink.
//
// The link draws its text in a colour that follows its state, in an
// underlined variant of its own font, shows the pointing hand and a tooltip
// with its target while the pointer is over it, fits itself to its text and
// opens its target (FollowLink, through OpenLink) when it is clicked or when
// space is pressed while it has the focus. It is bound to a label that a
// dialog template already made (SubclassDlgItem) and takes that label's
// place.
//
// The text colour, the first rule that applies:
//   pointer over it and LinkHoverColour      hover colour (red)
//   focused, LinkNoFocusColour clear          focus colour (teal)
//   opened successfully at least once         visited colour (purple)
//   otherwise                                 link colour (blue)
// A left-button press gives it the focus; while it has the focus every
// left-button release over it follows the link, until the focus goes, also
// one whose press was elsewhere in its window. On a dark box (see
// core/link_tone.h) each colour takes a lighter tone of its hue that keeps
// 4.5:1. Tab reaches it too; then a focus rectangle is drawn around it,
// which a click does not bring, so the mouse sees the link as it always was. Screen readers
// hear it as a link with its target (CHyperLinkAccessible).

#include "core/colour.h"

#include <QLabel>
#include <QPointer>

class QCursor;
class TemplateDialog;

class CHyperLink : public QLabel
{
    Q_OBJECT

public:
    // The bits of m_dwLinkFlags.
    enum : quint32 {
        LinkUnderlined = 0x01, // the link font is underlined
        LinkHoverColour = 0x02, // the hover colour while the pointer is over it
        LinkFitToText = 0x04, // resized to its text when attached and on SetLinkURL
        LinkFollowOnPress = 0x08, // followed on the press instead of the release
        LinkFocusOnClick = 0x10, // a left-button press gives it the focus
        LinkNoHandCursor = 0x20, // attaching does not load the shared hand
        LinkNoFocusColour = 0x40, // the focus colour is never used
    };

    // The class-wide colours, red in the low byte.
    static constexpr COLORREF m_crLinkColour = 0x00FF0000; // #0000FF
    static constexpr COLORREF m_crFocusColour = 0x00808000; // #008080
    static constexpr COLORREF m_crVisitedColour = 0x00800080; // #800080
    static constexpr COLORREF m_crHoverColour = 0x000000FF; // #FF0000

    explicit CHyperLink(QWidget *parent = nullptr);
    ~CHyperLink() override;

    // Takes the place of label id of dialog and attaches to it: the label's
    // text, picture, alignment, frame and font carry over. False when the
    // dialog has no such label.
    bool SubclassDlgItem(int id, TemplateDialog *dialog);

    // Stores the target. On an attached link it also refits the link, shows
    // the target as its tooltip and shows the link; the text stays.
    void SetLinkURL(const QString &url);
    const QString &linkUrl() const { return m_strURL; }

    quint32 linkFlags() const { return m_dwLinkFlags; }
    // Nothing in the program changes the flags after construction.
    void setLinkFlags(quint32 flags) { m_dwLinkFlags = flags; }

    // Resizes the link to its text as one line, when LinkFitToText is set.
    void FitToText();
    // Opens the target; success marks the link visited, failure beeps and
    // shows the message.
    void FollowLink();

    // The colour that the rules above give now, in its tone for the box.
    QColor linkColour() const;
    bool isVisited() const { return m_bVisited; }

    // The shared pointing hand, loaded once and kept while any link lives.
    static void LoadHandCursor();
    static const QCursor *handCursor();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Sees the left-button releases of the application while m_bFocus is set.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PreSubclassWindow();
    void repaintLink();
    void setFocusFlag(bool focus);
    void showFocusFrame();
    void showHandCursor();
    bool hasOwnFont() const;

    bool m_bFocus = false;
    bool m_bHover = false;
    bool m_bVisited = false;
    quint32 m_dwLinkFlags = LinkUnderlined | LinkFitToText | LinkFocusOnClick;
    QString m_strURL;
    QFont m_LinkFont;
    bool m_bAttached = false;
    bool m_bFocusCue = false; // the focus came from the keyboard: show it
    QPointer<QWidget> m_focusFrame; // drawn around the link while it shows
    quint64 m_lastRelease = ~quint64(0); // the time of the last release eventFilter() saw

    static QCursor *m_hHandCursor;
    static int s_liveLinks;
};
