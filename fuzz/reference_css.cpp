// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/reference_css.h"

#include <cstdint>

namespace {

// Code points: bytes of 0x80 and above stand for themselves (they are all
// name characters), U+FFFD for a NUL.
constexpr int kNul = 0x100;

// A cursor over the whole text. Only get() moves i, so line stays one more than the number of line
// feeds passed.
struct Reader
{
    std::u32string s; // preprocessed: CR LF, CR and FF as LF
    std::size_t i = 0;
    int line = 1;

    // Looks k places ahead without moving. The -1 past the end fails every character class below,
    // so callers can look ahead with no length check of their own.
    int at(std::size_t k) const { return i + k < s.size() ? int(s[i + k]) : -1; }
    // At the end this returns -1 and moves nothing, so a few calls too many are harmless; the
    // comment and url readers rely on that.
    int get()
    {
        const int c = at(0);
        if (c >= 0) {
            ++i;
            if (c == '\n')
                ++line;
        }
        return c;
    }
};

bool digit(int c)
{
    return c >= '0' && c <= '9';
}
bool hex(int c)
{
    return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool nameStart(int c)
{
    // The last test also takes kNul (0x100), so a NUL can start or continue a name, as can each
    // byte of a UTF-8 sequence.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}
bool nameChar(int c)
{
    return nameStart(c) || digit(c) || c == '-';
}
bool space(int c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool escape(int a, int b)
{
    // A backslash at the very end passes too, since -1 is no line feed; readEscape() then gives
    // U+FFFD for it.
    return a == '\\' && b != '\n';
}
bool identStart(int a, int b, int c)
{
    if (a == '-')
        return nameStart(b) || b == '-' || escape(b, c);
    return nameStart(a) || escape(a, b);
}
bool numberStart(int a, int b, int c)
{
    // The third character matters only after a sign and a dot: "+.5" starts a number, "+.a" does
    // not and its "+" ends up as a delim.
    if (a == '+' || a == '-')
        return digit(b) || (b == '.' && digit(c));
    if (a == '.')
        return digit(b);
    return digit(a);
}

void put(std::string &out, std::uint32_t cp)
{
    // Surrogates and values above 0x10FFFF have no UTF-8 form, so they come out as the three bytes
    // of U+FFFD.
    if (cp == kNul || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out += "\xEF\xBF\xBD";
        return;
    }
    if (cp < 0x80 || (cp >= 0x80 && cp < 0x100)) {
        // A byte of the text stays the byte it was; an escape gives UTF-8.
        out += char(cp);
        return;
    }
    if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example U+20AC: 0x20AC >> 12 is 2, giving E2; the middle six bits are 2, giving 82;
        // the low six are 0x2C, giving AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// After the backslash.
void readEscape(Reader &r, std::string &out)
{
    const int c = r.get();
    if (c < 0) {
        out += "\xEF\xBF\xBD";
        return;
    }
    // Callers rule out a line feed before they come here, so what is escaped is an ordinary
    // character, a raw byte or a NUL.
    if (!hex(c)) {
        put(out, std::uint32_t(c));
        return;
    }
    std::uint32_t v = 0;
    int n = 0;
    int d = c;
    for (;;) {
        v = v * 16 + std::uint32_t(digit(d) ? d - '0' : (d | 0x20) - 'a' + 10);
        ++n;
        // The count is tested before the next digit is looked at, so a seventh stays in the text:
        // "\0000411" reads as "A" followed by "1".
        if (n == 6 || !hex(r.at(0)))
            break;
        d = r.get();
    }
    // One white space ends the escape and belongs to it: "\41 B" gives "AB". A CR LF is a single
    // line feed by now and goes as one.
    if (space(r.at(0)))
        r.get();
    // An escaped code point of 0x80..0xFF is a character, not a byte.
    if (v >= 0x80 && v < 0x100) {
        // "\E9" gives C3 A9 here, while put() would write the lone byte E9, which is right only
        // for a byte read from the text.
        out += char(0xC0 | (v >> 6));
        out += char(0x80 | (v & 0x3F));
        return;
    }
    put(out, v);
}

// Reads as far as name characters and escapes go, and gives them decoded. It doesn't check how the
// name starts; that is the caller's part, and "#1a" depends on it, as a hash may begin with a
// digit.
std::string name(Reader &r)
{
    std::string out;
    for (;;) {
        if (nameChar(r.at(0)))
            put(out, std::uint32_t(r.get()));
        else if (escape(r.at(0), r.at(1))) {
            r.get();
            readEscape(r, out);
        } else
            return out;
    }
}

// Keeps the digits as written and computes no value, so "1.0" and "1" stay different texts.
std::string number(Reader &r)
{
    std::string out;
    if (r.at(0) == '+' || r.at(0) == '-')
        out += char(r.get());
    while (digit(r.at(0)))
        out += char(r.get());
    if (r.at(0) == '.' && digit(r.at(1))) {
        out += char(r.get());
        while (digit(r.at(0)))
            out += char(r.get());
    }
    // An "e" belongs to the number only if digits follow: "1e3" is one number, while "1em" stops
    // after "1" and leaves "em" for the unit.
    if ((r.at(0) == 'e' || r.at(0) == 'E')
        && (digit(r.at(1)) || ((r.at(1) == '+' || r.at(1) == '-') && digit(r.at(2))))) {
        out += char(r.get());
        if (r.at(0) == '+' || r.at(0) == '-')
            out += char(r.get());
        while (digit(r.at(0)))
            out += char(r.get());
    }
    return out;
}

void badUrlRest(Reader &r)
{
    for (;;) {
        const int c = r.get();
        if (c < 0 || c == ')')
            return;
        // The escape is read whole so that the bracket in "\)" doesn't end the bad url.
        if (escape(c, r.at(0))) {
            std::string ignored;
            readEscape(r, ignored);
        }
    }
}

} // namespace

std::string referenceCssTokens(std::string_view text)
{
    Reader r;
    for (std::size_t k = 0; k < text.size(); ++k) {
        // Plain char may be signed; without the cast a byte such as 0xE9 would turn negative and
        // be lost to the name tests.
        const auto b = static_cast<unsigned char>(text[k]);
        if (b == '\r') {
            if (k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
            r.s += U'\n';
        } else if (b == '\f') {
            r.s += U'\n';
        } else if (b == 0) {
            r.s += char32_t(kNul);
        } else {
            r.s += char32_t(b);
        }
    }
    std::string out;
    const auto emit = [&](std::string_view kind, int line, const std::string &t = {},
                          const std::string &unit = {}) {
        // "12px" on the first line comes out as "dimension|12|px|1".
        out += std::string(kind) + '|' + t + '|' + unit + '|' + std::to_string(line) + '\n';
    };
    for (;;) {
        // Comments vanish.
        while (r.at(0) == '/' && r.at(1) == '*') {
            r.get();
            r.get();
            while (r.at(0) >= 0 && !(r.at(0) == '*' && r.at(1) == '/'))
                r.get();
            r.get();
            r.get();
        }
        // Taken after the comments and before the token is read, so a token that spans lines
        // carries the line it starts on.
        const int line = r.line;
        const int c = r.at(0);
        if (c < 0)
            return out;
        if (space(c)) {
            while (space(r.at(0)))
                r.get();
            emit("ws", line);
            continue;
        }
        if (c == '"' || c == '\'') {
            r.get();
            std::string s;
            std::string kind = "string";
            for (;;) {
                const int d = r.at(0);
                if (d < 0)
                    break;
                if (d == c) {
                    r.get();
                    break;
                }
                // The line feed is left unread and becomes the white space token that follows.
                if (d == '\n') {
                    kind = "bad-string";
                    s.clear();
                    break;
                }
                r.get();
                if (d == '\\') {
                    // A backslash as the last character of an open string adds nothing, unlike one
                    // in a name, which gives U+FFFD.
                    if (r.at(0) < 0)
                        continue;
                    if (r.at(0) == '\n') {
                        r.get();
                        continue;
                    }
                    readEscape(r, s);
                    continue;
                }
                put(s, std::uint32_t(d));
            }
            emit(kind, line, s);
            continue;
        }
        if (c == '#' && (nameChar(r.at(1)) || escape(r.at(1), r.at(2)))) {
            r.get();
            emit("hash", line, name(r));
            continue;
        }
        if (numberStart(c, r.at(1), r.at(2))) {
            const std::string n = number(r);
            if (identStart(r.at(0), r.at(1), r.at(2)))
                emit("dimension", line, n, name(r));
            else if (r.at(0) == '%') {
                r.get();
                emit("percentage", line, n);
            } else
                emit("number", line, n);
            continue;
        }
        // Has to come before the name test, because identStart() accepts any "--" and would take
        // "-->" for a name.
        if (c == '-' && r.at(1) == '-' && r.at(2) == '>') {
            r.get();
            r.get();
            r.get();
            emit("cdc", line);
            continue;
        }
        if (c == '<' && r.at(1) == '!' && r.at(2) == '-' && r.at(3) == '-') {
            for (int k = 0; k < 4; ++k)
                r.get();
            emit("cdo", line);
            continue;
        }
        if (c == '@' && identStart(r.at(1), r.at(2), r.at(3))) {
            r.get();
            emit("at", line, name(r));
            continue;
        }
        if (identStart(c, r.at(1), r.at(2)) || c == kNul) {
            const std::string n = name(r);
            if (r.at(0) != '(') {
                emit("ident", line, n);
                continue;
            }
            r.get();
            // Lowered for the comparison alone; the token keeps the case as written. Escapes are
            // already decoded in n, so "\75rl(" is a url too.
            std::string lower = n;
            for (char &ch : lower)
                ch = (ch >= 'A' && ch <= 'Z') ? char(ch + 32) : ch;
            if (lower == "url") {
                // Leaves the last white space of the run unread: if a quote follows, this is a
                // plain function, and that one character still has to give a ws token before the
                // string.
                while (space(r.at(0)) && space(r.at(1)))
                    r.get();
                const int q = space(r.at(0)) ? r.at(1) : r.at(0);
                if (q != '"' && q != '\'') {
                    while (space(r.at(0)))
                        r.get();
                    std::string address;
                    std::string kind = "url";
                    for (;;) {
                        const int d = r.get();
                        if (d < 0 || d == ')')
                            break;
                        if (space(d)) {
                            while (space(r.at(0)))
                                r.get();
                            // White space may only stand before the closing bracket or the end:
                            // "url(a )" is a url, "url(a b)" a bad one.
                            if (r.at(0) == ')' || r.at(0) < 0) {
                                r.get();
                                break;
                            }
                            kind = "bad-url";
                            badUrlRest(r);
                            break;
                        }
                        // A NUL is kNul here, not 0, so it passes this test and joins the address
                        // as U+FFFD.
                        if (d == '"' || d == '\'' || d == '(' || (d >= 0 && d <= 8) || d == 0x0B
                            || (d >= 0x0E && d <= 0x1F) || d == 0x7F) {
                            kind = "bad-url";
                            badUrlRest(r);
                            break;
                        }
                        if (d == '\\') {
                            if (r.at(0) != '\n') {
                                readEscape(r, address);
                                continue;
                            }
                            kind = "bad-url";
                            badUrlRest(r);
                            break;
                        }
                        put(address, std::uint32_t(d));
                    }
                    emit(kind, line, kind == "url" ? address : std::string());
                    continue;
                }
            }
            emit("function", line, n);
            continue;
        }
        // What is left is one character: brackets and separators are their own kind, anything else
        // is a delim.
        r.get();
        switch (c) {
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case ',':
        case ':':
        case ';':
            emit(std::string(1, char(c)), line);
            break;
        default: {
            std::string d;
            put(d, std::uint32_t(c));
            emit("delim", line, d);
        }
        }
    }
}
