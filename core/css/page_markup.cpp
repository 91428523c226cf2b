// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/page_markup.h"

#include "core/ascii.h"
#include "core/css/css_conditions.h"
#include "core/css/css_tokenizer.h"
#include "core/css/markup_skim.h"
#include "core/file_scanner.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Reads a page once through a fixed buffer and records in a PageMarkup what decides its colours.
// The main loop in ReadPageMarkup() takes turns between a quick skim over plain markup and a
// closer look at the next '<'. Its steps share one PageReader, so each must leave it just past
// what it handled. The text of a raw text element is offered as a byte source on that same reader
// and has to be drained before the loop goes on. Kept start tags are stored as text first and
// split into attributes afterwards.
constexpr std::size_t kMostTagLength = kMaxBodyTagLength;

bool isTagSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The page pulled a piece at a time, with a few bytes of look-ahead.
class PageReader
{
public:
    explicit PageReader(ByteSource &source)
        : m_source(source)
    { }

    // Gives the byte that lies ahead places on without taking it, or -1 at the end. The cast to
    // unsigned char keeps a byte such as 0xFF at 255, so that it is not mistaken for the end.
    int peek(std::size_t ahead = 0)
    {
        if (m_pos + ahead >= m_end) {
            fill(ahead + 1);
            if (m_pos + ahead >= m_end)
                return -1;
        }
        return static_cast<unsigned char>(m_buffer[m_pos + ahead]);
    }
    int take()
    {
        const int c = peek();
        if (c < 0)
            return c;
        ++m_pos;
        // Counted once the line feed is taken, so line() is the line of the next byte. A lone '\r'
        // does not count.
        if (c == '\n')
            ++m_line;
        return c;
    }
    int line() const { return m_line; }
    // Bytes taken so far.
    std::size_t offset() const { return m_consumed + m_pos; }

    // Whether the next bytes are text, letter case aside.
    bool startsWith(std::string_view text)
    {
        // Only the page's side is folded, so text must be given in lower case. Nothing is taken,
        // whether it matches or not.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int c = peek(i);
            if (c < 0 || ascii::toLower(char(c)) != text[i])
                return false;
        }
        return true;
    }

    // Skips to the next '<' (not taken); false at the end.
    bool skipToTag()
    {
        for (;;) {
            if (m_pos >= m_end) {
                fill(1);
                if (m_pos >= m_end)
                    return false;
            }
            const char *from = m_buffer.data() + m_pos;
            const void *lt = std::memchr(from, '<', m_end - m_pos);
            pass(lt ? std::size_t(static_cast<const char *>(lt) - from) : m_end - m_pos);
            if (lt)
                return true;
        }
    }

    // Passes over the markup read in so far that changes nothing the reader
    // looks for (see SkimMarkup()); true when a start tag was among it.
    bool skim()
    {
        // Works on buffered bytes only and never refills. With an empty buffer, as at the start,
        // there is nothing to pass over, and skipToTag() reads the next piece.
        const char *from = m_buffer.data() + m_pos;
        const MarkupSkim skim = SkimMarkup(from, m_buffer.data() + m_end);
        m_pos += std::size_t(skim.stop - from);
        // SkimMarkup() has counted these already; going through pass() would count them again.
        m_line += skim.lines;
        return skim.startTagSeen;
    }

    // Skips past the next occurrence of text, which holds no letters; false
    // at the end.
    bool skipPast(std::string_view text)
    {
        for (;;) {
            // Fewer bytes than text has cannot hold it, so more are read first. If the source has
            // no more, the rest is taken and the search fails.
            if (m_end - m_pos < text.size()) {
                fill(text.size());
                if (m_end - m_pos < text.size()) {
                    pass(m_end - m_pos);
                    return false;
                }
            }
            const std::string_view buffered(m_buffer.data() + m_pos, m_end - m_pos);
            // Without a match, all but the last text.size() - 1 bytes are taken: of ten bytes
            // searched for "-->" eight go and two stay, so that a "--" at the end can still join a
            // '>' read next.
            const std::size_t at = buffered.find(text);
            if (at != std::string_view::npos) {
                pass(at + text.size());
                return true;
            }
            // The last bytes may begin it.
            pass(buffered.size() - (text.size() - 1));
        }
    }

    // The bytes from here on that are read in, up to the first c, at most most.
    std::string_view bufferedUpTo(char c, std::size_t most) const
    {
        // The view points into the buffer, and a later fill() moves those bytes. Use it before the
        // next peek() or take().
        const std::size_t n = std::min(most, m_end - m_pos);
        const char *from = m_buffer.data() + m_pos;
        const void *at = std::memchr(from, c, n);
        return {from, at ? std::size_t(static_cast<const char *>(at) - from) : n};
    }
    // Takes n bytes that are read in.
    void pass(std::size_t n)
    {
        // n must not exceed the buffered bytes: m_end - m_pos is unsigned and would wrap if m_pos
        // ran past m_end.
        const char *from = m_buffer.data() + m_pos;
        m_line += CountLineFeeds(from, from + n);
        m_pos += n;
    }

