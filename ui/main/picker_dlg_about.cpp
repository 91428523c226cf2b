// SPDX-License-Identifier: GPL-3.0-or-later
// The right-button rule and the About box.
#include "ui/main/picker_dlg.h"

#include "ui/dialogs/about_dlg.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Keeps a right-button release on the control it happened over. Buttons, edit
// boxes and scroll bars would otherwise hand it on to the window, which would
// open the About box; their own context menus are not touched.
class RightReleaseKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool keepsRightRelease(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

} // namespace

void CPickerDlg::installAboutTrigger()
{
    auto *keeper = new RightReleaseKeeper(this);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!keepsRightRelease(child))
            continue;
        // Also the parts inside: the viewport and scroll bars of a text box.
        child->installEventFilter(keeper);
        const QList<QWidget *> parts = child->findChildren<QWidget *>();
        for (QWidget *part : parts)
            part->installEventFilter(keeper);
    }
}

// Every right-button release that reaches the window itself opens the box:
// over its surface, its labels and its group boxes.
void CPickerDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        OnRButtonUp();
    TemplateDialog::mouseReleaseEvent(event);
}

void CPickerDlg::OnRButtonUp()
{
    CAboutDlg about(this);
    about.exec();
}
