// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// --help (-h) and --version, answered before any window or display is
// needed. Every other flag is still left alone (Qt takes its own, --check is
// app/page_check_command.h's, the rest are ignored).

#include <cstdio>
#include <string>

// The text to print on standard output for a --help, -h or --version among
// the arguments (the first of them counts), or an empty string when there is
// none. The value of a Qt option that takes one (-style NAME) is no option.
std::string informationRequestText(int argc, const char *const argv[]);

// The usage and the version texts themselves; the usage in the language of
// the translators installed (English without).
std::string usageText();
std::string versionText();

// Prints text on out; when it cannot be written whole, says so on err and
// answers 1 (the exit status), otherwise 0.
int printInformation(const std::string &text, std::FILE *out, std::FILE *err);
