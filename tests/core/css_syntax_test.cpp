// SPDX-License-Identifier: GPL-3.0-or-later
// The tokens of style sheets, the selectors that reach the modelled elements
// and the conditions of @media and @supports.
#include "core/css/css_conditions.h"
#include "core/css/css_selectors.h"
#include "core/css/css_tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tokens in a short form: "ident(a) :  ws {".
std::string tokensOf(std::string_view text)
{
    // Indexed by the numeric value of CssTokenType, so the order must match the enumeration
    // exactly. A type inserted there without a name here would shift the names that follow or read
    // past the end.
    static constexpr const char *kNames[] = {"ident", "function", "at", "hash", "string",
        "bad-string", "url", "bad-url", "delim", "number", "percentage", "dimension", "ws", "<!--",
        "-->", ":", ";", ",", "[", "]", "(", ")", "{", "}", "end"};
    std::string out;
    // The list carries no end token, which is why an unclosed comment alone yields an empty text
    // in the cases below.
    for (const CssToken &t : TokenizeCss(text)) {
        if (!out.empty())
            out += ' ';
        out += kNames[int(t.type)];
        // Types that carry a text show it in parentheses; punctuation, blanks and the bad tokens
        // are told by their name alone.
        switch (t.type) {
        case CssTokenType::Ident:
        case CssTokenType::Function:
        case CssTokenType::AtKeyword:
        case CssTokenType::Hash:
        case CssTokenType::String:
        case CssTokenType::Url:
        case CssTokenType::Delim:
        case CssTokenType::Number:
        case CssTokenType::Percentage:
            out += '(' + t.text + ')';
            break;
        case CssTokenType::Dimension:
            // Number and unit are kept apart, so that 12px reads as dimension(12,px).
            out += '(' + t.text + ',' + t.unit + ')';
            break;
        default:
            break;
        }
    }
    return out;
}

