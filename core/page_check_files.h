// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checking the pages of many files: each page's colours as its <BODY>
// attributes and style sheets give them, checked in the light reading and,
// where the page has one, the dark, a few files at a time on threads of their
// own, the results handed on in the order of the names. The sheets that pages
// share are read once a run.

#include "core/css/page_style.h"
#include "core/file_scanner.h"
#include "core/page_check.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

struct FileCheck
{
    // Found when the file is a page.
    FileScanStatus scan;
    // The page sets at least one colour; only then are page and dark filled.
    bool hasColours = false;
    // The page sets none: the reader's browser decides, and it passes.
    bool setsNoColours = false;
    PageCheck page; // the light reading
    bool hasDark = false;
    PageCheck dark;
    PageStyle style;

    bool checked() const
    {
        return scan.result == FileScanResult::Found && (hasColours || setsNoColours);
    }
    bool passes() const { return setsNoColours || (page.passes() && (!hasDark || dark.passes())); }
    int failures() const
    {
        return setsNoColours ? 0 : page.failures() + (hasDark ? dark.failures() : 0);
    }
};

// The checks of a page's style as read.
FileCheck CheckPageStyle(PageStyle style, const PageCheckOptions &options);

// The sheets are read through cache.
FileCheck CheckFile(
    const std::filesystem::path &path, const PageCheckOptions &options, SheetCache &cache) noexcept;
// With a cache of its own.
FileCheck CheckFile(const std::filesystem::path &path, const PageCheckOptions &options) noexcept;

// How many threads to scan this many files on: one for a handful, at most
// four, and never more than the machine has.
unsigned CheckThreadCount(std::size_t files);

// Calls report(index, check) for every path, in the order of the paths, on
// the calling thread, while threads - 1 others scan the files ahead: as many
// of them as the system lets start, none at all if need be.
using FileCheckReport = std::function<void(std::size_t index, const FileCheck &check)>;
// The sheets come through loader, or from disk when it is null.
void CheckFiles(const std::vector<std::filesystem::path> &paths, const PageCheckOptions &options,
    unsigned threads, const FileCheckReport &report, SheetLoader *loader = nullptr);
