// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the page commands (--check, --fix) share: how they are asked for,
// what they run in, their errors on standard error, the arguments they name
// in them, and the level they read.

#include "core/page_check.h"
#include "services/app_translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

// One of names stands among the arguments before any "--".
bool CommandOptionGiven(
    int argc, const char *const argv[], std::initializer_list<std::string_view> names);

// What a page command runs in, for as long as it lives: an application
// object for the catalogues and the system's locale (no GUI one, which would
// want a display), the catalogues installed, and a file-size limit that no
// longer ends the run in the middle of the results: the write fails with
// "File too large" instead, and is reported as a full disk is.
class PageCommandRun
{
public:
    PageCommandRun(int &argc, char **argv);

private:
    QCoreApplication m_app;
    AppTranslations m_translations;
};

// "swatchling: MESSAGE" on standard error, after what standard output holds
// so far; the message in the bytes the terminal is to get.
void PrintCommandError(std::string_view message);

// A command line that cannot be run: the message and where to look; 2.
int CommandUsageError(std::string_view message);

// An argument as a message shows it: the name of a file that starts with '-'
// comes back as an unknown option, and its escape sequences must not reach
// the terminal either.
QString ShownArgument(const QByteArray &argument);

// "AA" or "AAA", in any letter case.
std::optional<CheckLevel> CheckLevelFrom(const QByteArray &value);
