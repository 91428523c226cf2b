// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checking the pages of many files: each file's first <BODY ...> tag as the
// file scanner finds it, checked by CheckBodyTag(), a few files at a time on
// threads of their own, the results handed on in the order of the names.

#include "core/file_scanner.h"
#include "core/page_check.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

struct FileCheck
{
    // Found when the file gave a tag.
    FileScanStatus scan;
    // The tag carried at least one colour; only then is page filled.
    bool hasColours = false;
    PageCheck page;

    bool checked() const { return scan.result == FileScanResult::Found && hasColours; }
};

FileCheck CheckFile(const std::filesystem::path &path, const PageCheckOptions &options) noexcept;

// How many threads to scan this many files on: one for a handful, at most
// four, and never more than the machine has.
unsigned CheckThreadCount(std::size_t files);

// Calls report(index, check) for every path, in the order of the paths, on
// the calling thread, while threads - 1 others scan the files ahead: as many
// of them as the system lets start, none at all if need be.
using FileCheckReport = std::function<void(std::size_t index, const FileCheck &check)>;
void CheckFiles(const std::vector<std::filesystem::path> &paths, const PageCheckOptions &options,
    unsigned threads, const FileCheckReport &report);
