// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/css_tokenizer.h"

#include "core/decimal_number.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Turns the bytes of a ByteSource into CSS tokens, one for each call of next(), and can write a
// token back as text. next() passes over comments and notes the offsets, while nextToken() picks
// the kind of token from the first character and up to three behind it, then hands the rest to a
// consume method. Those methods see the text through peek() and take(), which share the buffer,
// the reading position and the line count. Malformed input throws no error here: it ends as a bad
// string, a bad url or a single-character delimiter, and reading goes on behind it. TokenizeCss()
// runs the same loop over a text held in memory.
constexpr int kEnd = -1;
// A NUL byte of the text: read as U+FFFD, a character of names.
constexpr int kReplacement = 0x100;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
bool isHexDigit(int c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hexValue(int c)
{
    if (isDigit(c))
        return c - '0';
    // Setting bit 0x20 makes an ASCII letter lower case: 'B' is 0x42, becomes 0x62 and gives 11.
    // Only meaningful after isHexDigit() has said yes.
    return (c | 0x20) - 'a' + 10;
}
bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isNameStart(int c)
{
    // Every byte from 0x80 up counts as a name character, so UTF-8 sequences pass through names
    // byte by byte without being decoded. kReplacement is above 0x80 too and so belongs to names,
    // while kEnd is negative and stops them.
    return isLetter(c) || c >= 0x80 || c == '_';
}
bool isNameChar(int c)
{
    return isNameStart(c) || isDigit(c) || c == '-';
}
bool isNewline(int c)
{
    return c == '\n' || c == '\r' || c == '\f';
}
bool isWhitespace(int c)
{
    return isNewline(c) || c == ' ' || c == '\t';
}
bool isNonPrintable(int c)
{
    // The lower bound of 0 keeps kEnd from counting as a control character.
    return (c >= 0 && c <= 8) || c == 0x0B || (c >= 0x0E && c <= 0x1F) || c == 0x7F;
}

// Appends c unless the text is full; a full text marks itself cut.
void appendLimited(std::string &out, int c, bool &truncated)
{
    // The caller has taken the character already, so a text that is full still lets the reader
    // move on to the end of the token.
    if (out.size() >= kMaxCssTokenText) {
        truncated = true;
        return;
    }
    if (c == kReplacement)
        out += kReplacementUtf8;
    else
        out += char(c);
}

} // namespace

// Each further byte carries six bits under the mark 0x80, and the first byte holds what is left.
// U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
void AppendCodePoint(std::string &out, std::uint32_t cp)
{
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        out += kReplacementUtf8;
        return;
    }
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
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

// Only a reference to the source is kept, so the source must outlive the tokenizer. Nothing is
// read until the first peek().
CssTokenizer::CssTokenizer(ByteSource &source, int firstLine) noexcept
    : m_source(source)
    , m_line(firstLine)
{ }

