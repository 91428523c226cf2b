// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Makes Interface the accessible interface of every Widget, Qt's pattern for
// custom widgets: the factory is installed once, before the first Widget is
// asked for its interface.
template<typename Widget, typename Interface>
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className())) {
        if (auto *widget = qobject_cast<Widget *>(object))
            return new Interface(widget);
    }
    return nullptr;
}

template<typename Widget, typename Interface> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&accessibleFactory<Widget, Interface>);
        return true;
    }();
    Q_UNUSED(installed);
}
