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

// Templates with %1, %2, ... in their place, English by default.
struct PageCheckTexts
{
    // A check: %1 the file, %2 the colour's name, %3 its #RRGGBB, %4 the
    // other colour's name, %5 its #RRGGBB, %6 the ratio ("2.07:1"), %7 the
    // level ("AA"), %8 the ratio needed ("4.5:1"); the forms for a simulated
    // vision add %9 its name and %10, %11 the two colours as seen.
    std::string backgroundPasses
        = CORE_TRANSLATE_NOOP("PageCheck", "%1: %2 %3 on %4 %5: %6, passes %7 (needs %8)");
    std::string backgroundFails
        = CORE_TRANSLATE_NOOP("PageCheck", "%1: %2 %3 on %4 %5: %6, fails %7 (needs %8)");
    std::string textPasses
        = CORE_TRANSLATE_NOOP("PageCheck", "%1: %2 %3 against %4 %5: %6, passes (needs %8)");
    std::string textFails
        = CORE_TRANSLATE_NOOP("PageCheck", "%1: %2 %3 against %4 %5: %6, fails (needs %8)");
    std::string seenBackgroundPasses = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1: %2 %3 on %4 %5, seen with %9 as %10 on %11: %6, passes %7 (needs %8)");
    std::string seenBackgroundFails = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1: %2 %3 on %4 %5, seen with %9 as %10 on %11: %6, fails %7 (needs %8)");
    std::string seenTextPasses = CORE_TRANSLATE_NOOP("PageCheck",
        "%1: %2 %3 against %4 %5, seen with %9 as %10 against %11: %6, passes (needs %8)");
    std::string seenTextFails = CORE_TRANSLATE_NOOP("PageCheck",
        "%1: %2 %3 against %4 %5, seen with %9 as %10 against %11: %6, fails (needs %8)");
    // Indexed by Vision; normal vision is never named.
    std::array<std::string, kVisionCount> visionNames {"",
        CORE_TRANSLATE_NOOP("PageCheck", "protanopia"),
        CORE_TRANSLATE_NOOP("PageCheck", "deuteranopia"),
        CORE_TRANSLATE_NOOP("PageCheck", "tritanopia"),
        CORE_TRANSLATE_NOOP("PageCheck", "achromatopsia")};

    // A file that could not be checked: %1 the file, %2 the system's reason.
    std::string noSuchFile = CORE_TRANSLATE_NOOP("PageCheck", "%1: no such file");
    std::string directory = CORE_TRANSLATE_NOOP("PageCheck", "%1: is a directory");
    std::string notRegularFile = CORE_TRANSLATE_NOOP("PageCheck", "%1: is not a regular file");
    std::string cannotOpen = CORE_TRANSLATE_NOOP("PageCheck", "%1: cannot be opened: %2");
    std::string readError = CORE_TRANSLATE_NOOP("PageCheck", "%1: cannot be read: %2");
    std::string noTag = CORE_TRANSLATE_NOOP("PageCheck", "%1: holds no <BODY> tag");
    std::string tagNotClosed = CORE_TRANSLATE_NOOP("PageCheck", "%1: its <BODY> tag is not closed");
    std::string tagTooLong
        = CORE_TRANSLATE_NOOP("PageCheck", "%1: its <BODY> tag is not closed within 1 MiB");
    std::string noColours = CORE_TRANSLATE_NOOP(
        "PageCheck", "%1: its <BODY> tag has no colour attribute that can be read");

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

// The line of one check of the file; the name is printed as given.
std::string FormatCheckLine(std::string_view fileName, const ContrastCheck &check,
    const PageCheckOptions &options, const PageCheckTexts &texts);

// The lines of a checked file, one per check that fails or, with all set,
// one per check; each ends in '\n'.
std::string FormatCheckLines(std::string_view fileName, const PageCheck &page,
    const PageCheckOptions &options, bool all, const PageCheckTexts &texts);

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
// file's checks, or its error. Names that are no UTF-8 keep their valid
// parts; each byte that is not shows as U+FFFD, and "name_bytes" gives the
// name's bytes in hexadecimal.
std::string FormatCheckJson(
    std::string_view fileName, const FileCheck &check, const PageCheckOptions &options);

// The stable word of the JSON's "error" for a file that was not checked:
// "no-such-file", "directory", "not-a-regular-file", "cannot-open",
// "read-error", "no-tag", "tag-not-closed", "tag-too-long", "no-colours".
std::string_view FileErrorCode(const FileCheck &check);
