// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/css_conditions.h"

#include "core/ascii.h"
#include "core/css/css_colour_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

using Tokens = std::span<const CssToken>;
// Three values: true, false, and unknown (nothing), which counts as false at
// the end and stays unknown under "not".
using Truth = std::optional<bool>;

// Evaluates media query lists and @supports conditions against a fixed screen. Both public entry
// points read tokens through a Cursor and share condition(), which joins the terms that
// mediaInParens or supportsInParens reads; these two come back to condition() for nested
// parentheses. The media side ends in mediaFeature, which looks a name up in kFeatures and
// compares, the other in supportsDeclaration, which asks IsKnownCssProperty and, for colours,
// ClassifyCssColour. Results stay three-valued on the way up and become a plain bool only for a
// whole media query or a whole @supports condition. Nothing is kept between calls, and cursors are
// views, so the tokens must outlive them.
std::string lower(std::string_view text)
{
    std::string out(text);
    ascii::makeLower(out);
    return out;
}

bool isSpace(const CssToken &t)
{
    return t.type == CssTokenType::Whitespace;
}

// Reads tokens with blanks skipped; blocks are walked through as a whole.
class Cursor
{
public:
    explicit Cursor(Tokens tokens)
        : m_tokens(tokens)
    { }

    void skipSpace()
    {
        while (m_pos < m_tokens.size() && isSpace(m_tokens[m_pos]))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_tokens.size();
    }
    // Moves past blanks even though it takes no token. The pointer goes into the caller's tokens,
    // so it stays good after later calls to take(). Null means nothing but blanks was left.
    const CssToken *peek()
    {
        skipSpace();
        return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr;
    }
    const CssToken *take()
    {
        const CssToken *t = peek();
        if (t)
            ++m_pos;
        return t;
    }
    // The word must be given in lower case, since only the token's text is lowered. When it does
    // not match, only blanks have been passed, so another word can be tried next.
    bool takeIdent(std::string_view word)
    {
        const CssToken *t = peek();
        if (t && t->type == CssTokenType::Ident && lower(t->text) == word) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // What is left to read.
    Tokens rest() const { return m_tokens.subspan(std::min(m_pos, m_tokens.size())); }

    // After an opening '(' or a function token: the tokens up to the
    // matching ')', which is taken too.
    Tokens block()
    {
        const std::size_t start = m_pos;
        int depth = 1;
        while (m_pos < m_tokens.size()) {
            const CssTokenType type = m_tokens[m_pos].type;
            if (type == CssTokenType::LeftParen || type == CssTokenType::Function)
                ++depth;
            else if (type == CssTokenType::RightParen && --depth == 0)
                return m_tokens.subspan(start, m_pos++ - start);
            ++m_pos;
        }
        // With no matching ')', the block runs to the end of the tokens and the cursor is at its
        // end, so an unclosed block is not an error here.
        return m_tokens.subspan(start);
    }

private:
    Tokens m_tokens;
    std::size_t m_pos = 0;
};

// Unknown has to stay unknown: turned into true, a condition that could not be read would start to
// match as soon as "not" stood before it.
Truth notOf(Truth t)
{
    if (!t)
        return t;
    return !*t;
}

// "not X", "X and Y and ...", "X or Y or ..." over terms read by term().
template<typename Term> Truth condition(Cursor &cursor, Term term, bool allowOr = true)
{
    // A "not" takes exactly one term and no joiner after it: in "not (a) and (b)" the "and" stays
    // unread, and the caller's end check then makes the whole unknown.
    if (cursor.takeIdent("not"))
        return notOf(term(cursor));
    Truth result = term(cursor);
    enum { None, And, Or } joiner = None;
    for (;;) {
        if (cursor.takeIdent("and")) {
            // "and" and "or" may not be mixed on one level without parentheses. The first joiner
            // fixes which one is allowed from then on.
            if (joiner == Or)
                return std::nullopt;
            joiner = And;
            const Truth next = term(cursor);
            // An empty optional is not equal to false, so this asks for a known false. One false
            // term settles an "and" even beside an unknown one: false and unknown is false, true
            // and unknown is unknown.
            if (result == false || next == false)
                result = false;
            else if (!result || !next)
                result = std::nullopt;
        } else if (allowOr && cursor.takeIdent("or")) {
            if (joiner == And)
                return std::nullopt;
            joiner = Or;
            const Truth next = term(cursor);
            // The mirror of the "and" case: one known true settles it, so "(bogus) or (width >
            // 600px)" is true although its first term is unknown.
            if (result == true || next == true)
                result = true;
            else if (!result || !next)
                result = std::nullopt;
        } else {
            return result;
        }
    }
}

// ---- media features ------------------------------------------------------

struct MediaValue
{
    // Bad is the default, so each early return of an untouched value reports a failure.
    enum Kind { Number, Length, Resolution, Ratio, Ident, Bad } kind = Bad;
    double value = 0; // pixels for a length, dppx for a resolution
    std::string ident;
};

// An empty result means the unit is no length, which mediaValue takes as the cue to try the
// resolution units. The fixed sizes rest on a 16 pixel font: 48em gives 48 * 16 = 768 pixels.
std::optional<double> lengthInPixels(double number, std::string_view unit)
{
    const std::string u = lower(unit);
    if (u == "px")
        return number;
    if (u == "em" || u == "rem")
        return number * 16;
    if (u == "ex")
        return number * 8;
    if (u == "ch")
        return number * 8;
    // Percentages of the fixed screen: 50vw is 50 * 1280 / 100 = 640 pixels, and 50vh is 400.
    if (u == "vw" || u == "vi")
        return number * kScreenWidth / 100;
    if (u == "vh" || u == "vb")
        return number * kScreenHeight / 100;
    if (u == "vmin")
        return number * std::min(kScreenWidth, kScreenHeight) / 100;
    if (u == "vmax")
        return number * std::max(kScreenWidth, kScreenHeight) / 100;
    if (u == "in")
        return number * 96;
    // The absolute units all go through 96 pixels to the inch: 2.54cm, 25.4mm, 101.6q, 72pt and
    // 6pc each come to 96 pixels.
    if (u == "cm")
        return number * 96 / 2.54;
    if (u == "mm")
        return number * 96 / 25.4;
    if (u == "q")
        return number * 96 / 101.6;
    if (u == "pt")
        return number * 96 / 72;
    if (u == "pc")
        return number * 16;
    return std::nullopt;
}

// One value of a feature, possibly a ratio "16 / 9".
MediaValue mediaValue(Cursor &cursor)
{
    MediaValue v;
    const CssToken *t = cursor.take();
    if (!t)
        return v;
    switch (t->type) {
    case CssTokenType::Ident:
        v.kind = MediaValue::Ident;
        v.ident = lower(t->text);
        return v;
    case CssTokenType::Number: {
        v.kind = MediaValue::Number;
        v.value = t->number;
        // Only peeked at, because a plain number may be followed by something else, such as the
        // operator in "0 < width".
        const CssToken *slash = cursor.peek();
        if (slash && slash->type == CssTokenType::Delim && slash->text == "/") {
            cursor.take();
            const CssToken *d = cursor.take();
            // After the slash a ratio is the only reading left, so anything but a number makes the
            // whole value Bad rather than falling back to the first number.
            if (!d || d->type != CssTokenType::Number)
                return MediaValue {};
            v.kind = MediaValue::Ratio;
            // A zero divisor becomes infinity instead of a division by zero. The screen's 1.6 then
            // lies below it: "(max-aspect-ratio: 1/0)" is true and "(min-aspect-ratio: 1/0)" is
            // false.
            v.value = d->number == 0 ? INFINITY : t->number / d->number;
        }
        return v;
    }
    case CssTokenType::Dimension: {
        // Lengths are tried first; the resolution units below share no name with them, so the
        // order cannot change a result.
        if (const auto px = lengthInPixels(t->number, t->unit)) {
            v.kind = MediaValue::Length;
            v.value = *px;
            return v;
        }
        const std::string u = lower(t->unit);
        v.kind = MediaValue::Resolution;
        // All are brought to dots per CSS pixel: 192dpi gives 192 / 96 = 2, and 96dpi equals the
        // screen's own value of 1.
        if (u == "dppx" || u == "x")
            v.value = t->number;
        else if (u == "dpi")
            v.value = t->number / 96;
        else if (u == "dpcm")
            v.value = t->number * 2.54 / 96;
        else
            v.kind = MediaValue::Bad;
        return v;
    }
    default:
        return v;
    }
}

enum class FeatureType { Range, Discrete };

// One row of kFeatures. Range rows are read through their kind and number, Discrete rows through
// their ident, so the unused half of a row has no effect.
struct Feature
{
    std::string_view name;
    FeatureType type;
    MediaValue::Kind kind; // what a range feature compares
    double number; // its value on this screen
    std::string_view ident; // the discrete value on this screen ("" for none)
};

// The screen's answer for each feature; a discrete feature that reads "none"
// or "no-preference" is false in the boolean form.
constexpr std::array<Feature, 28> kFeatures {{
    {"any-hover", FeatureType::Discrete, MediaValue::Ident, 0, "hover"},
    {"any-pointer", FeatureType::Discrete, MediaValue::Ident, 0, "fine"},
    {"aspect-ratio", FeatureType::Range, MediaValue::Ratio, kScreenWidth / kScreenHeight, ""},
    {"color", FeatureType::Range, MediaValue::Number, 8, ""},
    {"color-gamut", FeatureType::Discrete, MediaValue::Ident, 0, "srgb"},
    {"color-index", FeatureType::Range, MediaValue::Number, 0, ""},
    {"device-aspect-ratio", FeatureType::Range, MediaValue::Ratio, kScreenWidth / kScreenHeight,
        ""},
    {"device-height", FeatureType::Range, MediaValue::Length, kScreenHeight, ""},
    {"device-width", FeatureType::Range, MediaValue::Length, kScreenWidth, ""},
    {"display-mode", FeatureType::Discrete, MediaValue::Ident, 0, "browser"},
    {"dynamic-range", FeatureType::Discrete, MediaValue::Ident, 0, "standard"},
    {"forced-colors", FeatureType::Discrete, MediaValue::Ident, 0, "none"},
    {"grid", FeatureType::Range, MediaValue::Number, 0, ""},
    {"height", FeatureType::Range, MediaValue::Length, kScreenHeight, ""},
    {"hover", FeatureType::Discrete, MediaValue::Ident, 0, "hover"},
    {"inverted-colors", FeatureType::Discrete, MediaValue::Ident, 0, "none"},
    {"monochrome", FeatureType::Range, MediaValue::Number, 0, ""},
    {"orientation", FeatureType::Discrete, MediaValue::Ident, 0, "landscape"},
    {"overflow-block", FeatureType::Discrete, MediaValue::Ident, 0, "scroll"},
    {"overflow-inline", FeatureType::Discrete, MediaValue::Ident, 0, "scroll"},
    {"pointer", FeatureType::Discrete, MediaValue::Ident, 0, "fine"},
    {"prefers-color-scheme", FeatureType::Discrete, MediaValue::Ident, 0, "light"},
    {"prefers-contrast", FeatureType::Discrete, MediaValue::Ident, 0, "no-preference"},
    {"prefers-reduced-motion", FeatureType::Discrete, MediaValue::Ident, 0, "no-preference"},
    {"prefers-reduced-transparency", FeatureType::Discrete, MediaValue::Ident, 0, "no-preference"},
    {"resolution", FeatureType::Range, MediaValue::Resolution, 1, ""},
    {"scripting", FeatureType::Discrete, MediaValue::Ident, 0, "enabled"},
    {"width", FeatureType::Range, MediaValue::Length, kScreenWidth, ""},
}};

// A linear search for a lower-case name. The table holds no "min-" or "max-" names, so the caller
// must cut the prefix off first; "(min-width)" without a value finds nothing and is unknown.
const Feature *findFeature(std::string_view name)
{
    for (const Feature &f : kFeatures) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

// The one feature whose answer depends on the reading. Read discrete values through here and not
// from the ident field, or the dark reading would be answered with the table's "light".
std::string_view featureIdent(const Feature &f, bool dark)
{
    if (f.name == "prefers-color-scheme")
        return dark ? "dark" : "light";
    return f.ident;
}

// Bad never matches, because no row has that kind, so callers that use this need no check of their
// own for a value that failed to parse.
bool kindsMatch(const Feature &f, const MediaValue &v)
{
    if (v.kind == f.kind)
        return true;
    // A number stands for a ratio "n / 1"; 0 is a length too.
    if (f.kind == MediaValue::Ratio && v.kind == MediaValue::Number)
        return true;
    // "(min-width: 0)" can thus be compared, while "(min-width: 600)" lacks its unit and comes out
    // unknown.
    return f.kind == MediaValue::Length && v.kind == MediaValue::Number && v.value == 0;
}

Truth compare(double a, std::string_view op, double b)
{
    // Ratios and converted units are rounded doubles, so values this close count as equal under
    // each operator: "<" and ">" are then false, "<=", ">=" and "=" true. Without it, a width
    // given in cm could miss the screen's by a rounding error.
    constexpr double kSlack = 1e-9;
    if (op == "<")
        return a < b - kSlack;
    if (op == "<=")
        return a <= b + kSlack;
    if (op == ">")
        return a > b + kSlack;
    if (op == ">=")
        return a >= b - kSlack;
    if (op == "=")
        return std::fabs(a - b) <= kSlack;
    return std::nullopt;
}

// A comparison operator: "<", "<=", ">", ">=", "=".
std::optional<std::string> comparison(Cursor &cursor)
{
    const CssToken *t = cursor.peek();
    if (!t || t->type != CssTokenType::Delim)
        return std::nullopt;
    const std::string first = t->text;
    if (first != "<" && first != ">" && first != "=")
        return std::nullopt;
    cursor.take();
    if (first != "=") {
        // "<=" has no blank inside.
        const CssToken *eq = cursor.peek();
        if (eq && eq->type == CssTokenType::Delim && eq->text == "=") {
            cursor.take();
            return first + "=";
        }
    }
    return first;
}

// Turns a comparison round so that the feature comes first: "600px < width" is answered as width >
// 600px. "=" reads the same both ways and is returned as it is. The result may be a view of the
// argument, which must live as long.
std::string_view flip(std::string_view op)
{
    if (op == "<")
        return ">";
    if (op == "<=")
        return ">=";
    if (op == ">")
        return "<";
    if (op == ">=")
        return "<=";
    return op;
}

// The inside of "( ... )" that is no nested condition.
Truth mediaFeature(Tokens inside, bool dark)
{
    Cursor cursor(inside);
    const CssToken *first = cursor.peek();
    if (!first)
        return std::nullopt;
    if (first->type == CssTokenType::Ident) {
        std::string name = lower(first->text);
        // The look past the name is done on a copy, because the operator form further down starts
        // again from the name with the original cursor.
        Cursor probe = cursor;
        probe.take();
        if (probe.atEnd()) {
            // The boolean form.
            const Feature *f = findFeature(name);
            if (!f)
                return std::nullopt;
            // A range feature alone asks whether its value is other than zero: "(color)" is true
            // with 8, "(monochrome)" false with 0.
            if (f->type == FeatureType::Range)
                return f->number != 0;
            const std::string_view v = featureIdent(*f, dark);
            return v != "none" && v != "no-preference";
        }
        const CssToken *colon = probe.peek();
        if (colon && colon->type == CssTokenType::Colon) {
            probe.take();
            std::string prefix;
            // The prefixes are cut only in the colon form. Both are four characters long, so
            // "min-width" leaves "min-" and "width".
            if (name.starts_with("min-") || name.starts_with("max-")) {
                prefix = name.substr(0, 4);
                name = name.substr(4);
            }
            const Feature *f = findFeature(name);
            MediaValue v = mediaValue(probe);
            if (!f || v.kind == MediaValue::Bad || !probe.atEnd())
                return std::nullopt;
            if (f->type == FeatureType::Discrete) {
                // A discrete feature has no order, so "min-hover" is unknown, as is a number given
                // for one.
                if (!prefix.empty() || v.kind != MediaValue::Ident)
                    return std::nullopt;
                return v.ident == featureIdent(*f, dark);
            }
            if (!kindsMatch(*f, v))
                return std::nullopt;
            // The prefix says which side the screen must be on: "(min-width: 600px)" asks 1280 >=
            // 600 and is true, "(max-width: 600px)" asks 1280 <= 600 and is false.
            if (prefix == "min-")
                return compare(f->number, ">=", v.value);
            if (prefix == "max-")
                return compare(f->number, "<=", v.value);
            return compare(f->number, "=", v.value);
        }
        // "width > 600px", or "width" as the middle of a range.
        cursor.take();
        const auto op = comparison(cursor);
        const Feature *f = findFeature(name);
        // Only range features can be compared with an operator; "(hover = hover)" is unknown.
        if (!op || !f || f->type != FeatureType::Range)
            return std::nullopt;
        const MediaValue v = mediaValue(cursor);
        if (!kindsMatch(*f, v) || !cursor.atEnd())
            return std::nullopt;
        return compare(f->number, *op, v.value);
    }
    // "600px < width" or "600px < width < 1400px".
    const MediaValue left = mediaValue(cursor);
    const auto op1 = comparison(cursor);
    const CssToken *nameToken = cursor.take();
    if (!op1 || !nameToken || nameToken->type != CssTokenType::Ident)
        return std::nullopt;
    const Feature *f = findFeature(lower(nameToken->text));
    if (!f || f->type != FeatureType::Range || !kindsMatch(*f, left))
        return std::nullopt;
    // The feature is on the right of the first operator, hence the flip. For "600px < width <
    // 1400px" this asks 1280 > 600, and the second half asks 1280 < 1400 with its operator as
    // written.
    Truth result = compare(f->number, flip(*op1), left.value);
    if (cursor.atEnd())
        return result;
    const auto op2 = comparison(cursor);
    const MediaValue right = mediaValue(cursor);
    if (!op2 || !kindsMatch(*f, right) || !cursor.atEnd())
        return std::nullopt;
    // Both operators point the same way.
    if ((op1->front() == '<') != (op2->front() == '<') || *op1 == "=" || *op2 == "=")
        return std::nullopt;
    const Truth second = compare(f->number, *op2, right.value);
    if (result == false || second == false)
        return false;
    if (!result || !second)
        return std::nullopt;
    return true;
}

// Declared ahead because this function and mediaCondition call each other for nested parentheses.
Truth mediaInParens(Cursor &cursor, bool dark);

Truth mediaCondition(Tokens tokens, bool dark, bool allowOr = true)
{
    Cursor cursor(tokens);
    const Truth result = condition(
        cursor, [dark](Cursor &c) { return mediaInParens(c, dark); }, allowOr);
    // Leftovers mean the condition was not understood as a whole, so even a true result from its
    // first part is dropped. This also catches an "or" that allowOr kept from being read.
    if (!cursor.atEnd())
        return std::nullopt;
    return result;
}

Truth mediaInParens(Cursor &cursor, bool dark)
{
    const CssToken *t = cursor.take();
    if (!t)
        return std::nullopt;
    // A function where a parenthesis is expected is unknown, but its argument is taken as well, so
    // that the reading goes on after it: "foo(1) or (color)" is still true.
    if (t->type == CssTokenType::Function) {
        cursor.block();
        return std::nullopt;
    }
    if (t->type != CssTokenType::LeftParen)
        return std::nullopt;
    const Tokens inside = cursor.block();
    Cursor probe(inside);
    const CssToken *first = probe.peek();
    // A parenthesis or "not" at the start marks a nested condition; everything else is one
    // feature. The nested call uses the default allowOr, so "screen and ((color) or (grid))" may
    // use "or" inside although its outer level may not.
    if (first
        && (first->type == CssTokenType::LeftParen
            || (first->type == CssTokenType::Ident && lower(first->text) == "not")))
        return mediaCondition(inside, dark);
    return mediaFeature(inside, dark);
}

// Handles one query, the part between two commas: an optional "not" or "only", a media type and an
// optional "and" condition, or a condition by itself. Here unknown finally becomes false.
bool mediaQueryMatches(Tokens tokens, bool dark)
{
    Cursor cursor(tokens);
    const CssToken *first = cursor.peek();
    if (!first)
        return false;
    if (first->type == CssTokenType::Ident) {
        std::string word = lower(first->text);
        bool negated = false;
        if (word == "not" || word == "only") {
            // Looks at what follows on a copy: only a name after "not" or "only" makes it a prefix
            // of a media type, and then the copy becomes the cursor, standing on the type.
            Cursor probe = cursor;
            probe.take();
            const CssToken *second = probe.peek();
            if (second && second->type == CssTokenType::Ident) {
                // This has to be read before word is overwritten with the media type two lines
                // below.
                negated = word == "not";
                cursor = probe;
                word = lower(second->text);
            } else if (word == "only") {
                return false;
            } else {
                // "not (...)": a condition.
                return mediaCondition(tokens, dark).value_or(false);
            }
        }
        cursor.take();
        bool typeMatches = false;
        // Another name, such as "print", only leaves this false instead of returning, so that "not
        // print" comes out true. The reserved words below cannot be types and fail the query even
        // after "not".
        if (word == "all" || word == "screen")
            typeMatches = true;
        else if (word == "and" || word == "or" || word == "not" || word == "only"
            || word == "layer")
            return false;
        Truth result = typeMatches;
        if (!cursor.atEnd()) {
            if (!cursor.takeIdent("and"))
                return false;
            // The rest is one condition without "or".
            const Tokens tail = cursor.rest();
            const Truth c = mediaCondition(tail, dark, false);
            // An unknown condition returns here, ahead of the negation, so "not screen and
            // (bogus)" is false as well.
            if (!c)
                return false;
            result = typeMatches && *c;
        }
        if (!result)
            return false;
        // "not" covers the type and the condition together: in "not screen and (monochrome)" the
        // type fits, the condition is false, and the query is true.
        return negated ? !*result : *result;
    }
    return mediaCondition(tokens, dark).value_or(false);
}

} // namespace

namespace {

// Split at the top level's commas.
template<typename Each> void eachCommaPart(Tokens tokens, Each each)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CssTokenType type = tokens[i].type;
        if (type == CssTokenType::LeftParen || type == CssTokenType::Function
            || type == CssTokenType::LeftBracket || type == CssTokenType::LeftBrace)
            ++depth;
        else if (type == CssTokenType::RightParen || type == CssTokenType::RightBracket
            || type == CssTokenType::RightBrace)
            --depth;
        else if (type == CssTokenType::Comma && depth == 0) {
            if (each(tokens.subspan(start, i - start)))
                return;
            start = i + 1;
        }
    }
    each(tokens.subspan(start));
}

