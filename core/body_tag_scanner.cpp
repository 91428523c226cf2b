// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/body_tag_scanner.h"

#include "core/ascii.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SWATCHLING_SCAN_SSE2 1
#endif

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

// The first '<' from which a "<BODY" may begin. Most text has a '<' every
// few dozen bytes, so sixteen positions at a time are first sifted for a
// '<' followed by B and O in either case; the last bytes of the piece, where
// a start may be cut off, are left to the exact test of every '<'.
const char *findCandidate(const char *from, const char *end) noexcept
{
#ifdef SWATCHLING_SCAN_SSE2
    const __m128i open = _mm_set1_epi8('<');
    const __m128i b = _mm_set1_epi8('b');
    const __m128i o = _mm_set1_epi8('o');
    const __m128i lower = _mm_set1_epi8(0x20);
    const auto sift = [&](const char *at) {
        const __m128i at0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 1));
        const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 2));
        return _mm_and_si128(_mm_cmpeq_epi8(at0, open),
            _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(at1, lower), b),
                _mm_cmpeq_epi8(_mm_or_si128(at2, lower), o)));
    };
    while (end - from >= 34) {
        const __m128i first = sift(from);
        const __m128i second = sift(from + 16);
        if (_mm_movemask_epi8(_mm_or_si128(first, second)) != 0) {
            const unsigned mask
                = unsigned(_mm_movemask_epi8(first)) | unsigned(_mm_movemask_epi8(second)) << 16;
            return from + std::countr_zero(mask);
        }
        from += 32;
    }
    while (end - from >= 18) {
        const unsigned mask = unsigned(_mm_movemask_epi8(sift(from)));
        if (mask != 0)
            return from + std::countr_zero(mask);
        from += 16;
    }
#endif
    // Stepping onto a '<' right after a failed one saves a call in runs of '<'.
    return from < end && *from == '<' ? from : findByte(from, end, '<');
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
        const char *open = findCandidate(from, end);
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
