// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_command_output.h"

#include "core/file_name_text.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

void PrintCommandError(std::string_view message)
{
    // What went before on standard output stays before it on a terminal.
    std::fflush(stdout);
    std::fputs(("swatchling: " + std::string(message) + '\n').c_str(), stderr);
}

int CommandUsageError(std::string_view message)
{
    PrintCommandError(message);
    std::fputs(
        (QCoreApplication::translate("PageCheck", "Try 'swatchling --help'.").toLocal8Bit() + '\n')
            .constData(),
        stderr);
    return 2;
}

QString ShownArgument(const QByteArray &argument)
{
    return QString::fromLocal8Bit(EscapedFileName(argument.toStdString()));
}

std::optional<CheckLevel> CheckLevelFrom(const QByteArray &value)
{
    if (value.compare("AA", Qt::CaseInsensitive) == 0)
        return CheckLevel::AA;
    if (value.compare("AAA", Qt::CaseInsensitive) == 0)
        return CheckLevel::AAA;
    return std::nullopt;
}
