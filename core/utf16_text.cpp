// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf16_text.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define SWATCHLING_UTF16_SSE2 1
// As in the tag start search: one function compiled for AVX2, taken only
// where the processor has it.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(_MSC_VER)                                \
    && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define SWATCHLING_UTF16_AVX2 1
#endif
#endif

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;
// Units taken one at a time before the next try for a run of ASCII, so that
// text without much ASCII does not try at every unit.
constexpr std::size_t kUnitsBetweenRuns = 16;

bool isHighSurrogate(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char *emit(std::uint32_t codePoint, char *out) noexcept
{
    if (codePoint < 0x80) {
        *out++ = char(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = char(0xC0 | codePoint >> 6);
        *out++ = char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = char(0xE0 | codePoint >> 12);
        *out++ = char(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = char(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = char(0xF0 | codePoint >> 18);
        *out++ = char(0x80 | (codePoint >> 12 & 0x3F));
        *out++ = char(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = char(0x80 | (codePoint & 0x3F));
    }
    return out;
}

using Order = Utf16ToUtf8::Order;

std::size_t runPlain(const char *, std::size_t, char *, Order) noexcept
{
    return 0;
}

// Four units at a time in a 64-bit word; on a processor that keeps the low
// byte of a word first, which is where the byte positions below hold.
std::size_t runWords(const char *in, std::size_t units, char *out, Order order) noexcept
{
    if constexpr (std::endian::native != std::endian::little) {
        return 0;
    } else {
        const bool big = order == Order::BigEndian;
        // In each unit, the bits that must be clear for ASCII.
        const std::uint64_t notAscii = big ? 0x80FF80FF80FF80FFu : 0xFF80FF80FF80FF80u;
        std::size_t done = 0;
        while (units - done >= 4) {
            std::uint64_t word;
            std::memcpy(&word, in + 2 * done, sizeof word);
            if ((word & notAscii) != 0)
                break;
            std::uint64_t low = (big ? word >> 8 : word) & 0x00FF00FF00FF00FFu;
            low = (low | low >> 8) & 0x0000FFFF0000FFFFu;
            low = (low | low >> 16) & 0xFFFFFFFFu;
            const auto bytes = std::uint32_t(low);
            std::memcpy(out + done, &bytes, sizeof bytes);
            done += 4;
        }
        return done;
    }
}

#ifdef SWATCHLING_UTF16_SSE2

// In each unit as the processor loads it (low address, low byte), the bits
// that must be clear for ASCII; in big-endian text the character is then in
// the high byte of the unit as loaded.
short notAsciiBits(Order order) noexcept
{
    return short(order == Order::BigEndian ? 0x80FF : 0xFF80);
}

// Sixteen units at a time, packed into sixteen bytes.
std::size_t runSse2(const char *in, std::size_t units, char *out, Order order) noexcept
{
    const bool big = order == Order::BigEndian;
    const __m128i notAscii = _mm_set1_epi16(notAsciiBits(order));
    const __m128i zero = _mm_setzero_si128();
    std::size_t done = 0;
    while (units - done >= 16) {
        __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * done));
        __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * done + 16));
        const __m128i outside = _mm_and_si128(_mm_or_si128(first, second), notAscii);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(outside, zero)) != 0xFFFF)
            break;
        if (big) {
            first = _mm_srli_epi16(first, 8);
            second = _mm_srli_epi16(second, 8);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + done), _mm_packus_epi16(first, second));
        done += 16;
    }
    return done;
}

#endif

#ifdef SWATCHLING_UTF16_AVX2

// Thirty-two units at a time. The packing works within each half of the
// register, so the middle two quarters of the result change places after it.
__attribute__((target("avx2"))) std::size_t runAvx2(
    const char *in, std::size_t units, char *out, Order order) noexcept
{
    const bool big = order == Order::BigEndian;
    const __m256i notAscii = _mm256_set1_epi16(notAsciiBits(order));
    std::size_t done = 0;
    while (units - done >= 32) {
        __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 2 * done));
        __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 2 * done + 32));
        const __m256i outside = _mm256_and_si256(_mm256_or_si256(first, second), notAscii);
        if (!_mm256_testz_si256(outside, outside))
            break;
        if (big) {
            first = _mm256_srli_epi16(first, 8);
            second = _mm256_srli_epi16(second, 8);
        }
        const __m256i packed
            = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + done), packed);
        done += 32;
    }
    return done;
}

