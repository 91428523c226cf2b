// SPDX-License-Identifier: GPL-3.0-or-later
// Two additions that leave every control as it is: the contrast figures in
// the tooltips of the preview's painted lines and of the swatch, and "Copy as
// CSS" in the context menu of the tag box.
#include "ui/main/picker_dlg.h"

#include "core/body_css.h"
#include "core/contrast.h"
#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolTip>

#include <array>

bool CPickerDlg::event(QEvent *event)
{
    // A tooltip event reaches the window when no control under the pointer
    // has a tooltip of its own: over the painted swatch and preview, the
    // group boxes, the labels and the background.
    if (event->type() == QEvent::ToolTip) {
        previewToolTip(static_cast<QHelpEvent *>(event));
        return true;
    }
    return TemplateDialog::event(event);
}

// The texts are built from the colours as they are now, each time they are
// asked for: by a tooltip, or by a screen reader through the description of
// the line or the swatch (picker_accessible.cpp). A line's figures are those
// of the colours the preview shows: while it simulates a colour-vision
// deficiency, the simulated ones, as a first line says.
QString CPickerDlg::lineTip(ColourElement element) const
{
    if (element == ColourElement::BGCOLOR)
        return {};
    const COLORREF background = previewColour(ColourElement::BGCOLOR);
    const COLORREF plainText = previewColour(ColourElement::TEXT);
    std::string tip = element == ColourElement::TEXT
        ? FormatLineContrastTip(plainText, background)
        : FormatLinkContrastTip(previewColour(element), background, plainText);
    if (m_vision != Vision::Normal)
        tip = "As seen with " + std::string(VisionName(m_vision)) + '\n' + tip;
    return QString::fromStdString(tip);
}

QString CPickerDlg::swatchTip() const
{
    return QString::fromStdString(FormatSwatchTip(*m_pCurrent));
}

void CPickerDlg::previewToolTip(QHelpEvent *event)
{
    const QPoint pos = event->pos();

    // The first two lines share the pixel row 391. The unvisited link's text
    // begins on it and is painted over the plain text, so the lower line
    // wins: the lines are looked at from the bottom up.
    const std::array<std::pair<QRect, ColourElement>, 4> lines {{
        {m_rcALinkLine, ColourElement::ALINK},
        {m_rcVLinkLine, ColourElement::VLINK},
        {m_rcLinkLine, ColourElement::LINK},
        {m_rcTextLine, ColourElement::TEXT},
    }};

    QString tip;
    QRect area;
    for (const auto &[rect, element] : lines) {
        if (rect.contains(pos)) {
            tip = lineTip(element);
            area = rect;
            break;
        }
    }
    if (tip.isEmpty() && m_rcSwatchFrame.contains(pos)) {
        tip = swatchTip();
        area = m_rcSwatchFrame;
    }

    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    // Leaving the line or the swatch hides the tip; the next one is built anew.
    QToolTip::showText(event->globalPos(), tip, this, area);
}

// The box's own menu, as an edit box offers it, with one entry more. Opened
// by the right button over the text (for the tag box the event arrives at
// the viewport; for a one-line box at the box) and by the keyboard (at the
// box itself): the Menu key, which the platform turns
// into a context-menu event for the focused control, and Shift+F10, which Qt
// leaves to the application on the X11 and Wayland desktops.
bool CPickerDlg::tagBoxEvent(QObject *watched, QEvent *event)
{
    // Every event of the application passes here: the cheap test first.
    if (event->type() != QEvent::ContextMenu && event->type() != QEvent::KeyPress)
        return false;
    auto *box = dlgItem<QPlainTextEdit>(IDC_BODY_TAG);
    return box && boxMenuEvent(watched, event, box, box->viewport(), &CPickerDlg::showTagMenu);
}

bool CPickerDlg::boxMenuEvent(QObject *watched, QEvent *event, QWidget *box, QWidget *mouseArea,
    void (CPickerDlg::*show)(const QPoint &globalPos))
{
    if (event->type() != QEvent::ContextMenu && event->type() != QEvent::KeyPress)
        return false;
    if (!box || (watched != box && watched != mouseArea))
        return false;

    if (event->type() == QEvent::ContextMenu) {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // On the box itself (its frame) only the keyboard's event opens the
        // menu, as in any edit box; the mouse's goes on to the window.
        if (watched == box && box != mouseArea
            && menuEvent->reason() != QContextMenuEvent::Keyboard)
            return false;
        menuEvent->accept();
        (this->*show)(menuEvent->globalPos());
        return true;
    }

#ifndef Q_OS_WIN // Windows makes Shift+F10 a context-menu event itself
    if (event->type() == QEvent::KeyPress && watched == box) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            // Where the platform puts a keyboard menu: at the text cursor.
            const QPoint pos = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menuEvent(
                QContextMenuEvent::Keyboard, pos, box->mapToGlobal(pos), key->modifiers());
            QCoreApplication::sendEvent(box, &menuEvent);
            return true;
        }
    }
#endif
    return false;
}

void CPickerDlg::showTagMenu(const QPoint &globalPos)
{
    auto *box = dlgItem<QPlainTextEdit>(IDC_BODY_TAG);
    QMenu *menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction *css = menu->addAction(QStringLiteral("Copy as CSS"));
    connect(css, &QAction::triggered, this, &CPickerDlg::copyTagAsCss);
    // Like the box's own menu, it opens and returns at once.
    menu->popup(globalPos);
}

void CPickerDlg::copyTagAsCss()
{
    // The case rule of the tag boxes, read now.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(FormatBodyCss(m_colours, lowercaseTags())));
}
