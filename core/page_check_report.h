// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The output of the page checker: a line per check and file for people, and
// one JSON object per file for scripts. The lines come from templates that
// the program may give in the user's language; the JSON is always the same,
// whatever the language.

#include "core/core_translate.h"
#include "core/page_check_files.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Templates with %1, %2, ... in their place, English by default. Every line
// of a file starts with "FILE:LINE: " (a file's errors with "FILE: "), which
// is never part of a template: the colon form is the same in every language,
// for editors and scripts that jump to the line.
struct PageCheckTexts
{
    // A check: %1 the colour's name, %2 its #RRGGBB, %3 the other colour's
    // name, %4 its #RRGGBB, %5 the ratio ("2.07:1"), %6 the level ("AA"),
    // %7 the ratio needed ("4.5:1"); the forms for a simulated vision add
    // %8 its name and %9, %10 the two colours as seen.
    std::string backgroundPasses
        = CORE_TRANSLATE_NOOP("PageCheck", "%1 %2 on %3 %4: %5, passes %6 (needs %7)");
    std::string backgroundFails
        = CORE_TRANSLATE_NOOP("PageCheck", "%1 %2 on %3 %4: %5, fails %6 (needs %7)");
    std::string textPasses
        = CORE_TRANSLATE_NOOP("PageCheck", "%1 %2 against %3 %4: %5, passes (needs %7)");
    std::string textFails
        = CORE_TRANSLATE_NOOP("PageCheck", "%1 %2 against %3 %4: %5, fails (needs %7)");
    std::string seenBackgroundPasses = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, passes %6 (needs %7)");
    std::string seenBackgroundFails = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, fails %6 (needs %7)");
    std::string seenTextPasses = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, passes (needs %7)");
    std::string seenTextFails = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, fails (needs %7)");
    // Indexed by Vision; normal vision is never named.
    std::array<std::string, kVisionCount> visionNames {"",
        CORE_TRANSLATE_NOOP("PageCheck", "protanopia"),
        CORE_TRANSLATE_NOOP("PageCheck", "deuteranopia"),
        CORE_TRANSLATE_NOOP("PageCheck", "tritanopia"),
        CORE_TRANSLATE_NOOP("PageCheck", "achromatopsia")};
    // A colour the page leaves to the browser: %1 its #RRGGBB.
    std::string browserDefault = CORE_TRANSLATE_NOOP("PageCheck", "%1 (browser default)");

    // Where each colour comes from (--verbose): %1 the colour's name, %2
    // its #RRGGBB, %3 the file, %4 the line, %5 the selector.
    std::string source = CORE_TRANSLATE_NOOP("PageCheck", "%1 %2 from %3:%4 (%5)");
    std::string sourceNotComputed
        = CORE_TRANSLATE_NOOP("PageCheck", "%1 %2 from %3:%4 (%5), not computed here");
    std::string setsNoColours = CORE_TRANSLATE_NOOP("PageCheck", "sets no colours");

    // Notes about a page: %1 an address or a file, or a colour's name.
    std::string remoteSheet
        = CORE_TRANSLATE_NOOP("PageCheck", "the sheet %1 is not read: it is not a local file");
    std::string missingSheet
        = CORE_TRANSLATE_NOOP("PageCheck", "the sheet %1 is not read: no such file");
    std::string unreadableSheet = CORE_TRANSLATE_NOOP("PageCheck", "the sheet %1 cannot be read");
    std::string importTooLate
        = CORE_TRANSLATE_NOOP("PageCheck", "@import %1 is ignored: it comes after other rules");
    std::string importLoop
        = CORE_TRANSLATE_NOOP("PageCheck", "@import %1 is ignored: the sheet imports itself");
    std::string nestedRule = CORE_TRANSLATE_NOOP(
        "PageCheck", "the nested rule %1 is not read: nested rules are not supported");
    std::string backgroundImage = CORE_TRANSLATE_NOOP(
        "PageCheck", "the background of %1 has an image: only its colour is checked");
    std::string tooDeep = CORE_TRANSLATE_NOOP(
        "PageCheck", "the rest of this sheet is not read: its blocks nest too deeply");
    std::string tooMany = CORE_TRANSLATE_NOOP(
        "PageCheck", "the sheets set too many properties: the rest are not read");
    // %1 the colour's name, %2 the value, %3 the reason.
    std::string notComputed = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1 is %2, which is not computed here (%3): its checks are left out");
    std::string translucent = CORE_TRANSLATE_NOOP("PageCheck",
        "%1 is %2, which is translucent: it is checked as laid over the colour behind it");
    std::string reasonColourSpace
        = CORE_TRANSLATE_NOOP("PageCheck", "a colour space other than sRGB");
    std::string reasonMix = CORE_TRANSLATE_NOOP("PageCheck", "a mix of colours");
    std::string reasonRelative = CORE_TRANSLATE_NOOP("PageCheck", "a colour made from another");
    std::string reasonLightDark
        = CORE_TRANSLATE_NOOP("PageCheck", "it depends on the colour scheme");
    std::string reasonSystem = CORE_TRANSLATE_NOOP(
        "PageCheck", "a system colour, which the browser and the desktop decide");