// Sorted for the binary search: the properties a page is likely to test.
constexpr std::array<std::string_view, 135> kKnownProperties {"accent-color", "align-content",
    "align-items", "align-self", "all", "animation", "appearance", "aspect-ratio",
    "backdrop-filter", "backface-visibility", "background", "background-attachment",
    "background-blend-mode", "background-clip", "background-color", "background-image",
    "background-origin", "background-position", "background-repeat", "background-size",
    "block-size", "border", "border-block", "border-bottom", "border-collapse", "border-color",
    "border-image", "border-inline", "border-left", "border-radius", "border-right",
    "border-spacing", "border-style", "border-top", "border-width", "bottom",
    "box-decoration-break", "box-shadow", "box-sizing", "break-after", "break-before",
    "break-inside", "caption-side", "caret-color", "clear", "clip-path", "color", "color-scheme",
    "column-count", "column-gap", "columns", "contain", "container", "container-type", "content",
    "content-visibility", "counter-increment", "counter-reset", "cursor", "direction", "display",
    "filter", "flex", "flex-basis", "flex-direction", "flex-flow", "flex-grow", "flex-shrink",
    "flex-wrap", "float", "font", "font-family", "font-feature-settings", "font-size", "font-style",
    "font-variant", "font-weight", "gap", "grid", "grid-area", "grid-column", "grid-row",
    "grid-template", "grid-template-areas", "grid-template-columns", "grid-template-rows", "height",
    "hyphens", "inline-size", "inset", "isolation", "justify-content", "justify-items",
    "justify-self", "left", "letter-spacing", "line-height", "list-style", "margin", "margin-block",
    "margin-inline", "mask", "max-height", "max-width", "min-height", "min-width", "mix-blend-mode",
    "object-fit", "opacity", "order", "outline", "overflow", "overflow-wrap", "padding",
    "padding-block", "padding-inline", "place-items", "position", "right", "scroll-behavior",
    "tab-size", "text-align", "text-decoration", "text-shadow", "text-wrap", "top", "transform",
    "transition", "user-select", "vertical-align", "white-space", "width", "word-break",
    "writing-mode", "z-index"};

