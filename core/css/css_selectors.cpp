// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/css_selectors.h"

#include "core/ascii.h"

#include <algorithm>
#include <vector>

namespace {

using Tokens = std::span<const CssToken>;

// Works out which of a few modelled elements, html, body, p and a, a selector list applies to, and
// with what specificity. MatchSelectorList splits the list at its commas, has readComplex parse
// each part into a Complex made of Compounds, and then tests each one against every StyleSlot
// through complexMatches and the slot's Chain. Two kinds of failure are kept apart: a selector
// that cannot be read voids the whole list, while a valid one that asks for something outside the
// model is only marked unmatchable. The list is therefore parsed to its end before any matching
// starts.
enum class Element { Html, Body, P, A };

// The ancestors of each slot's element, nearest last, and the element.
struct Chain
{
    std::array<Element, 4> elements;
    // How many entries count. The rest of the array is filled with the first enumerator, Html, so
    // reading past size would find ancestors that are not there.
    std::size_t size;
};

// The default takes the slots of the link element. Its states share one chain, because
// compoundMatches tells them apart by the slot and not by the element. ParentSlot describes the
// same nesting and has to be kept in step.
Chain chainOf(StyleSlot slot)
{
    switch (slot) {
    case StyleSlot::Root:
        return {{Element::Html}, 1};
    case StyleSlot::Body:
        return {{Element::Html, Element::Body}, 2};
    case StyleSlot::Text:
        return {{Element::Html, Element::Body, Element::P}, 3};
    default:
        return {{Element::Html, Element::Body, Element::P, Element::A}, 4};
    }
}

std::string lower(std::string_view text)
{
    std::string out(text);
    ascii::makeLower(out);
    return out;
}

// One compound selector, read as far as this program needs it.
struct Compound
{
    // Any covers "*" as well as a compound with no type written, such as ":root". Other is an
    // element outside the model and matches nothing.
    enum class Type { Any, Html, Body, A, Other } type = Type::Any;
    // Separate flags, not one state, since a compound can carry several pseudo-classes and all of
    // them must hold.
    bool root = false;
    bool link = false; // :link
    bool visited = false;
    bool anyLink = false;
    bool active = false;
    bool unmatchable = false; // a class, an id, an attribute, :hover...
    // The three counts feed specificityOf. Pseudo-classes and attributes count among the classes,
    // pseudo-elements among the types, and "*" counts nowhere.
    int ids = 0;
    int classes = 0;
    int types = 0;
};

struct Complex
{
    std::vector<Compound> compounds; // in the order written
    bool unmatchable = false; // a combinator other than the blank
};

// The token range of a :pseudo(...) argument or an [attribute], so that what
// follows it is read again from its end.
std::size_t skipBlock(Tokens tokens, std::size_t i)
{
    int depth = 1;
    for (; i < tokens.size(); ++i) {
        const CssTokenType type = tokens[i].type;
        if (type == CssTokenType::LeftParen || type == CssTokenType::Function
            || type == CssTokenType::LeftBracket)
            ++depth;
        else if ((type == CssTokenType::RightParen || type == CssTokenType::RightBracket)
            && --depth == 0)
            return i + 1;
    }
    return i;
}

// The pseudo-classes and pseudo-elements a browser knows; any other makes
// the selector, and its whole list, invalid.
bool knownPseudoClass(std::string_view name, bool function)
{
    static constexpr std::string_view kPlain[] = {"active", "any-link", "autofill", "checked",
        "default", "defined", "disabled", "empty", "enabled", "first", "first-child",
        "first-of-type", "focus", "focus-visible", "focus-within", "fullscreen", "hover",
        "in-range", "indeterminate", "invalid", "last-child", "last-of-type", "left", "link",
        "modal", "only-child", "only-of-type", "optional", "out-of-range", "picture-in-picture",
        "placeholder-shown", "popover-open", "read-only", "read-write", "required", "right", "root",
        "scope", "target", "user-invalid", "user-valid", "valid", "visited", "open", "closed",
        "playing", "paused", "host"};
    static constexpr std::string_view kFunctions[]
        = {"not", "is", "where", "has", "nth-child", "nth-last-child", "nth-of-type",
            "nth-last-of-type", "lang", "dir", "host", "host-context", "state"};
    if (name.starts_with("-webkit-"))
        return true;
    if (function)
        return std::find(std::begin(kFunctions), std::end(kFunctions), name)
            != std::end(kFunctions);
    return std::find(std::begin(kPlain), std::end(kPlain), name) != std::end(kPlain);
}

bool knownPseudoElement(std::string_view name, bool function)
{
    static constexpr std::string_view kPlain[] = {"after", "backdrop", "before", "cue",
        "file-selector-button", "first-letter", "first-line", "grammar-error", "marker",
        "placeholder", "selection", "spelling-error", "target-text", "view-transition"};
    static constexpr std::string_view kFunctions[]
        = {"part", "slotted", "cue", "highlight", "view-transition-group",
            "view-transition-image-pair", "view-transition-old", "view-transition-new"};
    if (name.starts_with("-webkit-"))
        return true;
    if (function)
        return std::find(std::begin(kFunctions), std::end(kFunctions), name)
            != std::end(kFunctions);
    return std::find(std::begin(kPlain), std::end(kPlain), name) != std::end(kPlain);
}

bool isDelim(const CssToken &t, char c)
{
    return t.type == CssTokenType::Delim && t.text.size() == 1 && t.text[0] == c;
}

// Reads one complex selector; false when it is no valid selector.
bool readComplex(Tokens tokens, Complex &out)
{
    std::size_t i = 0;
    const auto skipSpace = [&] {
        bool any = false;
        while (i < tokens.size() && tokens[i].type == CssTokenType::Whitespace) {
            ++i;
            any = true;
        }
        return any;
    };
    skipSpace();
    bool expectCompound = true;
    while (i < tokens.size()) {
        const CssToken &t = tokens[i];
        if (isDelim(t, '>') || isDelim(t, '+') || isDelim(t, '~')) {
            // A combinator needs a compound before it, so "> p" and "a > > p" are both invalid.
            if (expectCompound)
                return false;
            // Child and sibling combinators are valid but never match here, so even "body > p"
            // applies to no slot.
            out.unmatchable = true;
            ++i;
            skipSpace();
            expectCompound = true;
            continue;
        }
        if (!expectCompound)
            return false;
        Compound c;
        bool any = false;
        // The type selector, possibly with a namespace.
        if (t.type == CssTokenType::Ident || isDelim(t, '*')) {
            any = true;
            if (t.type == CssTokenType::Ident) {
                const std::string name = lower(t.text);
                c.type = name == "html" ? Compound::Type::Html
                    : name == "body"    ? Compound::Type::Body
                    : name == "a"       ? Compound::Type::A
                                        : Compound::Type::Other;
                c.types = 1;
            }
            ++i;
            if (i < tokens.size() && isDelim(tokens[i], '|')) {
                // The name read above was only the namespace, so the type stored from it is wrong
                // for the element. Marking the compound unmatchable keeps that type from being
                // used.
                c.unmatchable = true;
                ++i;
                if (i < tokens.size()
                    && (tokens[i].type == CssTokenType::Ident || isDelim(tokens[i], '*')))
                    ++i;
            }
        }
        // The increment sets any after each simple selector, also when the body ends with
        // continue. The break at the first foreign token skips it, so any then still tells whether
        // something was read.
        for (; i < tokens.size(); any = true) {
            const CssToken &s = tokens[i];
            if (s.type == CssTokenType::Hash) {
                // A hash that is no identifier is a valid token but no id selector, and so voids
                // the list.
                if (!s.hashIsId)
                    return false;
                c.unmatchable = true;
                ++c.ids;
                ++i;
            } else if (isDelim(s, '.')) {
                // The name must follow the dot directly; a blank between them makes the selector
                // invalid.
                if (i + 1 >= tokens.size() || tokens[i + 1].type != CssTokenType::Ident)
                    return false;
                c.unmatchable = true;
                ++c.classes;
                i += 2;
            } else if (s.type == CssTokenType::LeftBracket) {
                c.unmatchable = true;
                ++c.classes;
                // The test inside the brackets is skipped unread, as the modelled elements have no
                // attributes to compare it with.
                i = skipBlock(tokens, i + 1);
            } else if (s.type == CssTokenType::Colon) {
                ++i;
                if (i >= tokens.size())
                    return false;
                const CssToken &p = tokens[i];
                if (p.type == CssTokenType::Colon) {
                    // A pseudo-element: never one of the modelled elements.
                    ++i;
                    // Colons at the very end, with no name after them, are invalid.
                    if (i >= tokens.size())
                        return false;
                    c.unmatchable = true;
                    ++c.types;
                    const bool function = tokens[i].type == CssTokenType::Function;
                    if (!function && tokens[i].type != CssTokenType::Ident)
                        return false;
                    if (!knownPseudoElement(lower(tokens[i].text), function))
                        return false;
                    const std::size_t open = i;
                    i = function ? skipBlock(tokens, i + 1) : i + 1;
                    // An argument left open at the end of the prelude.
                    if (function && i >= tokens.size()
                        && tokens.back().type != CssTokenType::RightParen)
                        return false;
                    (void)open;
                    continue;
                }
                if (p.type == CssTokenType::Function) {
                    if (!knownPseudoClass(lower(p.text), true))
                        return false;
                    // The argument is not looked into, so ":not(.x)" or ":is(a)" is accepted but
                    // matches nothing here.
                    c.unmatchable = true;
                    ++c.classes;
                    i = skipBlock(tokens, i + 1);
                    continue;
                }
                if (p.type != CssTokenType::Ident)
                    return false;
                const std::string name = lower(p.text);
                ++i;
                // Asked before the known pseudo-classes, which do not list these four and would
                // reject them. They add to the types, as with two colons.
                if (name == "before" || name == "after" || name == "first-line"
                    || name == "first-letter") {
                    // The old one-colon form of four pseudo-elements.
                    c.unmatchable = true;
                    ++c.types;
                    continue;
                }
                ++c.classes;
                // Only these five can be decided from a slot. Another known name, such as "hover",
                // keeps the selector valid but unmatchable, and an unknown one voids the list.
                if (name == "root")
                    c.root = true;
                else if (name == "link")
                    c.link = true;
                else if (name == "visited")
                    c.visited = true;
                else if (name == "any-link")
                    c.anyLink = true;
                else if (name == "active")
                    c.active = true;
                else if (knownPseudoClass(name, false))
                    c.unmatchable = true;
                else
                    return false;
            } else {
                break;
            }
        }
        // The token could not start a compound, for example a number or a stray bracket.
        if (!any)
            return false;
        out.compounds.push_back(c);
        expectCompound = false;
        const bool blank = skipSpace();
        // Blanks at the end are fine: they are passed before this test, and expectCompound is
        // still false.
        if (i >= tokens.size())
            break;
        const bool combinator
            = isDelim(tokens[i], '>') || isDelim(tokens[i], '+') || isDelim(tokens[i], '~');
        // The combinator is left for the top of the loop, so blanks before it do not count as a
        // descendant combinator.
        if (combinator)
            continue;
        // Two compounds with nothing between them, as in ".x*", are invalid.
        if (!blank)
            return false;
        // A blank between two compounds: the descendant combinator.
        expectCompound = true;
    }
    // Turns down a part that is empty or all blanks, and one that ends in a combinator, such as "p
    // >".
    return !out.compounds.empty() && !expectCompound;
}

// Each test can only rule the element out, so a compound with neither type nor flags, "*", matches
// everything.
bool compoundMatches(const Compound &c, Element e, StyleSlot slot)
{
    if (c.unmatchable)
        return false;
    switch (c.type) {
    case Compound::Type::Any:
        break;
    case Compound::Type::Html:
        if (e != Element::Html)
            return false;
        break;
    case Compound::Type::Body:
        if (e != Element::Body)
            return false;
        break;
    case Compound::Type::A:
        if (e != Element::A)
            return false;
        break;
    case Compound::Type::Other:
        return false;
    }
    if (c.root && e != Element::Html)
        return false;
    const bool isLink = e == Element::A;
    if ((c.link || c.visited || c.anyLink || c.active) && !isLink)
        return false;
    // A visited link is not matched by :link, but an active one is: "a:link" fits the Active slot
    // and not the Visited one. :any-link has no such limit. A slot holds one state, so
    // ":visited:active" fits none.
    if (c.link && slot == StyleSlot::Visited)
        return false;
    if (c.visited && slot != StyleSlot::Visited)
        return false;
    if (c.active && slot != StyleSlot::Active)
        return false;
    return true;
}

// The last compound on the element, each earlier one on some ancestor,
// nearer ancestors for later compounds.
bool complexMatches(const Complex &complex, StyleSlot slot)
{
    if (complex.unmatchable)
        return false;
    const Chain chain = chainOf(slot);
    const auto &cs = complex.compounds;
    // The selector's last compound must fit the slot's own element and nothing else, so "body"
    // does not match the Text slot. back() relies on readComplex having refused empty selectors.
    if (!compoundMatches(cs.back(), chain.elements[chain.size - 1], slot))
        return false;
    // Greedy from the right: the nearest ancestor that fits each compound
    // leaves the most room for the ones before it.
    std::size_t ancestor = chain.size - 1;
    // Goes from the last but one compound down to the first. ancestor is lowered before each test
    // and never reset, so one element cannot serve two compounds: for "body body" on a link, the
    // first search stops at body and the next finds only html.
    for (std::size_t k = cs.size() - 1; k-- > 0;) {
        bool found = false;
        while (ancestor > 0) {
            --ancestor;
            if (compoundMatches(cs[k], chain.elements[ancestor], slot)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

Specificity specificityOf(const Complex &complex)
{
    int a = 0, b = 0, c = 0;
    for (const Compound &k : complex.compounds) {
        a += k.ids;
        b += k.classes;
        c += k.types;
    }
    // Each count gets ten bits, and the cap keeps a large one from spilling into the next: 1024
    // types would otherwise weigh as much as one class. "body a:visited" has one class and two
    // types, 1 << 10 | 2 = 1026.
    const auto cap = [](int v) { return Specificity(std::min(v, 1023)); };
    return cap(a) << 20 | cap(b) << 10 | cap(c);
}

std::string textOf(Tokens tokens)
{
    std::string text;
    for (const CssToken &t : tokens) {
        // Tested before each token, so the text ends with the token that crosses 200 characters
        // and can be a little longer than that.
        if (text.size() > 200)
            break;
        // Drops blanks at the start and a blank after another; those at the end are removed after
        // the loop.
        if (t.type == CssTokenType::Whitespace && (text.empty() || text.back() == ' '))
            continue;
        AppendCssToken(text, t);
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

// Root is its own parent, so code that walks upwards has to stop when it reaches Root instead of
// waiting for an end. The default sends the link slots to the paragraph around them.
StyleSlot ParentSlot(StyleSlot slot)
{
    switch (slot) {
    case StyleSlot::Root:
    case StyleSlot::Body:
        return StyleSlot::Root;
    case StyleSlot::Text:
        return StyleSlot::Body;
    default:
        return StyleSlot::Text;
    }
}

bool SelectorListMatch::any() const
{
    return std::any_of(matches.begin(), matches.end(), [](const auto &s) { return s.has_value(); });
}

// Parses first and matches second, because a mistake in the last selector must also undo the ones
// before it. An empty list, or an empty part as in "a,,p", is such a mistake and gives a result
// with no matches.
SelectorListMatch MatchSelectorList(std::span<const CssToken> prelude)
{
    SelectorListMatch result;
    std::vector<Complex> complexes;
    std::vector<Tokens> texts;
    std::size_t start = 0;
    int depth = 0;
    // Runs one step past the last token, so that the end closes the last part just as a comma
    // would.
    for (std::size_t i = 0; i <= prelude.size(); ++i) {
        if (i < prelude.size()) {
            const CssTokenType type = prelude[i].type;
            if (type == CssTokenType::LeftParen || type == CssTokenType::Function
                || type == CssTokenType::LeftBracket)
                ++depth;
            else if (type == CssTokenType::RightParen || type == CssTokenType::RightBracket)
                --depth;
            // A comma inside brackets belongs to an argument, so ":is(a, p)" stays one part.
            if (type != CssTokenType::Comma || depth > 0)
                continue;
        }
        const Tokens part = prelude.subspan(start, i - start);
        Complex complex;
        if (!readComplex(part, complex))
            return SelectorListMatch {};
        complexes.push_back(std::move(complex));
        // Kept in step with complexes: the same index gives a selector and the tokens it was
        // written with.
        texts.push_back(part);
        start = i + 1;
    }
    for (std::size_t k = 0; k < complexes.size(); ++k) {
        for (int s = 0; s < kStyleSlotCount; ++s) {
            const auto slot = static_cast<StyleSlot>(s);
            if (!complexMatches(complexes[k], slot))
                continue;
            const Specificity spec = specificityOf(complexes[k]);
            auto &best = result.matches[std::size_t(s)];
            // Only a higher specificity replaces the entry, so on a tie the first selector written
            // gives the text. For "a, a:visited" the Visited slot first gets 1 and then 1025,
            // while the other link slots keep "a".
            if (!best || spec > best->specificity)
                best = SlotMatch {spec, textOf(texts[k])};
        }
    }
    return result;
}
