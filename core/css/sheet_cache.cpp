// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/sheet_cache.h"

#include "core/css/sheet_address.h"
#include "core/file_scanner.h"

#include <algorithm>
#include <cerrno>

// Reads style sheets through a loader and merges them into the store of whoever asks. mergeSheet()
// resolves an address, gets the parsed sheet from sheet(), and merges it or adds a note. While
// sheet() parses, a SheetImporter sends imports back into mergeSheet(), so the two recurse, with
// chain listing the sheets still being read. A sheet that could not be opened is kept in the map
// too, and is not tried again.
std::unique_ptr<ByteSource> FileSheetLoader::open(const std::string &path, int &error)
{
    FileScanStatus status;
    auto file = OpenTextFile(path, status);
    if (!file) {
        // A failure without a system error becomes EISDIR, so that it is not taken for a missing
        // file.
        error = status.result == FileScanResult::NoSuchFile ? ENOENT
            : status.systemError != 0                       ? status.systemError
                                                            : EISDIR;
        return nullptr;
    }
    return file;
}

SheetCache::Sheet SheetCache::sheet(
    const std::string &path, bool quirks, std::vector<std::string> &chain)
{
    // Tested before locking: m_mutex is recursive, so a sheet that imports itself would otherwise
    // recurse without end.
    if (std::find(chain.begin(), chain.end(), path) != chain.end())
        return {Status::Loop, nullptr};
    const auto key = std::make_pair(path, quirks);
    {
        // Most asks find the sheet read already: they only share the lock.
        const std::shared_lock lock(m_readMutex);
        if (const auto found = m_sheets.find(key); found != m_sheets.end())
            return found->second;
    }
    const std::lock_guard lock(m_mutex);
    {
        // Another thread may have stored the sheet while this one waited for m_mutex.
        const std::shared_lock again(m_readMutex);
        if (const auto found = m_sheets.find(key); found != m_sheets.end())
            return found->second;
    }

    int error = 0;
    Sheet sheet;
    const auto source = m_loader.open(path, error);
    if (!source) {
        sheet.status = error == ENOENT ? Status::Missing : Status::Unreadable;
    } else {
        auto store = std::make_shared<CascadeStore>();
        // Parsing can come back here for an import, so path must be in chain first.
        chain.push_back(path);
        SheetImporter importer(*this, BaseOfFile(path), quirks, chain);
        CssSheetContext context {path, quirks, &importer, false};
        ParseStyleSheet(*source, 1, context, *store);
        chain.pop_back();
        sheet.store = std::move(store);
    }
    // Taken only after parsing, because nested calls lock m_readMutex themselves.
    const std::unique_lock write(m_readMutex);
    m_sheets[key] = sheet;
    return sheet;
}

void SheetCache::mergeSheet(std::string_view address, const SheetBase &base, bool quirks,
    const CssSource &where, unsigned readings, const std::string &layer, CascadeStore &into,
    std::vector<std::string> &chain)
{
    const SheetAddress resolved = ResolveSheetAddress(address, base);
    if (resolved.kind == SheetAddress::Kind::None)
        return;
    if (resolved.kind == SheetAddress::Kind::Remote) {
        into.addNote({CssNoteKind::RemoteSheet, where, std::string(address), {}});
        return;
    }
    const Sheet found = sheet(resolved.path, quirks, chain);
    switch (found.status) {
    case Status::Read:
        into.merge(*found.store, readings, layer, where.pageLine);
        return;
    case Status::Missing:
        into.addNote({CssNoteKind::MissingSheet, where, resolved.path, {}});
        return;
    case Status::Unreadable:
        into.addNote({CssNoteKind::UnreadableSheet, where, resolved.path, {}});
        return;
    case Status::Loop:
        into.addNote({CssNoteKind::ImportLoop, where, resolved.path, {}});
        return;
    }
}
