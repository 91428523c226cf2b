// SPDX-License-Identifier: GPL-3.0-or-later
// The style sheet tokenizer agrees with the plain reading of the reference
// on every input, token for token and line for line, whatever pieces the
// text arrives in (the first byte chooses their size); and any input, read as
// a page with sheets of its own text and as a sheet on its own, gives five
// colours in each reading without fault. The page's markup reads the same a
// byte at a time, where the reader takes every step itself, as whole, where
// its quick pass over the markup that does not matter takes most of them.

#include "core/css/css_tokenizer.h"
#include "core/css/page_style.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_css.h"
#include "tests/core/markup_reading.h"

#include <cerrno>
#include <cstdint>

namespace {

std::string tokensOf(std::string_view text, std::size_t piece)
{
    static constexpr const char *kNames[] = {"ident", "function", "at", "hash", "string",
        "bad-string", "url", "bad-url", "delim", "number", "percentage", "dimension", "ws", "cdo",
        "cdc", ":", ";", ",", "[", "]", "(", ")", "{", "}", "end"};
    PieceSource source(text, piece);
    CssTokenizer tokenizer(source);
    std::string out;
    for (CssToken t = tokenizer.next(); t.type != CssTokenType::End; t = tokenizer.next()) {
        FUZZ_CHECK(!t.truncated || text.size() > kMaxCssTokenText);
        const bool bad = t.type == CssTokenType::BadString || t.type == CssTokenType::BadUrl;
        const bool plain = t.type == CssTokenType::Whitespace || t.type == CssTokenType::CDO
            || t.type == CssTokenType::CDC || (t.type >= CssTokenType::Colon);
        out += std::string(kNames[int(t.type)]) + '|' + (bad || plain ? "" : t.text) + '|' + t.unit
            + '|' + std::to_string(t.line) + '\n';
    }
    return out;
}

// Every sheet the page names is the input itself.
class SelfLoader final : public SheetLoader
{
public:
    explicit SelfLoader(std::string_view text)
        : m_text(text)
    { }
    std::unique_ptr<ByteSource> open(const std::string &, int &error) override
    {
        if (++m_reads > 8) {
            error = ENOENT;
            return nullptr;
        }
        return std::make_unique<StringByteSource>(m_text);
    }

private:
    std::string_view m_text;
    int m_reads = 0;
};

void checkStyle(const PageStyle &style)
{
    for (const SchemeColours *s : {&style.light, &style.dark}) {
        for (const PageColour &c : s->colours) {
            FUZZ_CHECK((c.colour & 0xFF000000) == 0);
            FUZZ_CHECK(c.alpha >= 0 && c.alpha <= 1);
            FUZZ_CHECK((c.state == PageColour::State::Default) == c.source.file.empty()
                || c.state != PageColour::State::Default);
        }
    }
    FUZZ_CHECK(style.hasDark == !(style.light == style.dark));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 17;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);

    FUZZ_CHECK(tokensOf(text, piece) == referenceCssTokens(text));
    FUZZ_CHECK(tokensOf(text, 1 << 16) == referenceCssTokens(text));
    FUZZ_CHECK(ReadMarkupInPieces(text, 1) == ReadMarkupInPieces(text, text.size() + 1));

    SelfLoader loader(text);
    SheetCache cache(loader);
    PieceSource page(text, piece);
    PageStyle style;
    ReadPageStyle(page, "fuzz/page.html", cache, style);
    checkStyle(style);
    checkStyle(ReadPageStyleText(text, "fuzz/sheet.css", cache));
    return 0;
}
