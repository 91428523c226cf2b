// SPDX-License-Identifier: GPL-3.0-or-later
// The right-button rule and the About box.
#include "ui/main/picker_dlg.h"

#include "ui/dialogs/about_dlg.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>

namespace {

bool keepsRightRelease(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

// Whether a right-button release at pos (the window's coordinates) opens the
// box: over the window's surface, a label or a group box it does; over an
// edit box, a button or a scroll bar (or a part inside one, such as the
// viewport of a text box) it does not, and neither does one outside.
bool releaseOpensAbout(const QWidget &window, QPoint pos)
{
    if (!window.rect().contains(pos))
        return false;
    for (const QWidget *w = window.childAt(pos); w && w != &window; w = w->parentWidget()) {
        if (keepsRightRelease(w))
            return false;
    }
    return true;
}

} // namespace

// Qt hands a release to the widget that got the press, wherever the pointer
// is then. This puts every right-button release inside the window where the
// pointer is: it opens the box or does nothing by that place, and no control
// or the window sees it otherwise. Context menus are windows of their own and
// are not touched.
bool CPickerDlg::rightReleaseEvent(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (mouse->button() != Qt::RightButton || !widget || widget == this || widget->window() != this)
        return false;
    const QPoint pos = mapFromGlobal(mouse->globalPosition().toPoint());
    mouse->accept();
    if (releaseOpensAbout(*this, pos))
        OnRButtonUp();
    return true;
}

void CPickerDlg::installAboutTrigger()
{
    // F1 opens the box too, for those who do not use a mouse.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &CPickerDlg::OnRButtonUp);
}

// A release that reaches the window itself (the press was on its surface)
// goes by the same rule.
void CPickerDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && releaseOpensAbout(*this, event->position().toPoint()))
        OnRButtonUp();
    TemplateDialog::mouseReleaseEvent(event);
}

void CPickerDlg::OnRButtonUp()
{
    CAboutDlg about(this);
    about.exec();
}