bool hasAvx2() noexcept
{
    return __builtin_cpu_supports("avx2");
}

#endif

} // namespace

std::optional<Utf16ToUtf8::Order> Utf16ToUtf8::orderFromMark(std::string_view firstBytes) noexcept
{
    if (firstBytes.size() < kMarkSize)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(firstBytes[0]);
    const auto second = static_cast<unsigned char>(firstBytes[1]);
    if (first == 0xFF && second == 0xFE)
        return Order::LittleEndian;
    if (first == 0xFE && second == 0xFF)
        return Order::BigEndian;
    return std::nullopt;
}

std::span<const Utf16ToUtf8::Way> Utf16ToUtf8::ways() noexcept
{
    static constexpr Way kWays[] = {
        {"plain", runPlain},
        {"words", runWords},
#ifdef SWATCHLING_UTF16_SSE2
        {"sse2", runSse2},
#endif
#ifdef SWATCHLING_UTF16_AVX2
        {"avx2", runAvx2},
#endif
    };
#ifdef SWATCHLING_UTF16_AVX2
    static const bool avx2 = hasAvx2();
    if (!avx2)
        return std::span<const Way>(kWays).first(std::size(kWays) - 1);
#endif
    return kWays;
}

std::size_t Utf16ToUtf8::convert(std::string_view piece, char *out) noexcept
{
    const char *at = piece.data();
    const char *const end = at + piece.size();
    char *to = out;
    const auto unitAt = [this](unsigned first, unsigned second) {
        return m_order == Order::LittleEndian ? std::uint32_t(first | second << 8)
                                              : std::uint32_t(first << 8 | second);
    };
    if (m_oddByte >= 0 && at < end) {
        to = take(unitAt(unsigned(m_oddByte), static_cast<unsigned char>(*at++)), to);
        m_oddByte = -1;
    }
    while (end - at >= 2) {
        if (m_highSurrogate == 0) {
            const std::size_t units = m_run(at, std::size_t(end - at) / 2, to, m_order);
            at += 2 * units;
            to += units;
        }
        const std::size_t left = std::size_t(end - at) / 2;
        const char *const stop = at + 2 * (left < kUnitsBetweenRuns ? left : kUnitsBetweenRuns);
        for (; at < stop; at += 2)
            to = take(
                unitAt(static_cast<unsigned char>(at[0]), static_cast<unsigned char>(at[1])), to);
    }
    if (at < end)
        m_oddByte = static_cast<unsigned char>(*at);
    return std::size_t(to - out);
}

void Utf16ToUtf8::convert(std::string_view piece, std::string &out)
{
    const std::size_t old = out.size();
    out.resize(old + maxOutput(piece.size()));
    out.resize(old + convert(piece, out.data() + old));
}

void Utf16ToUtf8::skip(std::string_view units) noexcept
{
    if (units.size() < 2)
        return;
    const auto first = static_cast<unsigned char>(units[units.size() - 2]);
    const auto second = static_cast<unsigned char>(units[units.size() - 1]);
    const std::uint32_t last = m_order == Order::LittleEndian ? std::uint32_t(first | second << 8)
                                                              : std::uint32_t(first << 8 | second);
    // Whatever came before, a high surrogate waits only when it ends them.
    m_highSurrogate = isHighSurrogate(last) ? std::uint16_t(last) : 0;
}

char *Utf16ToUtf8::take(std::uint32_t unit, char *out) noexcept
{
    if (m_highSurrogate != 0) {
        const std::uint32_t high = m_highSurrogate;
        m_highSurrogate = 0;
        if (isLowSurrogate(unit))
            return emit(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
        out = emit(kReplacement, out);
    }
    if (isHighSurrogate(unit)) {
        m_highSurrogate = std::uint16_t(unit);
        return out;
    }
    return emit(isLowSurrogate(unit) ? kReplacement : unit, out);
}
