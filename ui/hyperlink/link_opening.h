// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening a link's target, and the message for a failure.
//
// OpenLink first hands the target to the desktop (PlatformUi::openUrl: the
// desktop's handler for a web address or a "mailto:" address; on Linux
// xdg-open, whose exit status says whether it found one). When that
// fails it falls back on the program registered for opening ".htm" pages
// (AssociationReader), started with the target as an argument of its own.
//
// Results are plain integers: above 32 means the target was handed on, 32 or
// less is one of the codes below. Code 0 means out of memory or resources.

#include <QString>

class AssociationReader;
class QWidget;

// What a successful opening returns.
inline constexpr int kLinkOpened = 33;

// The codes have the names and values of Windows's own. Where <windows.h>
// and <shellapi.h> came first, their macros of the same values stand in.
#ifndef SE_ERR_FNF
inline constexpr int SE_ERR_FNF = 2;
inline constexpr int SE_ERR_PNF = 3;
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_OOM = 8;
inline constexpr int SE_ERR_SHARE = 26;
inline constexpr int SE_ERR_ASSOCINCOMPLETE = 27;
inline constexpr int SE_ERR_DDETIMEOUT = 28;
inline constexpr int SE_ERR_DDEFAIL = 29;
inline constexpr int SE_ERR_DDEBUSY = 30;
inline constexpr int SE_ERR_NOASSOC = 31;
inline constexpr int SE_ERR_DLLNOTFOUND = 32;
#endif
#ifndef ERROR_BAD_FORMAT
inline constexpr int ERROR_BAD_FORMAT = 11;
#endif

// The window show command that links pass; the desktop has no use for it.
#ifndef SW_SHOW
inline constexpr int SW_SHOW = 5;
#endif

// Opens target, in this order:
//  1. the desktop: kLinkOpened when it took the target, else SE_ERR_NOASSOC
//     (the desktop says no more than that), which is returned whenever the
//     fallback has nothing to run: an empty target, no ".htm" program, no
//     open command for it;
//  2. the open command of the ".htm" program, cut at its first placeholder
//     (splitOpenCommand), the target appended as one more argument, started
//     detached without a shell: kLinkOpened, or SE_ERR_FNF for no program
//     (also an empty command), SE_ERR_PNF for a missing folder,
//     SE_ERR_ACCESSDENIED for a program that may not be run, ERROR_BAD_FORMAT
//     for one that is no program, SE_ERR_ASSOCINCOMPLETE for a command whose
//     quoting is broken, 0 when starting failed otherwise.
// show is passed on for the programs of platforms that take it.
int OpenLink(const QString &target, int show);
int OpenLink(const QString &target, int show, const AssociationReader &reader);

// The message for a code of 32 or less: "Can't open link:", an empty line and
// the code's own text ("Unknown Error (%d) occurred." for a code without one),
// captioned with the application title, with the warning icon and OK.
void ReportLinkError(int code, QWidget *parent = nullptr);

// The text of that message.
QString linkErrorText(int code);
