// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the page commands (--check, --fix) say alike: their errors on
// standard error, the arguments they name in them, and the level they read.

#include "core/page_check.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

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
