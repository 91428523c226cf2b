// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/byte_source.h"

#include <algorithm>
#include <cstring>

std::size_t StringByteSource::read(char *buffer, std::size_t size)
{
    const std::size_t n = std::min(size, m_text.size());
    std::memcpy(buffer, m_text.data(), n);
    // Moves the view past the copied bytes; once it is empty, read() returns 0.
    m_text.remove_prefix(n);
    return n;
}
