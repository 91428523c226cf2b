// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/hyper_link_accessible.h"

#include "ui/hyperlink/hyper_link.h"

// Answers accessibility queries for a link widget, overriding only what differs from an ordinary
// widget and passing the rest to QAccessibleWidget. create() makes the interface, and its queries
// read the widget anew through link(), so a changed text, target or visited mark needs no update
// here.
CHyperLinkAccessible::CHyperLinkAccessible(CHyperLink *link)
    : QAccessibleWidget(link, QAccessible::Link)
{ }

CHyperLink *CHyperLinkAccessible::link() const
{
    // The cast needs no check because the constructor accepts nothing but a CHyperLink.
    return static_cast<CHyperLink *>(widget());
}

QString CHyperLinkAccessible::text(QAccessible::Text t) const
{
    const CHyperLink *l = link();
    switch (t) {
    case QAccessible::Name:
        // A name set explicitly on the widget goes before the text it shows.
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        return l->text().isEmpty() ? l->linkUrl() : l->text();
    case QAccessible::Description:
        return l->linkUrl();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State CHyperLinkAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.traversed = link()->isVisited();
    return s;
}

QStringList CHyperLinkAccessible::actionNames() const
{
    return QStringList {pressAction()} + QAccessibleWidget::actionNames();
}

void CHyperLinkAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        link()->FollowLink();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList CHyperLinkAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface *CHyperLinkAccessible::create(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    // Null for other classes leaves them to Qt's remaining factories.
    if (auto *l = qobject_cast<CHyperLink *>(object))
        return new CHyperLinkAccessible(l);
    return nullptr;
}
