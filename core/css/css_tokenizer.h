// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tokens of a style sheet, read as CSS reads them: comments vanish,
// strings, url() and escapes are taken whole, and the line of every token is
// known. The text is pulled from a ByteSource a block at a time; a token's
// text is kept up to kMaxCssTokenText bytes and the rest of it read past, so
// memory stays the same for a sheet of any size.

#include "core/css/byte_source.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMaxCssTokenText = 64 * 1024;

// Appends the UTF-8 form of a code point; U+0000, a surrogate and anything
// beyond U+10FFFF become U+FFFD, as escapes and character references do.
void AppendCodePoint(std::string &out, std::uint32_t cp);

enum class CssTokenType {
    Ident,
    Function, // text is the name, the '(' is part of the token
    AtKeyword, // text without the '@'
    Hash, // text without the '#'
    String,
    BadString,
    Url, // text is the address
    BadUrl,
    Delim, // text is the one character
    Number,
    Percentage,
    Dimension, // text is the number as written, unit the unit
    Whitespace,
    CDO, // <!--
    CDC, // -->
    Colon,
    Semicolon,
    Comma,
    LeftBracket,
    RightBracket,
    LeftParen,
    RightParen,
    LeftBrace,
    RightBrace,
    End,
};

struct CssToken
{
    CssTokenType type = CssTokenType::End;
    std::string text;
    std::string unit;
    double number = 0;
    // A hash that could be an id (starts like an identifier).
    bool hashIsId = false;
    // The text was longer than kMaxCssTokenText and is cut there.
    bool truncated = false;
    int line = 1;
    // Where the token stands in the source, in bytes: from its first byte
    // to the byte after it.
    std::size_t offset = 0;
    std::size_t end = 0;
};

class CssTokenizer
{
public:
    // Lines count from firstLine, for a sheet that starts inside a page.
    explicit CssTokenizer(ByteSource &source, int firstLine = 1) noexcept;

    CssToken next();
    // The line of the next character to read.
    int line() const noexcept { return m_line; }

private:
    // The byte at offset ahead of the reading position, '\0' past the end;
    // at most three ahead. The text's own NUL bytes read as U+FFFD.
    int peek(std::size_t ahead = 0);
    bool atEnd();
    // Takes one character; a CR LF pair is one line feed.
    int take();
    void fill();
    CssToken nextToken();

    void skipComments();
    bool startsValidEscape(std::size_t at);
    bool startsIdentifier(std::size_t at);
    bool startsNumber(std::size_t at);
    void consumeEscape(std::string &out, bool &truncated);
    void consumeName(std::string &out, bool &truncated);
    void consumeNumber(CssToken &token);
    void consumeNumeric(CssToken &token);
    void consumeIdentLike(CssToken &token);
    void consumeString(CssToken &token, int quote);
    void consumeUrl(CssToken &token);
    void consumeBadUrlRemnants();

    ByteSource &m_source;
    // Not cleared: only what the source gives is read.
    std::array<char, 16 * 1024> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_sourceDone = false;
    int m_line = 1;
    // Bytes of the source moved out of the buffer so far.
    std::size_t m_consumed = 0;
};

// The token written back as CSS text, near enough for a value to be read
// again: strings quoted, url() rebuilt, names as they were read.
void AppendCssToken(std::string &out, const CssToken &token);

// All tokens of a short text (a value, a media list); at most limit of them,
// nothing when there are more.
std::vector<CssToken> TokenizeCss(std::string_view text, std::size_t limit = 4096);
