// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_arguments.h"

#include <QCoreApplication>
#include <QStringList>

QList<QByteArray> nativeArguments(int argc, char *argv[])
{
    QList<QByteArray> arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    const QStringList wide = QCoreApplication::arguments();
    for (const QString &argument : wide)
        arguments.append(argument.toUtf8());
#else
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
#endif
    return arguments;
}

QByteArray commandLineFileName(const QList<QByteArray> &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        // An empty argument names no file, so the search goes on past it.
        if (argument.isEmpty() || argument.startsWith('-'))
            continue;
#ifdef Q_OS_WIN
        // There "/" begins a flag too; elsewhere it begins every absolute
        // path, which a file manager passes.
        if (argument.startsWith('/'))
            continue;
#endif
        return argument;
    }
    return {};
}
