// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tag_start_search.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SWATCHLING_SEARCH_SSE2 1
// GCC and Clang compile single functions for AVX2 and AVX-512, which run
// only where the processor says it has them; the rest of the program stays
// at SSE2.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(_MSC_VER)                                \
    && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define SWATCHLING_SEARCH_AVX2 1
#endif
#endif

namespace tagsearch {

namespace {

// Setting bit 5 maps a capital to its small letter and turns no other byte
// into b or o.
bool isLetter(char c, char small) noexcept
{
    return (static_cast<unsigned char>(c) | 0x20) == small;
}

// Every '<' in turn, each checked for the B and O after it.
const char *findPlain(const char *from, const char *end) noexcept
{
    while (from < end) {
        const auto *open
            = static_cast<const char *>(std::memchr(from, '<', std::size_t(end - from)));
        if (!open)
            return nullptr;
        if (open + 1 == end
            || (isLetter(open[1], 'b') && (open + 2 == end || isLetter(open[2], 'o'))))
            return open;
        from = open + 1;
    }
    return nullptr;
}

// Eight bytes at a time in a 64-bit word, for processors without a vector
// path here.
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7Fu;

std::uint64_t loadWord(const char *at) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The top bit of each byte that is zero, and no other bit: no carry crosses
// from one byte into the next.
std::uint64_t zeroBytes(std::uint64_t word) noexcept
{
    return ~(((word & kLowSeven) + kLowSeven) | word | kLowSeven);
}

const char *findWords(const char *from, const char *end) noexcept
{
    while (end - from >= 10) {
        const std::uint64_t at0 = loadWord(from);
        const std::uint64_t at1 = loadWord(from + 1) | kEveryByte * 0x20;
        const std::uint64_t at2 = loadWord(from + 2) | kEveryByte * 0x20;
        const std::uint64_t hits = zeroBytes(at0 ^ kEveryByte * '<')
            & zeroBytes(at1 ^ kEveryByte * 'b') & zeroBytes(at2 ^ kEveryByte * 'o');
        if (hits != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(hits)
                                                                       : std::countl_zero(hits);
            return from + bit / 8;
        }
        from += 8;
    }
    return findPlain(from, end);
}

// The code unit at at is the ASCII character c (for a letter, either case);
// a unit that end cuts off or that lies beyond it counts as one.
bool unitMatches(const char *at, const char *end, bool bigEndian, char c) noexcept
{
    if (end - at < 2)
        return true;
    const char high = bigEndian ? at[0] : at[1];
    const char low = bigEndian ? at[1] : at[0];
    return high == 0 && (c == '<' ? low == '<' : isLetter(low, c));
}

bool isUtf16Candidate(const char *at, const char *end, bool bigEndian) noexcept
{
    return unitMatches(at, end, bigEndian, '<') && unitMatches(at + 2, end, bigEndian, 'b')
        && unitMatches(at + 4, end, bigEndian, 'o');
}

const char *findUtf16Plain(const char *from, const char *end, bool bigEndian) noexcept
{
    for (; from < end; from += 2) {
        if (isUtf16Candidate(from, end, bigEndian))
            return from;
    }
    return nullptr;
}

#ifdef SWATCHLING_SEARCH_SSE2

const char *findSse2(const char *from, const char *end) noexcept
{
    const __m128i open = _mm_set1_epi8('<');
    const __m128i b = _mm_set1_epi8('b');
    const __m128i o = _mm_set1_epi8('o');
    const __m128i lower = _mm_set1_epi8(0x20);
    const auto triples = [&](const char *at) {
        const __m128i at0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 1));
        const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 2));
        return _mm_and_si128(_mm_cmpeq_epi8(at0, open),
            _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(at1, lower), b),
                _mm_cmpeq_epi8(_mm_or_si128(at2, lower), o)));
    };
    const auto bits = [](__m128i m) { return std::uint64_t(unsigned(_mm_movemask_epi8(m))); };
    while (end - from >= 66) {
        const __m128i m0 = triples(from);
        const __m128i m1 = triples(from + 16);
        const __m128i m2 = triples(from + 32);
        const __m128i m3 = triples(from + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(m0, m1), _mm_or_si128(m2, m3))) != 0) {
            const std::uint64_t mask = bits(m0) | bits(m1) << 16 | bits(m2) << 32 | bits(m3) << 48;
            return from + std::countr_zero(mask);
        }
        from += 64;
    }
    while (end - from >= 18) {
        const std::uint64_t mask = bits(triples(from));
        if (mask != 0)
            return from + std::countr_zero(mask);
        from += 16;
    }
    return findPlain(from, end);
}

