// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Holds no copy of the text: each query for the name reads lastNotice() from the widget, so a
// notice must be stored before it is shown.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<SpokenNotice *>(widget())->lastNotice();
        return {};
    }
};

// Qt calls this for objects of other classes too; nullptr leaves those to the other factories.
QAccessibleInterface *noticeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className())) {
        if (auto *notice = qobject_cast<SpokenNotice *>(object))
            return new NoticeAccessible(notice);
    }
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    // A static local is initialised once, so the factory is installed with the first notice and
    // not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(&noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString &text)
{
    // Stored before the check, so that lastNotice() is up to date even when accessibility is
    // inactive.
    m_last = text;
    if (!QAccessible::isActive())
        return;
    // Hidden and shown again, so that the same text twice is heard twice.
    hide();
    show();
}

void SpokenNotice::sayIn(QWidget *window, const QString &text)
{
    if (!window)
        return;
    // Only direct children count, so a notice deeper down, such as in a child dialog, is not taken
    // for this window's own.
    auto *notice = window->findChild<SpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new SpokenNotice(window);
    notice->say(text);
}
