// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_tag_scanner.h"

#include "core/ascii.h"
#include "core/tag_start_search.h"

#include <cstring>

namespace {

constexpr std::string_view kTagStart = "<BODY";

// Position k (1 to 4) of "<BODY" in either case. Clearing bit 5 maps a
// letter to its capital and turns no other byte into B, O, D or Y.
bool matchesTagStartAt(char c, std::size_t k) noexcept
{
    return char(c & ~0x20) == kTagStart[k];
}

const char *findByte(const char *from, const char *end, char c) noexcept
{
    if (from == end)
        return nullptr;
    return static_cast<const char *>(std::memchr(from, c, std::size_t(end - from)));
}

} // namespace

bool BodyTagScanner::feed(std::string_view piece)
{
    if (m_done || m_overflowed)
        return true;
    const char *from = piece.data();
    const char *end = from + piece.size();
    if (!m_started) {
        from = findStart(from, end);
        if (!m_started)
            return false;
    }
    copyTag(from, end);
    if (m_tag.size() > m_maxTagLength) {
        m_overflowed = true;
        m_done = false;
        m_tag = std::string();
        return true;
    }
    return m_done;
}

// Returns where the text after "<BODY" begins, or end when the start is not
// in this piece.
const char *BodyTagScanner::findStart(const char *from, const char *end)
{
    const std::size_t whole = kTagStart.size();

    // A "<BODY" cut by the end of the previous piece.
    while (m_matched > 0 && m_matched < whole && from < end) {
        if (!matchesTagStartAt(*from, m_matched)) {
            m_matched = 0; // this byte may itself be a '<': look at it again
            break;
        }
        ++from;
        ++m_matched;
    }
    if (m_matched > 0 && m_matched < whole)
        return end;

    while (m_matched == 0) {
        // A "<BO", or the start of one that the end of the piece cuts off.
        const char *open = tagsearch::findCandidate(from, end);
        if (!open)
            return end;
        const std::size_t available = std::size_t(end - open);
        std::size_t k = 1;
        while (k < whole && k < available && matchesTagStartAt(open[k], k))
            ++k;
        if (k == whole) {
            m_matched = k;
            from = open + k;
        } else if (k == available) {
            m_matched = k; // the piece ends inside what may be a "<BODY"
            return end;
        } else {
            from = open + 1;
        }
    }

    // The output is replaced only now that a start is found.
    m_started = true;
    m_matched = 0;
    m_tag.assign(kTagStart);
    return from;
}

void BodyTagScanner::copyTag(const char *from, const char *end)
{
    if (from == end)
        return;
    // The first '>' after the start closes the tag, on this line or a later one.
    const char *close = findByte(from, end, '>');
    const char *limit = close ? close + 1 : end;
    while (from < limit) {
        const char *lineEnd = findByte(from, limit, '\n');
        appendUpper(from, lineEnd ? lineEnd : limit);
        if (!lineEnd)
            break;
        // Every byte since "<BODY" left one byte in the tag, so the last one
        // is the byte before this LF: a CR there belongs to the line end.
        if (m_tag.back() == '\r')
            m_tag.back() = ' ';
        else
            m_tag += ' ';
        from = lineEnd + 1;
    }
    if (close)
        m_done = true;
}

void BodyTagScanner::appendUpper(const char *from, const char *to)
{
    const std::size_t old = m_tag.size();
    m_tag.append(from, std::size_t(to - from));
    ascii::makeUpper(m_tag.data() + old, m_tag.size() - old);
}