// Moves the unread bytes to the front of the buffer and reads more behind them. Any index into
// m_buffer taken before the call is stale afterwards; m_pos is adjusted here.
void CssTokenizer::fill()
{
    if (m_sourceDone)
        return;
    if (m_pos > 0) {
        // Keeps m_consumed + m_pos the same across the move, which is what next() builds its
        // offsets from.
        m_consumed += m_pos;
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    // A source may give fewer bytes than asked for, so reading repeats until there are enough. The
    // farthest look, three ahead, needs 2 * 3 + 2 = 8 bytes, and 16 covers that.
    while (m_end < 16 && !m_sourceDone) {
        const std::size_t n = m_source.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (n == 0)
            m_sourceDone = true;
        m_end += n;
    }
}

int CssTokenizer::peek(std::size_t ahead)
{
    // A CR LF pair is one character: the characters ahead are counted
    // over the bytes, which need up to twice as many.
    if (m_pos + 2 * ahead + 2 > m_end)
        fill();
    std::size_t at = m_pos;
    for (std::size_t k = 0;; ++k) {
        if (at >= m_end)
            return kEnd;
        const auto c = static_cast<unsigned char>(m_buffer[at]);
        if (k == ahead) {
            if (c == 0)
                return kReplacement;
            if (c == '\r' || c == '\f')
                return '\n';
            return c;
        }
        // Steps over CR LF as one character, so that peek(1) on "\r\nx" is 'x', in agreement with
        // what take() would leave.
        at += (c == '\r' && at + 1 < m_end && m_buffer[at + 1] == '\n') ? 2 : 1;
    }
}

bool CssTokenizer::atEnd()
{
    return peek() == kEnd;
}

int CssTokenizer::take()
{
    const int c = peek();
    if (c == kEnd)
        return kEnd;
    // peek() folds CR and form feed into a line feed, so the raw byte is needed to recognise a
    // pair. It is copied first because the next peek() may refill and move the buffer.
    const char raw = m_buffer[m_pos];
    ++m_pos;
    // A second CR or a form feed also peeks as a line feed; the look at the buffer itself makes
    // sure that only a real LF is joined to the CR.
    if (raw == '\r' && peek() == '\n' && m_buffer[m_pos] == '\n')
        ++m_pos;
    if (c == '\n')
        ++m_line;
    return c;
}

void CssTokenizer::skipComments()
{
    while (peek() == '/' && peek(1) == '*') {
        take();
        take();
        for (;;) {
            const int c = take();
            if (c == kEnd)
                return;
            if (c == '*' && peek() == '/') {
                take();
                break;
            }
        }
    }
}

bool CssTokenizer::startsValidEscape(std::size_t at)
{
    // A backslash at the very end counts as an escape, which consumeEscape() turns into U+FFFD.
    return peek(at) == '\\' && !isNewline(peek(at + 1));
}

bool CssTokenizer::startsIdentifier(std::size_t at)
{
    // A leading '-' needs a name start, a second '-' or an escape behind it: "-moz" and "--x" are
    // names, "-5" and a lone "-" are not.
    const int c = peek(at);
    if (c == '-') {
        const int d = peek(at + 1);
        return isNameStart(d) || d == '-' || startsValidEscape(at + 1);
    }
    if (isNameStart(c))
        return true;
    return c == '\\' && startsValidEscape(at);
}

// Accepts a digit, or a sign or point with a digit behind it, as in "-3", ".5" and "+.5".
// consumeNumber() relies on this having been checked.
bool CssTokenizer::startsNumber(std::size_t at)
{
    int c = peek(at);
    if (c == '+' || c == '-') {
        const int d = peek(at + 1);
        if (isDigit(d))
            return true;
        return d == '.' && isDigit(peek(at + 2));
    }
    if (c == '.')
        return isDigit(peek(at + 1));
    return isDigit(c);
}

// Callers make sure that no line break follows the backslash. Up to six hex digits form a code
// point, and other characters stand for themselves.
void CssTokenizer::consumeEscape(std::string &out, bool &truncated)
{
    // The backslash is taken already.
    int c = take();
    if (c == kEnd) {
        if (out.size() < kMaxCssTokenText)
            out += kReplacementUtf8;
        return;
    }
    if (isHexDigit(c)) {
        std::uint32_t cp = std::uint32_t(hexValue(c));
        // Six digits give at most 0xFFFFFF, so cp cannot overflow. AppendCodePoint() deals with
        // values that are not characters.
        for (int i = 1; i < 6 && isHexDigit(peek()); ++i)
            cp = cp * 16 + std::uint32_t(hexValue(take()));
        // One blank after the digits belongs to the escape, so "\41 B" reads as "AB". Without it,
        // the B would be taken as another hex digit.
        if (isWhitespace(peek()))
            take();
        if (out.size() >= kMaxCssTokenText)
            truncated = true;
        else
            AppendCodePoint(out, cp);
        return;
    }
    appendLimited(out, c, truncated);
}

void CssTokenizer::consumeName(std::string &out, bool &truncated)
{
    for (;;) {
        const int c = peek();
        if (isNameChar(c)) {
            appendLimited(out, take(), truncated);
        } else if (startsValidEscape(0)) {
            take();
            consumeEscape(out, truncated);
        } else {
            return;
        }
    }
}

// Keeps the number as written in token.text and its value in token.number.
void CssTokenizer::consumeNumber(CssToken &token)
{
    std::string &digits = token.text;
    const auto takeDigits = [&] {
        while (isDigit(peek()))
            appendLimited(digits, take(), token.truncated);
    };
    if (peek() == '+' || peek() == '-')
        appendLimited(digits, take(), token.truncated);
    takeDigits();
    // The point is taken only with a digit behind it, so "1." is the number 1 followed by a
    // delimiter.
    if (peek() == '.' && isDigit(peek(1))) {
        appendLimited(digits, take(), token.truncated);
        takeDigits();
    }
    // An 'e' is an exponent only when digits follow, after a sign or not. "1e3" is 1000, while in
    // "1em" the 'e' is left to begin the unit.
    if ((peek() == 'e' || peek() == 'E')
        && (isDigit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && isDigit(peek(2))))) {
        appendLimited(digits, take(), token.truncated);
        if (peek() == '+' || peek() == '-')
            appendLimited(digits, take(), token.truncated);
        takeDigits();
    }
    const char *first = digits.data();
    // The plus sign is stepped over for the conversion but stays in the token's text.
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = ReadDecimalNumber(first, digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool tiny
            = digits.find("e-") != std::string::npos || digits.find("E-") != std::string::npos;
        // Puts a finite value in place of one out of range: "1e-400" becomes 0 and "-1e400"
        // becomes -1e300.
        value = tiny ? 0.0 : (digits[0] == '-' ? -1e300 : 1e300);
    } else if (error != std::errc()) {
        value = 0;
    }
    (void)end;
    token.number = value;
}

