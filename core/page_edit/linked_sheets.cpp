// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_edit/linked_sheets.h"

#include "core/css/page_markup.h"
#include "core/css/sheet_address.h"

// Reads the page's markup and returns the file paths of the sheets it links, in the order the
// markup lists them, dropping sheets that are not linked and addresses that are not files.
std::vector<std::string> LinkedSheetPaths(std::string_view pageText, const std::string &pagePath)
{
    StringByteSource source(pageText);
    PageMarkup markup;
    ReadPageMarkup(source, pagePath, nullptr, markup);
    const SheetBase page = BaseOfFile(pagePath);
    // A base element is itself resolved against the page's location before the links use it.
    const SheetBase base = markup.baseHref ? ResolveBaseElement(*markup.baseHref, page) : page;
    std::vector<std::string> paths;
    for (const PageSheet &sheet : markup.sheets) {
        if (!sheet.linked)
            continue;
        const SheetAddress address = ResolveSheetAddress(sheet.href, base);
        if (address.kind == SheetAddress::Kind::File)
            paths.push_back(address.path);
    }
    return paths;
}