private:
    // Moves the unread bytes to the front, then reads until wanted bytes are there or the source
    // ends. wanted must not exceed the buffer's size: with a full buffer the source would be asked
    // for no bytes, and its 0 would be taken for the end.
    void fill(std::size_t wanted)
    {
        if (m_pos > 0) {
            // Keeps offset() unchanged while m_pos goes back to 0.
            m_consumed += m_pos;
            std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
            m_end -= m_pos;
            m_pos = 0;
        }
        while (m_end < wanted && !m_done) {
            const std::size_t n = m_source.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
            if (n == 0)
                m_done = true;
            m_end += n;
        }
    }

    ByteSource &m_source;
    // Not cleared: only what the source gives is read.
    std::array<char, 32 * 1024> m_buffer;
    // The unread bytes are those from m_pos up to m_end.
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_done = false;
    int m_line = 1;
    std::size_t m_consumed = 0;
};

// The text of an element whose text is no markup, up to its end tag
// ("</style" followed by a blank, '/' or '>'), which is left unread.
class RawTextSource final : public ByteSource
{
public:
    RawTextSource(PageReader &reader, std::string endTag)
        : m_reader(reader)
        , m_endTag(std::move(endTag))
    { }

    // Once m_ended is set, further calls give 0, which tells a parser, and drain(), that the text
    // is over.
    std::size_t read(char *buffer, std::size_t size) override
    {
        std::size_t n = 0;
        while (n < size && !m_ended) {
            const int c = m_reader.peek();
            if (c < 0) {
                m_ended = true;
                break;
            }
            if (c == '<') {
                // A '<' that does not begin the end tag is plain text here: "a<b</style>" gives
                // "a<b".
                if (atEndTag()) {
                    m_ended = true;
                    break;
                }
                buffer[n++] = char(m_reader.take());
                continue;
            }
            // peek() has just shown a buffered byte other than '<', so the run holds at least one
            // byte and the loop moves on.
            const std::string_view run = m_reader.bufferedUpTo('<', size - n);
            std::memcpy(buffer + n, run.data(), run.size());
            n += run.size();
            m_reader.pass(run.size());
        }
        return n;
    }

    // Takes whatever a parser left unread, so that the reader stands at the end tag and no
    // leftover text is read as markup.
    void drain()
    {
        char scratch[4096];
        while (read(scratch, sizeof scratch) > 0) { }
    }

private:
    bool atEndTag()
    {
        if (!m_reader.startsWith(m_endTag))
            return false;
        const int after = m_reader.peek(m_endTag.size());
        // "</styles>" is no end tag for "</style"; a "</style" cut off by the end of the page is
        // one.
        return after < 0 || isTagSpace(after) || after == '/' || after == '>';
    }

    PageReader &m_reader;
    // In lower case, as startsWith() needs it.
    std::string m_endTag;
    bool m_ended = false;
};