#endif

#ifdef SWATCHLING_SEARCH_AVX2

#define SWATCHLING_AVX2 __attribute__((target("avx2")))

SWATCHLING_AVX2 std::uint64_t bitsAvx2(__m256i m) noexcept
{
    return std::uint64_t(unsigned(_mm256_movemask_epi8(m)));
}

// '<' with O two bytes on, a first sift that passes every "<BO" and few
// other places (<font>, <code>, <col>), with two loads instead of three.
SWATCHLING_AVX2 __m256i roughAvx2(const char *at) noexcept
{
    const __m256i at0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
    const __m256i at2 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 2));
    return _mm256_and_si256(_mm256_cmpeq_epi8(at0, _mm256_set1_epi8('<')),
        _mm256_cmpeq_epi8(_mm256_or_si256(at2, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('o')));
}

// What passed the first sift and has B after the '<'.
SWATCHLING_AVX2 __m256i exactAvx2(const char *at, __m256i rough) noexcept
{
    const __m256i at1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 1));
    return _mm256_and_si256(rough,
        _mm256_cmpeq_epi8(_mm256_or_si256(at1, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('b')));
}

SWATCHLING_AVX2 const char *findAvx2(const char *from, const char *end) noexcept
{
    while (end - from >= 130) {
        __m256i m0 = roughAvx2(from);
        __m256i m1 = roughAvx2(from + 32);
        __m256i m2 = roughAvx2(from + 64);
        __m256i m3 = roughAvx2(from + 96);
        __m256i any = _mm256_or_si256(_mm256_or_si256(m0, m1), _mm256_or_si256(m2, m3));
        if (!_mm256_testz_si256(any, any)) {
            m0 = exactAvx2(from, m0);
            m1 = exactAvx2(from + 32, m1);
            m2 = exactAvx2(from + 64, m2);
            m3 = exactAvx2(from + 96, m3);
            any = _mm256_or_si256(_mm256_or_si256(m0, m1), _mm256_or_si256(m2, m3));
            if (!_mm256_testz_si256(any, any)) {
                const std::uint64_t low = bitsAvx2(m0) | bitsAvx2(m1) << 32;
                if (low != 0)
                    return from + std::countr_zero(low);
                return from + 64 + std::countr_zero(bitsAvx2(m2) | bitsAvx2(m3) << 32);
            }
        }
        from += 128;
    }
    while (end - from >= 34) {
        const std::uint64_t mask = bitsAvx2(exactAvx2(from, roughAvx2(from)));
        if (mask != 0)
            return from + std::countr_zero(mask);
        from += 32;
    }
    return findPlain(from, end);
}

// In UTF-16 the low byte of a unit '<' has the low byte of an O four bytes
// on; the first sift looks for that at every byte, and the units where it
// found it are then tested one by one. The sift starts where the units do,
// so that in either order its loads begin on the same boundaries.
SWATCHLING_AVX2 __m256i roughUtf16Avx2(const char *at) noexcept
{
    const __m256i open = _mm256_cmpeq_epi8(
        _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at)), _mm256_set1_epi8('<'));
    const __m256i o = _mm256_cmpeq_epi8(
        _mm256_or_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 4)), _mm256_set1_epi8(0x20)),
        _mm256_set1_epi8('o'));
    return _mm256_and_si256(open, o);
}

