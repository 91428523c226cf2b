// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/markup_skim.h"

#include "core/ascii.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SWATCHLING_SKIM_SSE2 1
#endif

namespace {

bool isTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first c in [from, end), or null. Between tags it is seldom more than a
// few bytes away, where a call of memchr() costs more than the search: the
// next sixteen bytes are looked at here first.
const char *find(const char *from, const char *end, char c)
{
#ifdef SWATCHLING_SKIM_SSE2
    if (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
        if (mask != 0)
            return from + std::countr_zero(mask);
        from += 16;
    }
#endif
    return from < end ? static_cast<const char *>(std::memchr(from, c, std::size_t(end - from)))
                      : nullptr;
}

// The elements the reader keeps, or whose text it reads past itself.
bool readerLooksAt(const char *name, const char *end)
{
    constexpr std::size_t kLongest = 9;
    const auto length = std::size_t(end - name);
    if (length > kLongest)
        return false;
    char lower[kLongest];
    for (std::size_t i = 0; i < length; ++i)
        lower[i] = ascii::toLower(name[i]);
    const std::string_view written(lower, length);
    const auto among = [&](const auto &names) {
        return std::find(std::begin(names), std::end(names), written) != std::end(names);
    };
    return among(kKeptElements) || among(kRawTextElements) || written == kPlainTextElement;
}

// Past the '>' of the start tag at lt, or null when the tag is one the
// reader looks at or does not end before end.
const char *pastOtherStartTag(const char *lt, const char *end)
{
    const char *at = lt + 1;
    while (at < end && !isTagSpace(*at) && *at != '/' && *at != '>')
        ++at;
    if (at == end || readerLooksAt(lt + 1, at))
        return nullptr;
    // A quote hides a '>' only when it opens a value, after '=' and blanks.
    bool afterEquals = false;
    for (; at < end; ++at) {
        const char c = *at;
        if (c == '>')
            return at + 1;
        if ((c == '"' || c == '\'') && afterEquals) {
            at = find(at + 1, end, c);
            if (!at)
                return nullptr;
            afterEquals = false;
        } else if (c == '=') {
            afterEquals = true;
        } else if (!isTagSpace(c)) {
            afterEquals = false;
        }
    }
    return nullptr;
}

} // namespace

MarkupSkim SkimMarkup(const char *from, const char *end) noexcept
{
    MarkupSkim skim;
    const char *at = from;
    while (at < end) {
        const char *lt = find(at, end, '<');
        if (!lt) {
            at = end;
            break;
        }
        if (end - lt < 2) {
            at = lt;
            break;
        }
        const char next = lt[1];
        const char *past = nullptr;
        if (next == '/' || next == '?') {
            // Read past as a comment, to the first '>'.
            const char *gt = find(lt + 2, end, '>');
            past = gt ? gt + 1 : nullptr;
        } else if (isLetter(next)) {
            past = pastOtherStartTag(lt, end);
            skim.startTagSeen = skim.startTagSeen || past;
        } else if (next != '!') {
            past = lt + 1; // a '<' that starts nothing
        }
        if (!past) {
            at = lt;
            break;
        }
        at = past;
    }
    skim.stop = at;
    skim.lines = CountLineFeeds(from, at);
    return skim;
}

int CountLineFeeds(const char *from, const char *end) noexcept
{
    int lines = 0;
#ifdef SWATCHLING_SKIM_SSE2
    // Each byte of the counts takes up to 255 blocks' line feeds; the sums of
    // absolute differences then add the bytes up.
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - from >= 16) {
        __m128i counts = _mm_setzero_si128();
        for (int block = 0; block < 255 && end - from >= 16; ++block, from += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, lf));
        }
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        lines += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    }
#endif
    for (; from < end; ++from)
        lines += *from == '\n';
    return lines;
}
