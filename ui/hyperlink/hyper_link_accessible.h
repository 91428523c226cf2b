// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears of a CHyperLink: the role Link, its text as the
// name (the target for a picture without text), the target as the
// description, "visited" as the traversed state, and a press action that
// follows it.

#include <QAccessibleWidget>

class CHyperLink;

class CHyperLinkAccessible : public QAccessibleWidget
{
public:
    explicit CHyperLinkAccessible(CHyperLink *link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // For QAccessible::installFactory: an interface for every CHyperLink.
    static QAccessibleInterface *create(const QString &className, QObject *object);

private:
    CHyperLink *link() const;
};