// Of the byte positions in mask from block, a unit boundary, those that are
// low bytes (the second byte of a unit in big-endian text): the first unit
// there that is a candidate, or null.
const char *firstUtf16Candidate(
    const char *block, std::uint64_t mask, const char *end, bool bigEndian) noexcept
{
    mask &= bigEndian ? 0xAAAAAAAAAAAAAAAAu : 0x5555555555555555u;
    const char *const unit = block - (bigEndian ? 1 : 0);
    for (; mask != 0; mask &= mask - 1) {
        const char *at = unit + std::countr_zero(mask);
        if (isUtf16Candidate(at, end, bigEndian))
            return at;
    }
    return nullptr;
}

SWATCHLING_AVX2 const char *findUtf16Avx2(
    const char *from, const char *end, bool bigEndian) noexcept
{
    const char *at = from;
    while (end - at >= 132) {
        const __m256i m0 = roughUtf16Avx2(at);
        const __m256i m1 = roughUtf16Avx2(at + 32);
        const __m256i m2 = roughUtf16Avx2(at + 64);
        const __m256i m3 = roughUtf16Avx2(at + 96);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(m0, m1), _mm256_or_si256(m2, m3));
        if (!_mm256_testz_si256(any, any)) {
            if (const char *hit
                = firstUtf16Candidate(at, bitsAvx2(m0) | bitsAvx2(m1) << 32, end, bigEndian))
                return hit;
            if (const char *hit
                = firstUtf16Candidate(at + 64, bitsAvx2(m2) | bitsAvx2(m3) << 32, end, bigEndian))
                return hit;
        }
        at += 128;
    }
    return findUtf16Plain(at, end, bigEndian);
}

// Sixty-four positions a register. The first sift is all vector work: a
// byte of (at ^ '<') | ((at + 2 ^ 'o') & ~0x20) is zero where a '<' has O
// two bytes on, and the smallest byte of four such registers is zero when
// any of them is; only then are the B tested, in mask registers. Where
// AVX-512 runs, AVX2 runs too: the last bytes are left to it.
//
// On a processor with two 512-bit loads a cycle this takes some 1.6 cycles
// per 64 bytes, in the first-level cache as in the second: the load at
// at + 2 crosses a cache line and counts as two. Building that view from
// aligned loads for every register instead (a byte permute of two
// neighbours, valignq with vpshrdq, or the byte masks shifted in general
// registers) came out no faster: permutes, ternary logic and minimums share
// two of the four vector pipes. Building it for every other register, as
// findAvx512Vbmi() does, shares the work between the loads and those pipes.
// A pass that only loads the bytes of a piece just read takes 1.1.
#define SWATCHLING_AVX512 __attribute__((target("avx2,avx512f,avx512bw")))

SWATCHLING_AVX512 __m512i roughAvx512(const char *at) noexcept
{
    const __m512i open = _mm512_xor_si512(_mm512_loadu_si512(at), _mm512_set1_epi8('<'));
    const __m512i o = _mm512_xor_si512(_mm512_loadu_si512(at + 2), _mm512_set1_epi8('o'));
    // open | (o & ~0x20)
    return _mm512_ternarylogic_epi32(open, o, _mm512_set1_epi8(char(~0x20)), 0xF8);
}

// The positions of rough that passed the first sift and have B after the '<'.
SWATCHLING_AVX512 std::uint64_t exactAvx512(const char *at, __m512i rough) noexcept
{
    const __m512i b = _mm512_or_si512(_mm512_loadu_si512(at + 1), _mm512_set1_epi8(0x20));
    return _mm512_mask_cmpeq_epi8_mask(
        _mm512_testn_epi8_mask(rough, rough), b, _mm512_set1_epi8('b'));
}

