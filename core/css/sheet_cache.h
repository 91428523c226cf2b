// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The linked and imported sheets of a run, each read once however many
// pages use it. Files come through a SheetLoader, so that tests can count
// the reads and give sheets from memory. Safe to use from several threads.

#include "core/css/css_cascade.h"
#include "core/css/sheet_address.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

class SheetLoader
{
public:
    virtual ~SheetLoader() = default;
    // The file's text, or null with error set: ENOENT when there is no such
    // file, another number when it cannot be read.
    virtual std::unique_ptr<ByteSource> open(const std::string &path, int &error) = 0;
};

// Reads files from disk.
class FileSheetLoader final : public SheetLoader
{
public:
    std::unique_ptr<ByteSource> open(const std::string &path, int &error) override;
};

class SheetCache
{
public:
    explicit SheetCache(SheetLoader &loader) noexcept
        : m_loader(loader)
    { }

    enum class Status { Read, Missing, Unreadable, Loop };
    struct Sheet
    {
        Status status = Status::Read;
        std::shared_ptr<const CascadeStore> store;
    };

    // The sheet at path as a store, its imports in it. Sheets being read
    // on this thread's way here are in chain; reaching one again is a loop.
    Sheet sheet(const std::string &path, bool quirks, std::vector<std::string> &chain);

    // Merges the sheet at address (resolved against base) into store, or
    // adds a note saying why it could not.
    void mergeSheet(std::string_view address, const SheetBase &base, bool quirks,
        const CssSource &where, unsigned readings, const std::string &layer, CascadeStore &into,
        std::vector<std::string> &chain);

private:
    SheetLoader &m_loader;
    // Held while a sheet is read, its imports with it, so that each is read
    // once; the map has its own lock, which finding a sheet only shares.
    std::recursive_mutex m_mutex;
    std::shared_mutex m_readMutex;
    std::map<std::pair<std::string, bool>, Sheet> m_sheets;
};

// The importer of a sheet being read, or of a page's own sheets: its imports
// resolve against base, through the cache, with the sheets on the way here
// in chain.
class SheetImporter final : public CssImporter
{
public:
    SheetImporter(SheetCache &cache, SheetBase base, bool quirks, std::vector<std::string> &chain)
        : m_cache(cache)
        , m_base(std::move(base))
        , m_quirks(quirks)
        , m_chain(chain)
    { }

    void import(const std::string &address, const CssSource &where, unsigned readings,
        const std::string &layer, CascadeStore &into) override
    {
        m_cache.mergeSheet(address, m_base, m_quirks, where, readings, layer, into, m_chain);
    }

private:
    SheetCache &m_cache;
    SheetBase m_base;
    bool m_quirks;
    std::vector<std::string> &m_chain;
};
