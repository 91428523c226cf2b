// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

// A new, empty folder under parent, its name prefix and a random tail; an
// empty path when none can be made. Standard C++ only, so that it works
// wherever the tests are built: a name that is taken is tried again with
// another tail, never reused.
inline std::filesystem::path makeTempFolder(
    const std::filesystem::path &parent, std::string_view prefix)
{
    std::random_device seed;
    std::mt19937_64 random((std::uint64_t(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 64; ++attempt) {
        char tail[17];
        std::snprintf(tail, sizeof tail, "%016llx", static_cast<unsigned long long>(random()));
        const std::filesystem::path candidate = parent / (std::string(prefix) + tail);
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, error);
            return candidate;
        }
        if (error)
            return {};
    }
    return {};
}