// Gives -1 for a byte that is no hex digit; 'B' is folded to 'b' and gives 11.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = ascii::toLower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The character references an attribute value is likely to hold.
std::string decodeReferences(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t semicolon = text.find(';', i);
        // An '&' with no semicolon within ten bytes is kept as it is, so an address such as
        // "a?b=1&c=2" comes through unchanged.
        if (semicolon == std::string_view::npos || semicolon - i > 10) {
            out += '&';
            continue;
        }
        const std::string_view name = text.substr(i + 1, semicolon - i - 1);
        if (name.starts_with('#')) {
            // The ten-byte limit above leaves room for eight decimal or seven hex digits, so valid
            // digits cannot overflow. "&#x41;" gives 4 * 16 + 1 = 65, an 'A'.
            unsigned long cp = 0;
            bool ok = name.size() > 1;
            if (name.size() > 1 && (name[1] == 'x' || name[1] == 'X')) {
                ok = name.size() > 2;
                for (char c : name.substr(2)) {
                    const int v = hexValue(c);
                    ok = ok && v >= 0;
                    // A bad digit adds 0 merely to keep the sum going; ok is false by then and the
                    // result is dropped.
                    cp = cp * 16 + unsigned(v < 0 ? 0 : v);
                }
            } else {
                for (char c : name.substr(1)) {
                    ok = ok && c >= '0' && c <= '9';
                    cp = cp * 10 + unsigned(c - '0');
                }
            }
            if (ok) {
                AppendCodePoint(out, std::uint32_t(cp));
                // The loop's own ++i then steps past the semicolon.
                i = semicolon;
                continue;
            }
        }
        static constexpr std::pair<std::string_view, char> kNamed[]
            = {{"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}};
        bool done = false;
        for (const auto &[n, c] : kNamed) {
            if (name == n) {
                out += c;
                i = semicolon;
                done = true;
                break;
            }
        }
        // An unknown reference stays as written: the '&' goes out here and the rest follows byte
        // by byte.
        if (!done)
            out += '&';
    }
    return out;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    ascii::makeLower(out);
    return out;
}

// The pointer leads into the vector and is void once that grows. name must be in lower case, as
// the stored names are.
const TagAttribute *findAttribute(
    const std::vector<TagAttribute> &attributes, std::string_view name)
{
    for (const TagAttribute &a : attributes) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

// Compares whole words, letter case aside, with word given in lower case: "Alternate StyleSheet"
// holds "stylesheet", while "stylesheets" does not.
bool hasToken(std::string_view list, std::string_view word)
{
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && isTagSpace(list[i]))
            ++i;
        const std::size_t start = i;
        while (i < list.size() && !isTagSpace(list[i]))
            ++i;
        if (lower(list.substr(start, i - start)) == word)
            return true;
    }
    return false;
}

// Evaluates the media list once as a light and once as a dark browser. A list that matches in
// neither gives 0.
unsigned readingsOfMedia(const std::string &media)
{
    StringByteSource source(media);
    CssTokenizer tokenizer(source);
    std::vector<CssToken> tokens;
    for (CssToken t = tokenizer.next(); t.type != CssTokenType::End; t = tokenizer.next()) {
        // A list with more tokens than this counts as matching neither reading.
        if (tokens.size() > 4096)
            return 0;
        tokens.push_back(std::move(t));
    }
    unsigned readings = 0;
    if (MediaQueryListMatches(tokens, false))
        readings |= readingBit(CssReading::Light);
    if (MediaQueryListMatches(tokens, true))
        readings |= readingBit(CssReading::Dark);
    return readings;
}

// A start tag from its '<' to its '>'; the text is kept for the tags that
// matter (keep), up to kMostTagLength.
struct StartTag
{
    // In lower case and cut at 32 bytes, which is longer than the names it is compared with.
    std::string name;
    // Left empty for a tag that is not kept, which ReadPageMarkup() uses as its test.
    std::string text;
    bool closed = false;
    bool tooLong = false;
    int line = 0;
};