// What directly follows the number decides its type: "10px" is a dimension with the unit px, "50%"
// a percentage, and "3 px" a plain number followed by a blank and a name.
void CssTokenizer::consumeNumeric(CssToken &token)
{
    consumeNumber(token);
    if (startsIdentifier(0)) {
        token.type = CssTokenType::Dimension;
        consumeName(token.unit, token.truncated);
    } else if (peek() == '%') {
        take();
        token.type = CssTokenType::Percentage;
    } else {
        token.type = CssTokenType::Number;
    }
}

// Reads past the rest of a bad url so that its content is not taken for tokens. Escapes are read
// whole, because an escaped ')' does not close the url.
void CssTokenizer::consumeBadUrlRemnants()
{
    for (;;) {
        const int c = take();
        if (c == kEnd || c == ')')
            return;
        if (c == '\\' && !isNewline(peek())) {
            std::string ignored;
            bool cut = false;
            consumeEscape(ignored, cut);
        }
    }
}

// Starts behind "url(". The end of the text closes the url just as ')' does.
void CssTokenizer::consumeUrl(CssToken &token)
{
    token.type = CssTokenType::Url;
    // The text still holds the name "url" from consumeIdentLike().
    token.text.clear();
    while (isWhitespace(peek()))
        take();
    for (;;) {
        const int c = take();
        if (c == ')' || c == kEnd)
            return;
        if (isWhitespace(c)) {
            while (isWhitespace(peek()))
                take();
            // Blanks are allowed before the ')' only: "url( a.png )" gives a.png, but "url(a b)"
            // is bad. At the end of the text, take() changes nothing.
            if (peek() == ')' || peek() == kEnd) {
                take();
                return;
            }
            token.type = CssTokenType::BadUrl;
            consumeBadUrlRemnants();
            return;
        }
        if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c)) {
            token.type = CssTokenType::BadUrl;
            consumeBadUrlRemnants();
            return;
        }
        if (c == '\\') {
            if (!isNewline(peek())) {
                consumeEscape(token.text, token.truncated);
                continue;
            }
            token.type = CssTokenType::BadUrl;
            consumeBadUrlRemnants();
            return;
        }
        appendLimited(token.text, c, token.truncated);
    }
}