TEST(CssTokenizer, Tokens)
{
    // Several rows rest on fine points of the syntax. A comment vanishes without joining the
    // blanks around it, hence two ws in a row. In "1e" no digit follows the e, so it is a unit and
    // not an exponent. The blank after \31 ends the escape and is swallowed, giving 123. A quoted
    // url( is an ordinary function token followed by a string.
    const struct
    {
        const char *text;
        const char *tokens;
    } cases[] = {
        {"body{color:red}", "ident(body) { ident(color) : ident(red) }"},
        {"a /* } */ b", "ident(a) ws ws ident(b)"},
        {"/* unclosed", ""},
        {"'a;b}' \"c\\\"d\"", "string(a;b}) ws string(c\"d)"},
        {"'line\nnext", "bad-string ws ident(next)"},
        {"'con\\\ntinued'", "string(continued)"},
        {"url( a;b}.png ) url('x') url(a b)",
            "url(a;b}.png) ws function(url) string(x) ) ws bad-url"},
        {"#fff #1a #-x # ", "hash(fff) ws hash(1a) ws hash(-x) ws delim(#) ws"},
        {"12px 50% -.5e2 +3 1e",
            "dimension(12,px) ws percentage(50) ws number(-.5e2) ws number(+3) ws dimension(1,e)"},
        {"\\31 23 \\66 oo \\\n", "ident(123) ws ident(foo) ws delim(\\) ws"},
        {"<!-- --> -->", "<!-- ws --> ws -->"},
        {"@media @-x @", "at(media) ws at(-x) ws delim(@)"},
        {"--x:{a}", "ident(--x) : { ident(a) }"},
        {"r\r\ng\fb", "ident(r) ws ident(g) ws ident(b)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tokensOf(c.text), c.tokens);
    }
    // A NUL byte is U+FFFD, a character of names.
    EXPECT_EQ(tokensOf(std::string_view("a\0b", 3)),
        "ident(a\xEF\xBF\xBD"
        "b)");
}

TEST(CssTokenizer, LinesAndLongTokens)
{
    StringByteSource source("a\r\nb\n\n/* x\n */ c");
    // The second argument is the number of the first line, for style text that starts further down
    // in a page.
    CssTokenizer tokenizer(source, 10);
    std::vector<int> lines;
    // Read one at a time, the tokenizer does report its end with an End token, and the loop relies
    // on it.
    for (CssToken t = tokenizer.next(); t.type != CssTokenType::End; t = tokenizer.next()) {
        if (t.type == CssTokenType::Ident)
            lines.push_back(t.line);
    }
    EXPECT_EQ(lines, (std::vector<int> {10, 11, 14}));

    // A string longer than a token's text keeps its start and ends where
    // it ends; what follows reads as usual.
    const std::string huge = "'" + std::string(3 * kMaxCssTokenText, 'x') + "' next";
    StringByteSource big(huge);
    CssTokenizer reader(big);
    const CssToken first = reader.next();
    EXPECT_EQ(first.type, CssTokenType::String);
    // The flag is the only sign that text was lost, because the token type stays String.
    EXPECT_TRUE(first.truncated);
    EXPECT_EQ(first.text.size(), kMaxCssTokenText);
    // Skips the blank between the string and "next".
    reader.next();
    EXPECT_EQ(reader.next().text, "next");
}

std::vector<CssToken> tokens(std::string_view text)
{
    return TokenizeCss(text);
}

// "R B T L V A" marks: the specificity where a slot is reached, "-" where not.
std::string reached(std::string_view selectors)
{
    const SelectorListMatch match = MatchSelectorList(tokens(selectors));
    std::string out;
    for (const auto &m : match.matches) {
        if (!out.empty())
            out += ' ';
        // An unreached slot must stay distinct from one reached with specificity zero: "*" gives
        // 000, not a dash.
        if (!m) {
            out += '-';
            continue;
        }
        // The specificity packs three counts into one integer, ten bits each for the lower two:
        // ids, then classes and pseudo-classes, then element names. "a:link" is (1 << 10) + 1 and
        // prints as 011. The digits are joined without separators, so the text is clear only while
        // each count is below 10.
        out += std::to_string(m->specificity >> 20) + std::to_string((m->specificity >> 10) & 1023)
            + std::to_string(m->specificity & 1023);
    }
    return out;
}

TEST(CssSelectors, WhatReachesTheFiveColours)
{
    // In a list the strongest selector wins for each slot: "a, a:link" gives 011 for link but 001
    // for visited, which only the plain a reaches. One selector that does not parse voids the
    // whole list, as in "body, ::bad(". Selectors that need a class, an id, an attribute, a child
    // relation or a state such as :hover reach nothing.
    const struct
    {
        const char *selectors;
        const char *slots; // root, body, text, link, visited, active
    } cases[] = {
        {"html", "001 - - - - -"},
        {":root", "010 - - - - -"},
        {"html:root", "011 - - - - -"},
        {"body", "- 001 - - - -"},
        {"html body", "- 002 - - - -"},
        {"* body", "- 001 - - - -"},
        {"*", "000 000 000 000 000 000"},
        {"body *", "- - 001 001 001 001"},
        {"a", "- - - 001 001 001"},
        {"a:link", "- - - 011 - 011"},
        {":link", "- - - 010 - 010"},
        {"a:visited", "- - - - 011 -"},
        {":visited", "- - - - 010 -"},
        {"a:any-link", "- - - 011 011 011"},
        {":any-link", "- - - 010 010 010"},
        {"a:active", "- - - - - 011"},
        {"a:link:active", "- - - - - 021"},
        {"body a", "- - - 002 002 002"},
        {":root body a:link", "- - - 022 - 022"},
        {"html, body", "001 001 - - - -"},
        {"a, a:link", "- - - 011 001 011"},
        {"body > a", "- - - - - -"},
        {"body.home", "- - - - - -"},
        {"#main a", "- - - - - -"},
        {"a:hover", "- - - - - -"},
        {"a:focus", "- - - - - -"},
        {"a[href]", "- - - - - -"},
        {"p a", "- - - - - -"},
        {"a body", "- - - - - -"},
        {"body::before", "- - - - - -"},
        {"body, ::bad(", "- - - - - -"},
        {"body,", "- - - - - -"},
        {"", "- - - - - -"},
        {"BODY", "- 001 - - - -"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selectors);
        EXPECT_EQ(reached(c.selectors), c.slots);
    }
}

TEST(CssConditions, MediaOfA1280By800Screen)
{
    // Each query is judged twice, for a light and a dark colour scheme. An em counts as 16px here,
    // so 80em is exactly 1280px and holds, while 81em is 1296px and does not. An unknown feature
    // stays false even under "not", because its result is unknown rather than false.
    const struct
    {
        const char *query;
        bool light;
        bool dark;
    } cases[] = {
        {"", true, true},
        {"all", true, true},
        {"screen", true, true},
        {"print", false, false},
        {"not print", true, true},
        {"only screen and (min-width: 1000px)", true, true},
        {"screen and (max-width: 600px)", false, false},
        {"(min-width: 80em)", true, true},
        {"(min-width: 81em)", false, false},
        {"(width >= 1280px)", true, true},
        {"(width > 1280px)", false, false},
        {"(700px < height <= 800px)", true, true},
        {"(orientation: portrait)", false, false},
        {"(prefers-color-scheme: dark)", false, true},
        {"(prefers-color-scheme: light)", true, false},
        {"not all and (prefers-color-scheme: dark)", true, false},
        {"(prefers-reduced-motion: reduce)", false, false},
        {"(prefers-reduced-motion)", false, false},
        {"(hover: hover) and (pointer: fine)", true, true},
        {"(min-resolution: 2dppx)", false, false},
        {"(aspect-ratio: 16/10)", true, true},
        {"print, (prefers-color-scheme: dark)", false, true},
        {"(unknown-feature: 1)", false, false},
        {"not (unknown-feature: 1)", false, false},
        {"screen and", false, false},
        {"(color)", true, true},
        {"(monochrome)", false, false},
        {"((width > 100px) or (height > 9000px))", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        // The second argument says whether the dark scheme is preferred; the screen size is not
        // passed in.
        EXPECT_EQ(MediaQueryListMatches(tokens(c.query), false), c.light);
        EXPECT_EQ(MediaQueryListMatches(tokens(c.query), true), c.dark);
    }
}

TEST(CssConditions, Supports)
{
    // A declaration is judged by its value as well as its property, so "color: nonsense" fails
    // although color is known. Custom properties take any value. Without its parentheses "display:
    // grid" is no condition and does not hold.
    const struct
    {
        const char *condition;
        bool holds;
    } cases[] = {
        {"(display: grid)", true},
        {"(color: oklch(50% 0.1 200))", true},
        {"(color: nonsense)", false},
        {"(-moz-appearance: none)", false},
        {"not (display: grid)", false},
        {"(display: grid) and (gap: 1em)", true},
        {"(display: grid) or (-ms-grid: 1)", true},
        {"(--x: y)", true},
        {"selector(a:has(b))", true},
        {"font-tech(color-COLRv1)", false},
        {"display: grid", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(SupportsConditionMatches(tokens(c.condition)), c.holds);
    }
}

} // namespace