// Expects the reader at the '<' and leaves it just past the '>'. If the page ends first, closed
// stays false.
void readStartTag(PageReader &reader, StartTag &tag)
{
    tag.line = reader.line();
    reader.take(); // '<'
    while (reader.peek() >= 0 && !isTagSpace(reader.peek()) && reader.peek() != '/'
        && reader.peek() != '>') {
        if (tag.name.size() < 32)
            tag.name += ascii::toLower(char(reader.take()));
        else
            reader.take();
    }
    bool keep = false;
    for (std::string_view k : kKeptElements)
        keep = keep || tag.name == k;
    // The name was taken before it was known to matter, so the text is begun again from its
    // lower-case form.
    if (keep)
        tag.text = "<" + tag.name;
    // Quotes hide a '>' only inside an attribute's value.
    int quote = 0;
    // Holds from an '=' through blanks to the first byte of the value. The quote in <p title =
    // ">"> therefore opens a value, while the one in <p it's> does not and that tag ends at its
    // '>'.
    bool afterEquals = false;
    for (;;) {
        const int c = reader.take();
        if (c < 0)
            return;
        // Past the limit bytes are dropped but the scan goes on, since the tag's end must still be
        // found.
        if (keep) {
            if (tag.text.size() < kMostTagLength)
                tag.text += char(c);
            else
                tag.tooLong = true;
        }
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '>') {
            tag.closed = true;
            return;
        }
        if ((c == '"' || c == '\'') && afterEquals) {
            quote = c;
            afterEquals = false;
            continue;
        }
        if (c == '=')
            afterEquals = true;
        else if (!isTagSpace(c))
            afterEquals = false;
    }
}

} // namespace