void CssTokenizer::consumeIdentLike(CssToken &token)
{
    consumeName(token.text, token.truncated);
    if (peek() != '(') {
        token.type = CssTokenType::Ident;
        return;
    }
    take();
    // The comparison ignores case and comes after escapes are resolved, but the token keeps the
    // name as it was read.
    std::string lower = token.text;
    for (char &ch : lower)
        ch = (ch >= 'A' && ch <= 'Z') ? char(ch + 32) : ch;
    if (lower == "url") {
        // url( followed by a quote is a function whose argument is a
        // string; otherwise the address is one token.
        while (isWhitespace(peek()) && isWhitespace(peek(1)))
            take();
        // One blank may still be left before the quote. It is not taken here, so it comes out as a
        // whitespace token between the function and the string.
        const int c = isWhitespace(peek()) ? peek(1) : peek();
        if (c != '"' && c != '\'') {
            consumeUrl(token);
            return;
        }
    }
    token.type = CssTokenType::Function;
}

// The opening quote is taken already. The other kind of quote is ordinary text, and a string still
// open at the end of the text counts as complete.
void CssTokenizer::consumeString(CssToken &token, int quote)
{
    token.type = CssTokenType::String;
    for (;;) {
        // Peeked rather than taken, because a line break has to stay unread when it ends the
        // string.
        const int c = peek();
        if (c == kEnd)
            return;
        if (c == quote) {
            take();
            return;
        }
        if (isNewline(c)) {
            // The line feed is left for the next token.
            token.type = CssTokenType::BadString;
            return;
        }
        take();
        if (c == '\\') {
            if (peek() == kEnd)
                continue;
            // An escaped line break continues the string on the next line and adds nothing to its
            // text.
            if (isNewline(peek())) {
                take();
                continue;
            }
            consumeEscape(token.text, token.truncated);
            continue;
        }
        appendLimited(token.text, c, token.truncated);
    }
}

CssToken CssTokenizer::nextToken()
{
    skipComments();
    CssToken token;
    // Set after the comments are skipped and before anything is taken, so it is the line on which
    // the token starts, even for one that spans several lines.
    token.line = m_line;
    const int c = peek();
    // A fresh token has the type End, so repeated calls at the end of the text keep returning End.
    if (c == kEnd)
        return token;

    const auto single = [&](CssTokenType type) {
        take();
        token.type = type;
        return token;
    };
    const auto delim = [&] {
        token.type = CssTokenType::Delim;
        appendLimited(token.text, take(), token.truncated);
        return token;
    };

    if (isWhitespace(c)) {
        while (isWhitespace(peek()))
            take();
        token.type = CssTokenType::Whitespace;
        return token;
    }
    switch (c) {
    case '"':
    case '\'':
        take();
        consumeString(token, c);
        return token;
    case '#':
        if (isNameChar(peek(1)) || startsValidEscape(1)) {
            take();
            token.type = CssTokenType::Hash;
            // Asked once the '#' is gone and before the name is read. "#abc" could be an id; "#1a"
            // is a hash too, but not an id.
            token.hashIsId = startsIdentifier(0);
            consumeName(token.text, token.truncated);
            return token;
        }
        return delim();
    case '(':
        return single(CssTokenType::LeftParen);
    case ')':
        return single(CssTokenType::RightParen);
    case '[':
        return single(CssTokenType::LeftBracket);
    case ']':
        return single(CssTokenType::RightBracket);
    case '{':
        return single(CssTokenType::LeftBrace);
    case '}':
        return single(CssTokenType::RightBrace);
    case ',':
        return single(CssTokenType::Comma);
    case ':':
        return single(CssTokenType::Colon);
    case ';':
        return single(CssTokenType::Semicolon);
    case '+':
    case '.':
        if (startsNumber(0)) {
            consumeNumeric(token);
            return token;
        }
        return delim();
    case '-':
        // The order matters: a number first, then "-->", then a name. startsIdentifier() would
        // accept the "--" of "-->" as the start of a name.
        if (startsNumber(0)) {
            consumeNumeric(token);
            return token;
        }
        if (peek(1) == '-' && peek(2) == '>') {
            take();
            take();
            return single(CssTokenType::CDC);
        }
        if (startsIdentifier(0)) {
            consumeIdentLike(token);
            return token;
        }
        return delim();
    case '<':
        // The longest look ahead in the dispatch. Three characters are taken here and single()
        // takes the fourth.
        if (peek(1) == '!' && peek(2) == '-' && peek(3) == '-') {
            take();
            take();
            take();
            return single(CssTokenType::CDO);
        }
        return delim();
    case '@':
        if (startsIdentifier(1)) {
            take();
            token.type = CssTokenType::AtKeyword;
            consumeName(token.text, token.truncated);
            return token;
        }
        return delim();
    case '\\':
        if (startsValidEscape(0)) {
            consumeIdentLike(token);
            return token;
        }
        return delim();
    default:
        break;
    }
    if (isDigit(c)) {
        consumeNumeric(token);
        return token;
    }
    if (isNameStart(c) || c == kReplacement) {
        consumeIdentLike(token);
        return token;
    }
    return delim();
}

