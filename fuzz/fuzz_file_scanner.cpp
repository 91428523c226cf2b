// SPDX-License-Identifier: GPL-3.0-or-later
// The file scanner over a file made from the input agrees with the plain
// line-by-line reading, and a true result is always one upper-case
// "<BODY ... >" without a line feed. The first input byte may put the rest of
// the input just before a chunk boundary, after a run of one filler byte, so
// that the boundaries are reached with small inputs. Without that, the first
// byte may ask for the input as UTF-16 with a byte-order mark (each byte one
// code unit, in either order), which must give what the UTF-8 form of those
// characters gives. The piece scanner is also fed the input cut at places the
// input chooses. Every way of searching for a tag start (in UTF-8 and in
// UTF-16), and every way of copying runs of ASCII out of UTF-16, must give
// what the plain one gives.

#include "core/body_tag_scanner.h"
#include "core/file_scanner.h"
#include "core/tag_start_search.h"
#include "core/utf16_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string g_path;
int g_fd = -1;

void removeFile()
{
    if (!g_path.empty())
        ::unlink(g_path.c_str());
}

void writeFile(std::string_view bytes)
{
    if (g_fd < 0) {
        const char *dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/swatchling-fuzz-XXXXXX";
        g_fd = ::mkstemp(pattern.data());
        FUZZ_CHECK(g_fd >= 0);
        g_path = pattern;
        std::atexit(removeFile);
    }
    FUZZ_CHECK(::ftruncate(g_fd, 0) == 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(g_fd, bytes.data() + done, bytes.size() - done, off_t(done));
        FUZZ_CHECK(n > 0);
        done += std::size_t(n);
    }
}

void checkTag(const std::string &tag)
{
    FUZZ_CHECK(tag.starts_with("<BODY"));
    FUZZ_CHECK(tag.ends_with('>'));
    FUZZ_CHECK(tag.find('>') == tag.size() - 1);
    FUZZ_CHECK(tag.find('\n') == std::string::npos);
    for (char c : tag)
        FUZZ_CHECK(!(c >= 'a' && c <= 'z'));
}

// From every start in the first bytes, and then from each candidate on.
void checkSearchWays(std::string_view text)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    const auto ways = tagsearch::ways();
    for (std::size_t from = 0; from < std::min<std::size_t>(text.size(), 8); ++from) {
        for (const char *at = begin + from; at < end;) {
            const char *expected = ways.front().find(at, end);
            for (const tagsearch::Way &way : ways.subspan(1))
                FUZZ_CHECK(way.find(at, end) == expected);
            if (!expected)
                break;
            at = expected + 1;
        }
    }
}

// The same for the search in UTF-16, in both orders, up to every end near
// the input's own (so also odd ones).
void checkUtf16SearchWays(std::string_view bytes)
{
    const auto ways = tagsearch::utf16Ways();
    for (const bool bigEndian : {false, true}) {
        for (std::size_t cut = 0; cut < std::min<std::size_t>(bytes.size() + 1, 4); ++cut) {
            const char *end = bytes.data() + bytes.size() - cut;
            for (const char *at = bytes.data(); at < end;) {
                const char *expected = ways.front().find(at, end, bigEndian);
                for (const tagsearch::Utf16Way &way : ways.subspan(1))
                    FUZZ_CHECK(way.find(at, end, bigEndian) == expected);
                if (!expected)
                    break;
                at = expected + 2;
            }
        }
    }
}

// The input read as UTF-16 in both orders, cut where the control byte says.
void checkUtf16Ways(std::string_view bytes, std::uint8_t control)
{
    const std::size_t cut = bytes.empty() ? 0 : control % (bytes.size() + 1);
    for (const auto order : {Utf16ToUtf8::Order::LittleEndian, Utf16ToUtf8::Order::BigEndian}) {
        std::string expected;
        for (const Utf16ToUtf8::Way &way : Utf16ToUtf8::ways()) {
            Utf16ToUtf8 converter(order, way.run);
            std::string out;
            converter.convert(bytes.substr(0, cut), out);
            converter.convert(bytes.substr(cut), out);
            if (&way == &Utf16ToUtf8::ways().front())
                expected = out;
            else
                FUZZ_CHECK(out == expected);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t control = data[0];
    const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);

    std::string bytes;
    std::string expected = "untouched";
    bool expectedResult = false;
    const bool markAdded = !(control & 0x80) && (control & 0x40);
    if (markAdded) {
        const bool bigEndian = control & 0x20;
        bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        std::string utf8;
        for (const char c : input) {
            const auto unit = static_cast<unsigned char>(c);
            bytes += bigEndian ? '\0' : c;
            bytes += bigEndian ? c : '\0';
            if (unit < 0x80) {
                utf8 += c;
            } else {
                utf8 += char(0xC0 | unit >> 6);
                utf8 += char(0x80 | (unit & 0x3F));
            }
        }
        expectedResult = referenceBodyTag(utf8, expected);
    } else {
        // The reference reads a run of the filler shortened to its last
        // bytes, which gives the same answer: no filler byte but the last
        // '<' can belong to a tag, and a CR only matters right before the
        // input's first LF. The long run costs time in every run.
        std::string shortened;
        if (control & 0x80) {
            static constexpr char kFillers[] = {'x', '\n', '\r', '<'};
            const std::size_t shift = control & 0x1F;
            const char filler = kFillers[(control >> 5) & 3];
            bytes.assign(kFileScanChunkSize - shift, filler);
            shortened.assign(16, filler);
        }
        bytes += input;
        shortened += input;
        expectedResult = referenceBodyTag(shortened, expected);
    }

    // A plain input that itself opens with a byte-order mark is read as
    // UTF-16, in units the line-by-line reference does not know: there only
    // the form of a tag found is checked.
    const bool ownMark = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    const bool comparable = markAdded || !ownMark;

    writeFile(bytes);
    std::string tag = "untouched";
    const bool result = ReadBodyTagFromFile(g_path, tag);
    if (comparable)
        FUZZ_CHECK(result == expectedResult);
    if (result) {
        if (comparable)
            FUZZ_CHECK(tag == expected);
        checkTag(tag);
    }

    // The same text in pieces whose sizes come from the input itself.
    BodyTagScanner scanner(kMaxBodyTagLength);
    std::size_t from = 0;
    std::size_t next = 0;
    while (from < input.size()) {
        const std::size_t piece = 1 + std::size_t(std::uint8_t(input[next++ % input.size()]) % 64);
        scanner.feed(input.substr(from, piece));
        from += piece;
    }
    std::string pieceExpected;
    const bool pieceResult = referenceBodyTag(input, pieceExpected);
    FUZZ_CHECK(scanner.done() == pieceResult);
    if (pieceResult)
        FUZZ_CHECK(scanner.tag() == pieceExpected);

    checkSearchWays(input);
    checkUtf16SearchWays(input);
    // The input bytes as they are, and each byte as one code unit (little
    // endian), which gives the long runs of ASCII that are copied in blocks.
    checkUtf16Ways(input, control);
    std::string units;
    for (const char c : input) {
        units += c;
        units += '\0';
    }
    checkUtf16Ways(units, control);
    return 0;
}
