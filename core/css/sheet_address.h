// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the address of a linked or imported sheet leads. Only files are
// read: a relative address or a file: URL resolves on disk against the page
// or the importing sheet; "/" starts at the file system's root; anything on
// another host, or under a page whose base is on one, is remote and is never
// fetched.

#include <string>
#include <string_view>

struct SheetBase
{
    bool remote = false;
    // The folder relative addresses start from, "" for the current one,
    // else ending in '/'.
    std::string folder;
};

struct SheetAddress
{
    enum class Kind { File, Remote, None } kind = Kind::None;
    std::string path; // for a file: the path, lexically normal
};

// The base of a page or sheet at path: its folder.
SheetBase BaseOfFile(std::string_view path);

SheetAddress ResolveSheetAddress(std::string_view address, const SheetBase &base);

// The base that <base href="..."> sets for a page whose own base is page.
SheetBase ResolveBaseElement(std::string_view href, const SheetBase &page);