CssToken CssTokenizer::next()
{
    skipComments();
    // Comments are skipped here as well, before the position is noted, so that offset points at
    // the token itself. nextToken() then finds none left to skip.
    const std::size_t offset = m_consumed + m_pos;
    CssToken token = nextToken();
    token.offset = offset;
    token.end = m_consumed + m_pos;
    return token;
}

void AppendCssToken(std::string &out, const CssToken &token)
{
    const auto quoted = [&](std::string_view text) {
        out += '"';
        for (char ch : text) {
            if (ch == '"' || ch == '\\')
                out += '\\';
            if (ch == '\n') {
                // A raw line feed would make the string bad when read again. The blank ends the
                // escape, so that a following 'b' is not read as a hex digit.
                out += "\\a ";
                continue;
            }
            out += ch;
        }
        out += '"';
    };
    switch (token.type) {
    case CssTokenType::Ident:
        out += token.text;
        break;
    case CssTokenType::Function:
        out += token.text;
        out += '(';
        break;
    case CssTokenType::AtKeyword:
        out += '@';
        out += token.text;
        break;
    case CssTokenType::Hash:
        out += '#';
        out += token.text;
        break;
    case CssTokenType::String:
        quoted(token.text);
        break;
    // A bad string is written as nothing, whatever text was collected before the line break.
    case CssTokenType::BadString:
        break;
    case CssTokenType::Url:
        out += "url(";
        quoted(token.text);
        out += ')';
        break;
    case CssTokenType::BadUrl:
        // The collected address is dropped, so reading this back gives an empty url instead of a
        // bad one.
        out += "url()";
        break;
    case CssTokenType::Delim:
        out += token.text;
        break;
    case CssTokenType::Number:
        // The text as written, not the value, so "1.50" stays "1.50".
        out += token.text;
        break;
    case CssTokenType::Percentage:
        out += token.text;
        out += '%';
        break;
    case CssTokenType::Dimension:
        out += token.text;
        out += token.unit;
        break;
    case CssTokenType::Whitespace:
        out += ' ';
        break;
    case CssTokenType::CDO:
        out += "<!--";
        break;
    case CssTokenType::CDC:
        out += "-->";
        break;
    case CssTokenType::Colon:
        out += ':';
        break;
    case CssTokenType::Semicolon:
        out += ';';
        break;
    case CssTokenType::Comma:
        out += ',';
        break;
    case CssTokenType::LeftBracket:
        out += '[';
        break;
    case CssTokenType::RightBracket:
        out += ']';
        break;
    case CssTokenType::LeftParen:
        out += '(';
        break;
    case CssTokenType::RightParen:
        out += ')';
        break;
    case CssTokenType::LeftBrace:
        out += '{';
        break;
    case CssTokenType::RightBrace:
        out += '}';
        break;
    case CssTokenType::End:
        break;
    }
}

// The tokens own their text, so they may outlive the view passed in. The End token is not part of
// the result.
std::vector<CssToken> TokenizeCss(std::string_view text, std::size_t limit)
{
    StringByteSource source(text);
    CssTokenizer tokenizer(source);
    std::vector<CssToken> tokens;
    for (CssToken t = tokenizer.next(); t.type != CssTokenType::End; t = tokenizer.next()) {
        // Checked before adding, so exactly limit tokens still pass. Whitespace tokens count as
        // well. One token more gives an empty list, the same as for an empty text.
        if (tokens.size() >= limit)
            return {};
        tokens.push_back(std::move(t));
    }
    return tokens;
}
