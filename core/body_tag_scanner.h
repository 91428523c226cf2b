// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cuts the first <BODY ...> tag out of a text that arrives in pieces of any
// size, with the result of reading the text line by line: a line ends at LF,
// a CR directly before that LF belongs to the line end, a lone CR is an
// ordinary character, and each line break inside the tag becomes one space.
// The text is upper-cased (ASCII letters only). Only the tag is kept: before
// "<BODY" is found nothing is stored but how many of its five characters
// ended the last piece, so memory follows the tag, never a line or the text.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

class BodyTagScanner
{
public:
    // A tag that grows beyond maxTagLength characters counts as no tag: the
    // scan ends there (overflowed()) and what was kept of it is let go.
    explicit BodyTagScanner(
        std::size_t maxTagLength = std::numeric_limits<std::size_t>::max()) noexcept
        : m_maxTagLength(maxTagLength)
    { }

    // Takes the next piece of the text. True once the tag is closed or has
    // overflowed; later pieces are then ignored. Throws std::bad_alloc when
    // the tag outgrows the memory.
    bool feed(std::string_view piece);

    // "<BODY" was found.
    bool started() const noexcept { return m_started; }
    // Not started, and the last piece did not end in what may begin a
    // "<BODY": a text without "<BO" in it (without a '<' at its end, nor a
    // "<B") would leave the scanner as it is, and may be left out.
    bool searching() const noexcept { return !m_started && m_matched == 0; }
    // The '>' that closes the tag was found, within the longest tag allowed.
    bool done() const noexcept { return m_done; }
    // The tag grew beyond the longest allowed before its '>' came.
    bool overflowed() const noexcept { return m_overflowed; }

    // From "<BODY" through the closing '>' once done(); before that the part
    // read so far.
    const std::string &tag() const noexcept { return m_tag; }
    std::string takeTag() noexcept { return std::move(m_tag); }

private:
    const char *findStart(const char *from, const char *end);
    void copyTag(const char *from, const char *end);
    void appendUpper(const char *from, const char *to);

    std::string m_tag;
    std::size_t m_maxTagLength;
    // Characters of "<BODY" that ended the previous piece (0 to 4).
    std::size_t m_matched = 0;
    bool m_started = false;
    bool m_done = false;
    bool m_overflowed = false;
};
