// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_command_output.h"

#include "core/file_name_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

bool CommandOptionGiven(
    int argc, const char *const argv[], std::initializer_list<std::string_view> names)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        // What follows "--" is a file name, so "-- --check" does not ask for the command.
        if (argument == "--")
            return false;
        // Whole arguments are compared: "--check=x" is no match.
        if (std::find(names.begin(), names.end(), argument) != names.end())
            return true;
    }
    return false;
}

PageCommandRun::PageCommandRun(int &argc, char **argv)
    : m_app(argc, argv)
{
    // Runs in the body, when the application object exists; m_app is declared before
    // m_translations, so it also outlives the translators.
    m_translations.install();
#ifdef SIGXFSZ
    // Holds for the whole process and is not undone when this object goes. The signal is not
    // defined on every platform, hence the test.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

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
    // Escaped while still bytes and decoded afterwards, so control bytes are gone before the text
    // becomes part of a message.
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