SWATCHLING_AVX512 const char *findAvx512(const char *from, const char *end) noexcept
{
    while (end - from >= 258) {
        const __m512i m0 = roughAvx512(from);
        const __m512i m1 = roughAvx512(from + 64);
        const __m512i m2 = roughAvx512(from + 128);
        const __m512i m3 = roughAvx512(from + 192);
        const __m512i least = _mm512_min_epu8(_mm512_min_epu8(m0, m1), _mm512_min_epu8(m2, m3));
        if (_mm512_testn_epi8_mask(least, least) != 0) {
            const __m512i rough[] = {m0, m1, m2, m3};
            for (int k = 0; k < 4; ++k) {
                if (const std::uint64_t hits = exactAvx512(from + 64 * k, rough[k]))
                    return from + 64 * k + std::countr_zero(hits);
            }
        }
        from += 256;
    }
    return findAvx2(from, end);
}

// The same sift from aligned loads: the view at + 2 of the first and third
// register of four comes from a byte permute of two neighbours, that of the
// other two from a load, so that neither the loads nor the permutes set the
// pace alone (some 7% faster in the second-level cache). Text before
// the first 64-byte boundary is left to findAvx512().
alignas(64) constexpr char kTwoOn[64] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
    43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65};

#define SWATCHLING_AVX512VBMI __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi")))

SWATCHLING_AVX512VBMI __m512i roughOf(__m512i at0, __m512i at2) noexcept
{
    const __m512i open = _mm512_xor_si512(at0, _mm512_set1_epi8('<'));
    const __m512i o = _mm512_xor_si512(at2, _mm512_set1_epi8('o'));
    return _mm512_ternarylogic_epi32(open, o, _mm512_set1_epi8(char(~0x20)), 0xF8);
}

SWATCHLING_AVX512VBMI const char *findAvx512Vbmi(const char *from, const char *end) noexcept
{
    if (end - from < 512)
        return findAvx512(from, end);
    const auto *aligned = reinterpret_cast<const char *>(
        (reinterpret_cast<std::uintptr_t>(from) + 63) & ~std::uintptr_t(63));
    if (aligned != from) {
        // Up to the boundary, with the two bytes after it for the last places.
        const char *hit = findAvx512(from, aligned + 2);
        if (hit && hit < aligned)
            return hit;
        from = aligned;
    }
    const __m512i twoOn = _mm512_load_si512(kTwoOn);
    while (end - from >= 258) {
        __m512i v0 = _mm512_load_si512(from);
        __m512i v1 = _mm512_load_si512(from + 64);
        __m512i v2 = _mm512_load_si512(from + 128);
        __m512i v3 = _mm512_load_si512(from + 192);
        // Kept in registers: the compiler would otherwise load them again
        // for each use, which is what this way saves.
        __asm__("" : "+v"(v0), "+v"(v1), "+v"(v2), "+v"(v3));
        const __m512i m0 = roughOf(v0, _mm512_permutex2var_epi8(v0, twoOn, v1));
        const __m512i m1 = roughOf(v1, _mm512_loadu_si512(from + 66));
        const __m512i m2 = roughOf(v2, _mm512_permutex2var_epi8(v2, twoOn, v3));
        const __m512i m3 = roughOf(v3, _mm512_loadu_si512(from + 194));
        const __m512i least = _mm512_min_epu8(_mm512_min_epu8(m0, m1), _mm512_min_epu8(m2, m3));
        if (_mm512_testn_epi8_mask(least, least) != 0) {
            const char *hit = findAvx512(from, from + 258);
            if (hit && hit < from + 256)
                return hit;
        }
        from += 256;
    }
    return findAvx512(from, end);
}

SWATCHLING_AVX512 __m512i roughUtf16Avx512(const char *at) noexcept
{
    const __m512i open = _mm512_xor_si512(_mm512_loadu_si512(at), _mm512_set1_epi8('<'));
    const __m512i o = _mm512_xor_si512(_mm512_loadu_si512(at + 4), _mm512_set1_epi8('o'));
    return _mm512_ternarylogic_epi32(open, o, _mm512_set1_epi8(char(~0x20)), 0xF8);
}