    // A file that could not be checked: %1 the system's reason.
    std::string noSuchFile = CORE_TRANSLATE_NOOP("PageCheck", "no such file");
    std::string directory = CORE_TRANSLATE_NOOP("PageCheck", "is a directory");
    std::string notRegularFile = CORE_TRANSLATE_NOOP("PageCheck", "is not a regular file");
    std::string cannotOpen = CORE_TRANSLATE_NOOP("PageCheck", "cannot be opened: %1");
    std::string readError = CORE_TRANSLATE_NOOP("PageCheck", "cannot be read: %1");
    std::string noTag
        = CORE_TRANSLATE_NOOP("PageCheck", "holds neither a <BODY> tag nor a style sheet");
    std::string tagNotClosed = CORE_TRANSLATE_NOOP("PageCheck", "its <BODY> tag is not closed");
    std::string tagTooLong
        = CORE_TRANSLATE_NOOP("PageCheck", "its <BODY> tag is not closed within 1 MiB");
    std::string noColours = CORE_TRANSLATE_NOOP(
        "PageCheck", "its <BODY> tag has no colour attribute that can be read");

    // The closing line: %1 the count of files, %2 of those that fail, %3 of
    // those that could not be checked, each a phrase of its own.
    std::string summary = CORE_TRANSLATE_NOOP("PageCheck", "%1, %2");
    std::string summaryWithUnchecked = CORE_TRANSLATE_NOOP("PageCheck", "%1, %2, %3");

    // The ratios in the form of the user's locale ("2,07:1", "4,5:1"); when
    // not given, FormatContrastRatio() and FormatNeededRatio().
    std::function<std::string(double)> formatRatio;
    std::function<std::string(double)> formatNeededRatio;

    // Puts every non-empty text above through translate.
    void translateAll(const std::function<std::string(const std::string &)> &translate);
};

// The template with %1, %2, ... replaced by the arguments; %10 is the tenth,
// never the first followed by 0. A number beyond the arguments, or a % that
// no digit follows, stays as it is.
std::string SubstituteArguments(std::string_view text, const std::vector<std::string> &arguments);

// "4.5:1", "7:1", "3:1".
std::string FormatNeededRatio(double ratio);

// One check as a line's text, without the file and line in front; a colour
// the page leaves to the browser is marked so.
std::string FormatCheckText(const ContrastCheck &check, const PageCheck &page,
    const PageCheckOptions &options, const PageCheckTexts &texts);

// The page line that a check points to: where its first colour is decided,
// else its second, else fallback.
int CheckLine(const ContrastCheck &check, const PageCheck &page, int fallback);

// "about.html:12: " and, for the dark reading, "dark: " after it.
std::string LinePrefix(std::string_view fileName, int line, bool dark);

// The lines of a checked file, each ending in '\n': its notes, "sets no
// colours" for a page that sets none, with verbose where each colour comes
// from, and each check that fails (with verbose each check), the light
// reading first, then the dark one where the page has it.
std::string FormatFileCheckLines(std::string_view fileName, const FileCheck &check,
    const PageCheckOptions &options, bool verbose, const PageCheckTexts &texts);

// A note's text, without the file and line in front.
std::string FormatNoteText(const CssNote &note, const PageCheckTexts &texts);

// Why the file could not be checked, without a line end; systemErrorText is
// the system's own words for the error number that the scan gave.
std::string FormatFileError(std::string_view fileName, const FileCheck &check,
    std::string_view systemErrorText, const PageCheckTexts &texts);

// "3 files", "1 fail": the English phrases of the closing line's counts.
std::string EnglishFileCount(int files);
std::string EnglishFailingCount(int failing);
std::string EnglishUncheckedCount(int unchecked);

// The closing line, without a line end: the phrase of unchecked files only
// when there are some.
std::string FormatCheckSummary(std::string_view files, std::string_view failing,
    std::string_view unchecked, int uncheckedCount, const PageCheckTexts &texts);

// One JSON object on one line, ending in '\n', with every figure of the
// file's checks, or its error. The top level's "colours", "defaults" and
// "checks" are the light reading's; "schemes" holds "light" and, where the
// page's dark reading differs, "dark", each with "colours", "sources" and
// "checks"; "notes" the page's notes in English. Names that are no UTF-8
// keep their valid parts; each byte that is not shows as U+FFFD, and
// "name_bytes" gives the name's bytes in hexadecimal.
std::string FormatCheckJson(
    std::string_view fileName, const FileCheck &check, const PageCheckOptions &options);

// The stable word of the JSON's "error" for a file that was not checked:
// "no-such-file", "directory", "not-a-regular-file", "cannot-open",
// "read-error", "no-tag", "tag-not-closed", "tag-too-long".
std::string_view FileErrorCode(const FileCheck &check);