// The properties whose value is checked in supportsDeclaration, not just their name. Names listed
// here count as known even if kKnownProperties lacks them, as it does "outline-color".
bool isColourProperty(std::string_view name)
{
    return name == "color" || name == "background-color" || name == "accent-color"
        || name == "caret-color" || name == "border-color" || name == "outline-color"
        || name == "text-decoration-color" || name == "column-rule-color";
}

// Unknown when it does not begin with a name and a colon, but a definite false for an unknown
// property, so that "not (bogus: 1)" is true.
Truth supportsDeclaration(Tokens inside)
{
    Cursor cursor(inside);
    const CssToken *name = cursor.take();
    const CssToken *colon = cursor.take();
    if (!name || name->type != CssTokenType::Ident || !colon || colon->type != CssTokenType::Colon)
        return std::nullopt;
    const std::string property = lower(name->text);
    std::string value;
    bool important = false;
    for (const CssToken &t : cursor.rest()) {
        // Everything from the "!" on is left out, so "red !important" is judged as "red" and not
        // turned down as a colour.
        if (t.type == CssTokenType::Delim && t.text == "!") {
            important = true;
            continue;
        }
        if (important)
            continue;
        AppendCssToken(value, t);
    }
    // An empty value is allowed for a custom property alone. This test comes first, since the
    // returns below take the presence of a value for granted.
    if (ascii::trimmed(value).empty())
        return property.starts_with("--");
    // A custom property takes any value and stands in no table, so it must be answered before the
    // name lookup.
    if (property.starts_with("--"))
        return true;
    if (!IsKnownCssProperty(property))
        return false;
    if (isColourProperty(property)) {
        const std::string word = lower(ascii::trimmed(value));
        // These keywords fit any property but are no colours, so they are let through before the
        // classifier sees them.
        if (word == "inherit" || word == "initial" || word == "unset" || word == "revert"
            || word == "revert-layer")
            return true;
        // Only Invalid fails: currentcolor and a valid colour that is not worked out count as
        // supported. Quirks are off, so bare digits without a "#" are not accepted as they would
        // be with them.
        return ClassifyCssColour(value, false).kind != CssColourKind::Invalid;
    }
    return true;
}