std::vector<TagAttribute> ReadTagAttributes(std::string_view tag)
{
    std::vector<TagAttribute> attributes;
    // Steps over the '<'. With an empty text the loops below end at once and no attribute is
    // given.
    std::size_t i = 1;
    int line = 0;
    const auto at = [&](std::size_t k) { return k < tag.size() ? tag[k] : '\0'; };
    const auto advance = [&] {
        if (tag[i] == '\n')
            ++line;
        ++i;
    };
    // The tag's name.
    while (i < tag.size() && !isTagSpace(tag[i]) && tag[i] != '/' && tag[i] != '>')
        ++i;
    for (;;) {
        while (i < tag.size() && (isTagSpace(tag[i]) || tag[i] == '/'))
            advance();
        if (i >= tag.size() || tag[i] == '>')
            break;
        TagAttribute attribute;
        attribute.line = line;
        const std::size_t nameStart = i;
        // The first byte is taken whatever it is, so a stray '=' becomes part of a name and the
        // loop cannot stand still.
        ++i;
        while (i < tag.size() && !isTagSpace(tag[i]) && tag[i] != '/' && tag[i] != '>'
            && tag[i] != '=')
            ++i;
        attribute.name = lower(tag.substr(nameStart, i - nameStart));
        // Looks beyond blanks for an '=' without moving i, so in "a b" the blank is left for the
        // next round and no line is counted twice.
        std::size_t probe = i;
        while (probe < tag.size() && isTagSpace(tag[probe]))
            ++probe;
        if (at(probe) == '=') {
            while (i < probe)
                advance();
            advance();
            while (i < tag.size() && isTagSpace(tag[i]))
                advance();
            const char q = at(i);
            std::size_t start = i;
            if (q == '"' || q == '\'') {
                advance();
                start = i;
                while (i < tag.size() && tag[i] != q)
                    advance();
                attribute.value = decodeReferences(tag.substr(start, i - start));
                // A value whose closing quote is missing runs to the end of the text, where there
                // is no quote to step over.
                if (i < tag.size())
                    advance();
            } else {
                // A '/' does not end an unquoted value, so href=a/b.css stays whole.
                while (i < tag.size() && !isTagSpace(tag[i]) && tag[i] != '>')
                    advance();
                attribute.value = decodeReferences(tag.substr(start, i - start));
            }
        }
        if (!findAttribute(attributes, attribute.name))
            attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// Fills markup as it goes. The importer may look at markup while a <style> is being parsed, so
// what came earlier in the page must be in it by then.
void ReadPageMarkup(
    ByteSource &source, const std::string &pageName, CssImporter *importer, PageMarkup &markup)
{
    PageReader reader(source);
    // Set by a start tag, skimmed or read below. A doctype that comes after one is ignored.
    bool elementSeen = false;
    for (;;) {
        // skim() stands on the left so that || cannot leave out the call once elementSeen is true.
        elementSeen = reader.skim() || elementSeen;
        if (!reader.skipToTag())
            break;
        const int next = reader.peek(1);
        if (next == '!') {
            if (reader.peek(2) == '-' && reader.peek(3) == '-') {
                for (int k = 0; k < 4; ++k)
                    reader.take();
                // "<!-->" and "<!--->" end at once.
                if (reader.peek() == '>') {
                    reader.take();
                    continue;
                }
                if (reader.peek() == '-' && reader.peek(1) == '>') {
                    reader.take();
                    reader.take();
                    continue;
                }
                // A comment that is never closed hides the rest of the page.
                if (!reader.skipPast("-->"))
                    break;
                continue;
            }
            reader.take();
            reader.take();
            if (!elementSeen && reader.startsWith("doctype"))
                markup.doctype = true;
            reader.skipPast(">");
            continue;
        }
        if (next == '/' || next == '?') {
            reader.take();
            reader.skipPast(">");
            continue;
        }
        // next may also be -1, at a '<' that ends the page; once it is taken, skipToTag() finds
        // the end.
        if (!isLetter(next)) {
            reader.take();
            continue;
        }
        elementSeen = true;
        StartTag tag;
        readStartTag(reader, tag);
        // A later <body> goes on to the tests below, matches none of them and changes nothing.
        if (tag.name == "body" && !markup.bodyFound) {
            markup.bodyFound = true;
            markup.bodyClosed = tag.closed;
            markup.bodyTooLong = tag.tooLong;
            markup.bodyLine = tag.line;
            markup.bodyTag = std::move(tag.text);
            if (!tag.closed)
                return;
            // Style sheets may also stand inside the body, so reading goes on.
            continue;
        }
        if (!tag.closed)
            return;
        if (tag.name == kPlainTextElement)
            return;
        const bool keptTag = !tag.text.empty();
        // A tag cut at the limit counts as having no attributes: a link is then left out, while a
        // <style> is still read, for both readings.
        const std::vector<TagAttribute> attributes
            = keptTag && !tag.tooLong ? ReadTagAttributes(tag.text) : std::vector<TagAttribute> {};
        if (tag.name == "link") {
            const TagAttribute *rel = findAttribute(attributes, "rel");
            const TagAttribute *href = findAttribute(attributes, "href");
            if (rel && href && hasToken(rel->value, "stylesheet")
                && !hasToken(rel->value, "alternate") && !findAttribute(attributes, "disabled")) {
                PageSheet sheet;
                sheet.linked = true;
                sheet.href = href->value;
                sheet.line = tag.line + href->line;
                if (const TagAttribute *media = findAttribute(attributes, "media"))
                    sheet.readings = readingsOfMedia(media->value);
                markup.sheets.push_back(std::move(sheet));
            }
        } else if (tag.name == "base") {
            const TagAttribute *href = findAttribute(attributes, "href");
            // The first <base> that has an href counts; one without leaves the place open for a
            // later one.
            if (href && !markup.baseHref)
                markup.baseHref = href->value;
        } else if (tag.name == "meta") {
            const TagAttribute *name = findAttribute(attributes, "name");
            const TagAttribute *content = findAttribute(attributes, "content");
            if (name && content && lower(ascii::trimmed(name->value)) == "color-scheme"
                && !markup.colourScheme)
                markup.colourScheme = content->value;
        } else if (tag.name == "style") {
            RawTextSource text(reader, "</style");
            PageSheet sheet;
            sheet.line = reader.line();
            if (const TagAttribute *media = findAttribute(attributes, "media"))
                sheet.readings = readingsOfMedia(media->value);
            // Each <style> gets a store of its own, so that ReadPageStyle() can merge it in its
            // place among the linked sheets.
            sheet.inlineStore = std::make_shared<CascadeStore>();
            CssSheetContext context {pageName, !markup.doctype, importer, true, reader.offset()};
            ParseStyleSheet(text, reader.line(), context, *sheet.inlineStore);
            // Must follow the parse, which may stop before the end tag.
            text.drain();
            markup.sheets.push_back(std::move(sheet));
        } else {
            // A script may hold "<body>" in a string. Draining passes over it up to the end tag,
            // which the main loop then reads.
            for (std::string_view raw : kRawTextElements) {
                if (tag.name == raw) {
                    RawTextSource text(reader, "</" + std::string(raw));
                    text.drain();
                    break;
                }
            }
        }
    }
}
