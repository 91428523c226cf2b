// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that arrives in pieces: a file read a block at a time, a part of a
// page, a string in memory. Readers pull from it, so no text needs to be held
// whole, however large it is.

#include <cstddef>
#include <string_view>

class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Copies up to size bytes into buffer; 0 only at the end of the text.
    virtual std::size_t read(char *buffer, std::size_t size) = 0;
};

class StringByteSource final : public ByteSource
{
public:
    explicit StringByteSource(std::string_view text) noexcept
        : m_text(text)
    { }
    std::size_t read(char *buffer, std::size_t size) override;

private:
    std::string_view m_text;
};