SWATCHLING_AVX512 const char *findUtf16Avx512(
    const char *from, const char *end, bool bigEndian) noexcept
{
    const char *at = from;
    while (end - at >= 260) {
        const __m512i m[] = {roughUtf16Avx512(at), roughUtf16Avx512(at + 64),
            roughUtf16Avx512(at + 128), roughUtf16Avx512(at + 192)};
        const __m512i least
            = _mm512_min_epu8(_mm512_min_epu8(m[0], m[1]), _mm512_min_epu8(m[2], m[3]));
        if (_mm512_testn_epi8_mask(least, least) != 0) {
            for (int k = 0; k < 4; ++k) {
                if (const char *hit = firstUtf16Candidate(
                        at + 64 * k, _mm512_testn_epi8_mask(m[k], m[k]), end, bigEndian))
                    return hit;
            }
        }
        at += 256;
    }
    return findUtf16Avx2(at, end, bigEndian);
}

bool hasAvx512() noexcept
{
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f");
}

bool hasAvx512Vbmi() noexcept
{
    return hasAvx512() && __builtin_cpu_supports("avx512vbmi");
}

bool hasAvx2() noexcept
{
    return __builtin_cpu_supports("avx2");
}

#endif

Finder fastest() noexcept
{
#ifdef SWATCHLING_SEARCH_AVX2
    if (hasAvx512Vbmi())
        return findAvx512Vbmi;
    if (hasAvx512())
        return findAvx512;
    if (hasAvx2())
        return findAvx2;
#endif
#ifdef SWATCHLING_SEARCH_SSE2
    return findSse2;
#else
    return findWords;
#endif
}

} // namespace

const char *findCandidate(const char *from, const char *end) noexcept
{
    static const Finder best = fastest();
    return best(from, end);
}

const char *findUtf16Candidate(const char *from, const char *end, bool bigEndian) noexcept
{
    static const Utf16Finder best = [] {
#ifdef SWATCHLING_SEARCH_AVX2
        if (hasAvx512())
            return Utf16Finder(findUtf16Avx512);
        if (hasAvx2())
            return Utf16Finder(findUtf16Avx2);
#endif
        return Utf16Finder(nullptr);
    }();
    return best ? best(from, end, bigEndian) : from;
}

std::span<const Utf16Way> utf16Ways() noexcept
{
    struct List
    {
        Utf16Way ways[3];
        std::size_t count = 0;
    };
    static const List list = [] {
        List l;
        l.ways[l.count++] = {"plain", findUtf16Plain};
#ifdef SWATCHLING_SEARCH_AVX2
        if (hasAvx2())
            l.ways[l.count++] = {"avx2", findUtf16Avx2};
        if (hasAvx512())
            l.ways[l.count++] = {"avx512", findUtf16Avx512};
#endif
        return l;
    }();
    return {list.ways, list.count};
}

std::span<const Way> ways() noexcept
{
    struct List
    {
        Way ways[6];
        std::size_t count = 0;
    };
    static const List list = [] {
        List l;
        l.ways[l.count++] = {"plain", findPlain};
        l.ways[l.count++] = {"words", findWords};
#ifdef SWATCHLING_SEARCH_SSE2
        l.ways[l.count++] = {"sse2", findSse2};
#endif
#ifdef SWATCHLING_SEARCH_AVX2
        if (hasAvx2())
            l.ways[l.count++] = {"avx2", findAvx2};
        if (hasAvx512())
            l.ways[l.count++] = {"avx512", findAvx512};
        if (hasAvx512Vbmi())
            l.ways[l.count++] = {"avx512 vbmi", findAvx512Vbmi};
#endif
        return l;
    }();
    return {list.ways, list.count};
}

} // namespace tagsearch