// The term reader for @supports. It calls condition() with itself for nested parentheses, so both
// joiners and "not" work at each depth.
Truth supportsInParens(Cursor &cursor)
{
    const CssToken *t = cursor.take();
    if (!t)
        return std::nullopt;
    if (t->type == CssTokenType::Function) {
        const std::string name = lower(t->text);
        cursor.block();
        // selector() is read for what this program matches; the font
        // tests name what no page's colours depend on.
        return name == "selector";
    }
    if (t->type != CssTokenType::LeftParen)
        return std::nullopt;
    const Tokens inside = cursor.block();
    Cursor probe(inside);
    const CssToken *first = probe.peek();
    // A declaration begins with a property name, so a parenthesis, a function or "not" at the
    // start can only mean a nested condition. Inside, leftover tokens make it unknown, as in
    // mediaCondition.
    if (first
        && (first->type == CssTokenType::LeftParen || first->type == CssTokenType::Function
            || (first->type == CssTokenType::Ident && lower(first->text) == "not"))) {
        Cursor inner(inside);
        const Truth result = condition(inner, supportsInParens);
        return inner.atEnd() ? result : std::nullopt;
    }
    return supportsDeclaration(inside);
}

} // namespace

bool MediaQueryListMatches(std::span<const CssToken> tokens, bool dark)
{
    Cursor all(tokens);
    // Needed ahead of the split, which would hand over one empty part, and an empty query is
    // false. A list of blanks alone counts as empty too.
    if (all.atEnd())
        return true;
    bool matches = false;
    eachCommaPart(tokens, [&](Tokens part) {
        // The walk stops at the first match, so the last value stored is the answer for the whole
        // list and no later part can overwrite a true.
        matches = mediaQueryMatches(part, dark);
        return matches;
    });
    return matches;
}

bool SupportsConditionMatches(std::span<const CssToken> tokens)
{
    Cursor cursor(tokens);
    const Truth result = condition(cursor, supportsInParens);
    // Unlike a media list, an empty condition is false, because the first term then finds no token
    // and is unknown. Tokens left over, as after "and" mixed with "or", make it false too.
    return cursor.atEnd() && result.value_or(false);
}

bool IsKnownCssProperty(std::string_view name)
{
    if (isColourProperty(name))
        return true;
    // The search needs byte order, so a new name put in the wrong place can make itself and others
    // impossible to find. It compares exactly, hence the lower-case names.
    return std::binary_search(kKnownProperties.begin(), kKnownProperties.end(), name);
}
