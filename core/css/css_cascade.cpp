// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/css_cascade.h"

#include "core/ascii.h"
#include "core/css/css_colour_value.h"
#include "core/css/css_conditions.h"

#include <algorithm>
#include <span>

namespace {

// Works on a copy, so callers keep the original spelling for notes and for custom property names.
std::string lower(std::string_view text)
{
    std::string out(text);
    ascii::makeLower(out);
    return out;
}

// "a.b.c" gives a, b and c; an empty path gives one empty part.
std::vector<std::string> splitLayer(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        if (dot == std::string::npos) {
            parts.push_back(path.substr(start));
            break;
        }
        parts.push_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

// An empty path means "in no layer", so joining with one adds no dot.
std::string joinLayer(const std::string &outer, const std::string &inner)
{
    if (outer.empty())
        return inner;
    if (inner.empty())
        return outer;
    return outer + '.' + inner;
}

} // namespace

// Compares the whole value, so the caller must lower it and trim blanks first; apply() does so by
// building the text from trimmed tokens.
bool IsCssWideKeyword(std::string_view lowerValue)
{
    return lowerValue == "inherit" || lowerValue == "initial" || lowerValue == "unset"
        || lowerValue == "revert" || lowerValue == "revert-layer";
}

// ---- the store ---------------------------------------------------------

void CascadeStore::add(unsigned readings, StyleSlot slot, const std::string &property,
    const GroupKey &group, CascadeEntry entry)
{
    // readings is a bit mask, one bit for each reading. An entry with both bits set is stored
    // twice, under separate keys, so the two readings can later diverge.
    for (int r = 0; r < 2; ++r) {
        if (!(readings & (1u << r)))
            continue;
        const PropertyKey key {r, int(slot), property};
        auto found = m_entries.find(key);
        if (found == m_entries.end()) {
            // The cap applies to new keys only: a property already held goes on taking entries
            // after it is reached.
            if (m_entries.size() >= kMostProperties) {
                // One note covers the whole store, however many properties are turned away.
                if (!m_tooMany) {
                    m_tooMany = true;
                    addNote({CssNoteKind::TooMany, entry.source, property, {}});
                }
                continue;
            }
            found = m_entries.emplace(key, Groups {}).first;
        }
        // try_emplace leaves a held entry alone, so the contest below runs only when the group
        // already has one.
        auto [at, inserted] = found->second.try_emplace(group, entry);
        if (!inserted) {
            CascadeEntry &held = at->second;
            // Inside one group (tier, importance, layer) the higher specificity wins, then the
            // later order. With "color: red; color: blue" in one rule the specificities tie and
            // blue, which has the higher order, replaces red.
            if (entry.specificity > held.specificity
                || (entry.specificity == held.specificity && entry.order >= held.order))
                held = entry;
        }
    }
}

// A path's place in m_layers is the order of first appearance, which layerRanks() reads, so a
// repeated name must keep its first place.
void CascadeStore::registerLayer(const std::string &path)
{
    if (path.empty())
        return;
    // The outer layers first appear with their first inner one.
    const std::size_t dot = path.rfind('.');
    // Registers "a", then "a.b", then "a.b.c", so an outer path stands before the paths inside it.
    if (dot != std::string::npos)
        registerLayer(path.substr(0, dot));
    if (std::find(m_layers.begin(), m_layers.end(), path) != m_layers.end())
        return;
    // A path beyond the cap is dropped and gets no rank from layerRanks().
    if (m_layers.size() < kMostLayers)
        m_layers.push_back(path);
}

void CascadeStore::addNote(CssNote note)
{
    // Testing the cap first also bounds the linear search for duplicates below.
    if (m_notes.size() >= kMostNotes)
        return;
    if (std::find(m_notes.begin(), m_notes.end(), note) != m_notes.end())
        return;
    m_notes.push_back(std::move(note));
}

// Replays another store into this one as if its sheet stood at this point: its layers go inside
// layer, its orders after those handed out here, and only the readings in the mask are taken. A
// pageLine of 0 leaves the recorded page lines alone.
void CascadeStore::merge(
    const CascadeStore &other, unsigned readings, const std::string &layer, int pageLine)
{
    // Layers go in first and whatever the mask says, in the other store's order of appearance.
    for (const std::string &path : other.m_layers)
        registerLayer(joinLayer(layer, path));
    // Adding base keeps the other store's own sequence and puts it after everything here: with
    // base 10, orders 0 and 3 become 10 and 13.
    const std::uint64_t base = m_nextOrder;
    std::uint64_t last = 0;
    for (const auto &[key, groups] : other.m_entries) {
        const auto &[reading, slot, property] = key;
        if (!(readings & (1u << reading)))
            continue;
        for (const auto &[group, entry] : groups) {
            CascadeEntry copy = entry;
            copy.order += base;
            last = std::max(last, entry.order + 1);
            if (pageLine != 0)
                copy.source.pageLine = pageLine;
            // Layers belong to the Sheet tier; entries of other tiers keep their group as it is.
            GroupKey inner = group;
            if (group.tier == CascadeTier::Sheet)
                inner.layer = joinLayer(layer, group.layer);
            // Goes through add(), so a copied entry competes with those held here and the caps
            // still count.
            add(1u << reading, StyleSlot(slot), property, inner, std::move(copy));
        }
    }
    // The larger of the two also covers orders the other store handed out whose entries were
    // replaced there or left out by the mask, so no order is given twice.
    m_nextOrder = base + std::max(last, other.m_nextOrder);
    for (CssNote note : other.m_notes) {
        if (pageLine != 0)
            note.where.pageLine = pageLine;
        addNote(std::move(note));
    }
}

// Numbers the layers from weakest to strongest for normal declarations. With a, a.b and c
// registered in that order, a.b gets 0, a gets 1, c gets 2 and the empty path, for rules in no
// layer, gets 3.
std::map<std::string, int> CascadeStore::layerRanks() const
{
    std::map<std::string, std::size_t> firstSeen;
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        firstSeen.emplace(m_layers[i], i);
    std::vector<std::string> sorted = m_layers;
    // Walks both paths part by part and decides at the first difference: siblings go by first
    // appearance, and an outer path comes after the paths inside it.
    const auto before = [&](const std::string &p, const std::string &q) {
        const auto a = splitLayer(p);
        const auto b = splitLayer(q);
        std::string prefixA;
        std::string prefixB;
        for (std::size_t i = 0;; ++i) {
            // Equal paths must compare as not before each other, or the sort's ordering would be
            // invalid.
            if (i == a.size() && i == b.size())
                return false;
            // A layer's own rules come after those of the layers inside it.
            if (i == a.size())
                return false;
            // q is an outer layer of p here, so p, the inner one, goes first.
            if (i == b.size())
                return true;
            // The prefixes are looked up whole, since "a.x" and "b.x" are different layers.
            // registerLayer() adds outer paths before inner ones, so they are there to be found.
            prefixA = joinLayer(prefixA, a[i]);
            prefixB = joinLayer(prefixB, b[i]);
            if (a[i] != b[i])
                return firstSeen[prefixA] < firstSeen[prefixB];
        }
    };
    std::stable_sort(sorted.begin(), sorted.end(), before);
    std::map<std::string, int> ranks;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        ranks[sorted[i]] = int(i);
    // Unlayered rules rank above every named layer.
    ranks[""] = int(sorted.size());
    return ranks;
}

// ---- the parser --------------------------------------------------------

namespace {

// Shared by preludes and declaration values, since both are gathered by takeComponent().
constexpr std::size_t kMostPreludeTokens = 4096;
// Measured in declaration() as the text and unit of each token plus one, so tokens without text
// count as well.
constexpr std::size_t kMostValueText = 64 * 1024;
// Going past this depth in brackets ends the reading of the sheet, while kMostGroupDepth costs
// only the group concerned.
constexpr std::size_t kMostBlockDepth = 1024;
// Bounds the recursion between ruleList(), atRule() and layerRule().
constexpr int kMostGroupDepth = 32;

// A Function token already includes its '(', so it opens a block just as a bare parenthesis does.
bool isOpener(CssTokenType t)
{
    return t == CssTokenType::LeftParen || t == CssTokenType::Function
        || t == CssTokenType::LeftBracket || t == CssTokenType::LeftBrace;
}

CssTokenType closerOf(CssTokenType t)
{
    switch (t) {
    case CssTokenType::LeftBracket:
        return CssTokenType::RightBracket;
    case CssTokenType::LeftBrace:
        return CssTokenType::RightBrace;
    // Serves both LeftParen and Function, which close with the same ')'.
    default:
        return CssTokenType::RightParen;
    }
}

bool isCloser(CssTokenType t)
{
    return t == CssTokenType::RightParen || t == CssTokenType::RightBracket
        || t == CssTokenType::RightBrace;
}

// Words that are neither a colour nor an image; ReadCssBackground() passes over them. The word
// must already be in lower case.
bool isBackgroundWord(std::string_view w)
{
    static constexpr std::string_view kWords[] = {"repeat", "repeat-x", "repeat-y", "no-repeat",
        "space", "round", "scroll", "fixed", "local", "center", "top", "bottom", "left", "right",
        "border-box", "padding-box", "content-box", "text", "auto", "cover", "contain", "none"};
    return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

} // namespace

// Splits the value into components and sorts each into image, placement or colour. What fits none
// of the first two must be a colour, and a colour that is invalid, second, or outside the last
// layer makes the whole value invalid. "url(a.png) no-repeat, red" gives an image and red; "red,
// url(a.png)" is refused.
CssBackground ReadCssBackground(std::span<const CssToken> tokens, bool quirks)
{
    CssBackground b;
    // The colour may only stand in the last of the comma-separated layers.
    std::size_t lastLayer = 0;
    // Counts open brackets, so the commas in rgb(1, 2, 3) don't start a new layer.
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (isOpener(tokens[i].type))
            ++depth;
        else if (isCloser(tokens[i].type))
            --depth;
        else if (depth == 0 && tokens[i].type == CssTokenType::Comma)
            lastLayer = i + 1;
    }
    bool anything = false;
    for (std::size_t i = 0; i < tokens.size();) {
        const CssToken &t = tokens[i];
        // Separators carry nothing to sort. A value made of them alone leaves anything false and
        // is not valid.
        if (t.type == CssTokenType::Whitespace || t.type == CssTokenType::Comma
            || (t.type == CssTokenType::Delim && t.text == "/")) {
            ++i;
            continue;
        }
        // One component: a token, or a function with its arguments.
        std::string text;
        std::size_t end = i + 1;
        if (t.type == CssTokenType::Function) {
            // Counts the brackets still open, so nested functions stay inside the component; end
            // finishes just past the closing ')', or at the end of the tokens when it is missing.
            int d = 1;
            AppendCssToken(text, t);
            while (end < tokens.size() && d > 0) {
                if (isOpener(tokens[end].type))
                    ++d;
                else if (isCloser(tokens[end].type))
                    --d;
                AppendCssToken(text, tokens[end]);
                ++end;
            }
        } else {
            AppendCssToken(text, t);
        }
        anything = true;
        const std::string name = lower(t.text);
        // The search for "gradient" takes in linear-gradient, repeating-radial-gradient and
        // prefixed forms alike.
        if (t.type == CssTokenType::Url || t.type == CssTokenType::BadUrl
            || (t.type == CssTokenType::Function
                && (name == "url" || name.find("gradient") != std::string::npos
                    || name == "image-set" || name == "-webkit-image-set" || name == "image"
                    || name == "cross-fade" || name == "element" || name == "paint"))) {
            b.image = true;
        } else if (t.type == CssTokenType::Ident && isBackgroundWord(name)) {
        } else if ((t.type == CssTokenType::Number || t.type == CssTokenType::Dimension
                       || t.type == CssTokenType::Percentage)
            && !(quirks && t.type != CssTokenType::Percentage && i >= lastLayer && b.colour.empty()
                && ClassifyCssColour(text, true).kind == CssColourKind::Colour)) {
            // A position or a size; in a page without a doctype, bare digits
            // that read as a colour ("336699", "33cc99") are the colour.
        } else if (t.type == CssTokenType::Function
            && (name == "calc" || name == "min" || name == "max" || name == "clamp")) {
        } else {
            const CssColourValue colour = ClassifyCssColour(text, quirks);
            // The position test uses the component's first token, so i and lastLayer are both
            // indexes into tokens.
            if (colour.kind == CssColourKind::Invalid || i < lastLayer || !b.colour.empty())
                return {};
            b.colour = text;
        }
        i = end;
    }
    b.valid = anything;
    return b;
}

namespace {

// Takes any identifiers, not just light and dark, within two rules: "only" may stand once and
// needs another word beside it, and "normal" must stand alone. The tokens must come trimmed,
// because the size test would count a blank next to "normal".
bool validColourScheme(std::span<const CssToken> tokens)
{
    bool any = false;
    bool normal = false;
    bool only = false;
    for (const CssToken &t : tokens) {
        if (t.type == CssTokenType::Whitespace)
            continue;
        if (t.type != CssTokenType::Ident)
            return false;
        const std::string w = lower(t.text);
        if (w == "normal")
            normal = true;
        else if (w == "only") {
            if (only)
                return false;
            only = true;
            // Skips setting any, so that "only" by itself is refused.
            continue;
        }
        any = true;
    }
    return any && !(normal && (only || tokens.size() > 1));
}

// Recursive descent over tokens pulled one at a time, with one token of lookahead. ruleList()
// hands rules to qualifiedRule() and atRule(), which come back to it for nested groups;
// declarations end in apply(), which writes to the store. The mask of readings and the layer path
// are passed down and narrowed on the way. The context and the store are held by reference and
// must outlive the parser.
class SheetParser
{
public:
    SheetParser(
        ByteSource &source, int firstLine, const CssSheetContext &context, CascadeStore &store)
        : m_tokens(source, firstLine)
        , m_context(context)
        , m_store(store)
    { }

    // Starts outside any layer, with both readings open and no group around it.
    void sheet() { ruleList(true, kBothReadings, std::string(), 0); }

    void attribute()
    {
        SelectorListMatch match;
        // An attribute has no selector, so the match is made by hand. Specificity 0 is enough: its
        // entries sit in a tier of their own and don't compete with sheet rules inside a group.
        match.matches[std::size_t(StyleSlot::Body)] = SlotMatch {0, "<body style>"};
        declarationList(match, kBothReadings, std::string(), CascadeTier::StyleAttribute, true);
    }

private:
    // The reference points at m_token, so it must not be used after the next call of next(). After
    // abort() a default token is handed out instead of reading on; the loops here end on End and
    // rely on that being its type.
    const CssToken &peek()
    {
        if (!m_hasToken) {
            m_token = m_aborted ? CssToken {} : m_tokens.next();
            m_hasToken = true;
        }
        return m_token;
    }
    CssToken next()
    {
        peek();
        m_hasToken = false;
        return std::move(m_token);
    }
    void skipWhitespace()
    {
        while (peek().type == CssTokenType::Whitespace)
            next();
    }

    // Reads through the closer of an opener just taken, giving each token read
    // (the closer too) to take.
    template<typename Take> void readBlock(CssTokenType opener, Take &&take)
    {
        // A stack of the closers still awaited, innermost last, beginning with that of the opener
        // already taken.
        std::vector<CssTokenType> closers {closerOf(opener)};
        while (!closers.empty()) {
            CssToken t = next();
            // The end of the text closes every open block.
            if (t.type == CssTokenType::End)
                return;
            // Only the innermost closer counts; a stray ')' inside braces is passed on as an
            // ordinary token.
            if (t.type == closers.back()) {
                closers.pop_back();
            } else if (isOpener(t.type)) {
                if (closers.size() >= kMostBlockDepth) {
                    abort(t.line);
                    return;
                }
                // The type is read before take() gets the token, since the token is moved there.
                closers.push_back(closerOf(t.type));
            }
            take(std::move(t));
        }
    }

    // Reads past everything up to the closer of an opener just taken.
    void skipBlock(CssTokenType opener)
    {
        readBlock(opener, [](CssToken &&) {});
    }

    // Takes a token and, when it opens a block, the block with it, into
    // tokens (when there is room).
    void takeComponent(std::vector<CssToken> &tokens, bool &full)
    {
        CssToken t = next();
        // Kept apart because the token is moved away before its type is tested.
        const CssTokenType type = t.type;
        // Tokens beyond the limit are dropped but still read, so the parser ends up after the
        // whole component; full tells the caller that the list has gaps.
        const auto keep = [&](CssToken &&token) {
            if (tokens.size() < kMostPreludeTokens)
                tokens.push_back(std::move(token));
            else
                full = true;
        };
        keep(std::move(t));
        if (isOpener(type))
            readBlock(type, keep);
    }

    // Gives up on the rest of the sheet: the lookahead is thrown away and peek() stops asking the
    // tokenizer. Entries already in the store stay.
    void abort(int line)
    {
        m_store.addNote({CssNoteKind::TooDeep, source(line, {}), {}, {}});
        m_aborted = true;
        m_hasToken = false;
    }

    CssSource source(int line, std::string selector) const
    {
        CssSource source;
        source.file = m_context.file;
        source.line = line;
        source.selector = std::move(selector);
        // 0 means no line of the page, as merge() also takes it.
        source.pageLine = m_context.inPage ? line : 0;
        return source;
    }

    // One loop for the sheet itself and for the body of a group rule. top is true for the sheet,
    // where a '}' closes nothing; otherwise the '}' ends the loop and is taken here.
    void ruleList(bool top, unsigned readings, const std::string &layer, int depth)
    {
        for (;;) {
            const CssToken &t = peek();
            switch (t.type) {
            case CssTokenType::End:
                return;
            case CssTokenType::Whitespace:
                next();
                continue;
            case CssTokenType::CDO:
            case CssTokenType::CDC:
                // The HTML comment marks are passed over at the top of a sheet; inside a group
                // they become part of the next selector.
                if (top) {
                    next();
                    continue;
                }
                break;
            case CssTokenType::RightBrace:
                // At the top level a stray '}' falls through and is read into the next rule's
                // selector list.
                if (!top) {
                    next();
                    return;
                }
                break;
            case CssTokenType::AtKeyword:
                atRule(top, readings, layer, depth);
                continue;
            default:
                break;
            }
            // Set before the rule is read, so even a rule that matches nothing makes a later
            // @import too late.
            m_rulesSeen = true;
            qualifiedRule(readings, layer);
        }
    }

    // The prelude of a rule up to its '{' or ';' (not taken), blocks inside
    // it whole.
    std::vector<CssToken> prelude(bool stopAtSemicolon, bool &full)
    {
        std::vector<CssToken> tokens;
        for (;;) {
            const CssTokenType type = peek().type;
            if (type == CssTokenType::End || type == CssTokenType::LeftBrace)
                return tokens;
            // Only at-rules end at ';'. In a selector list it is an ordinary token, so "a; b { }"
            // is read as one rule.
            if (stopAtSemicolon && type == CssTokenType::Semicolon)
                return tokens;
            if (type == CssTokenType::RightBrace && stopAtSemicolon)
                return tokens;
            takeComponent(tokens, full);
        }
    }

    void qualifiedRule(unsigned readings, const std::string &layer)
    {
        bool full = false;
        std::vector<CssToken> selectors = prelude(false, full);
        if (peek().type != CssTokenType::LeftBrace)
            return; // the sheet ended first
        next();
        SelectorListMatch match;
        // A list cut short is not matched at all, since its missing part could change what it
        // selects; match then stays empty and the block is skipped.
        if (!full)
            match = MatchSelectorList(selectors);
        // The block must still be read past, or its declarations would be taken for the next rule.
        if (!match.any() || readings == 0) {
            skipBlock(CssTokenType::LeftBrace);
            return;
        }
        int depth = 0;
        // Looks for a comma outside brackets: "h1, h2" is a shared list, ":is(h1, h2)" is not.
        // declaration() copies the answer into the source of each entry.
        m_sharedList = false;
        for (const CssToken &t : selectors) {
            if (isOpener(t.type))
                ++depth;
            else if (isCloser(t.type))
                --depth;
            else if (t.type == CssTokenType::Comma && depth == 0)
                m_sharedList = true;
        }
        declarationList(match, readings, layer, CascadeTier::Sheet, false);
        m_sharedList = false;
    }

    void atRule(bool top, unsigned readings, const std::string &layer, int depth)
    {
        // Taken by value, because reading the prelude replaces the lookahead token.
        const CssToken at = next();
        const std::string name = lower(at.text);
        bool full = false;
        std::vector<CssToken> tokens = prelude(true, full);
        const bool hasBlock = peek().type == CssTokenType::LeftBrace;
        next(); // the ';', the '{' or the end

        // Returns before m_rulesSeen is set, so an @import may follow.
        if (name == "charset" && top && !hasBlock)
            return;
        if (name == "import" && !hasBlock) {
            // An import counts only at the top level and before other rules. One that is late
            // still leaves a note with its address.
            if (!top || m_rulesSeen)
                m_store.addNote(
                    {CssNoteKind::ImportTooLate, source(at.line, {}), importAddress(tokens), {}});
            else
                import(tokens, at.line, readings, layer);
            return;
        }
        // Handled before m_rulesSeen is set below, because "@layer a, b;" may stand before an
        // @import; layerRule() sets the flag itself for the block form.
        if (name == "layer") {
            layerRule(tokens, hasBlock, at.line, readings, layer, depth);
            return;
        }
        m_rulesSeen = true;
        if (!hasBlock)
            return;
        // Skips this group alone and goes on with what follows it.
        if (depth >= kMostGroupDepth) {
            m_store.addNote({CssNoteKind::TooDeep, source(at.line, {}), {}, {}});
            skipBlock(CssTokenType::LeftBrace);
            return;
        }
        if (name == "media") {
            // The query list is tried once for each reading, and a bit is set where it holds. A
            // list that was cut short holds in neither.
            unsigned inside = 0;
            if (!full && MediaQueryListMatches(tokens, false))
                inside |= readingBit(CssReading::Light);
            if (!full && MediaQueryListMatches(tokens, true))
                inside |= readingBit(CssReading::Dark);
            // Nested groups can only narrow the mask. With no bit left the block is still walked
            // to its own '}', and qualifiedRule() drops the rules in it.
            ruleList(false, readings & inside, layer, depth + 1);
            return;
        }
        if (name == "supports") {
            // A support test doesn't depend on the reading, so it keeps the whole mask or none of
            // it.
            const bool holds = !full && SupportsConditionMatches(tokens);
            ruleList(false, holds ? readings : 0, layer, depth + 1);
            return;
        }
        // @font-face, @keyframes, @page, @container, @scope and the rest set
        // nothing the modelled elements show, or only in cases this program
        // cannot know.
        skipBlock(CssTokenType::LeftBrace);
    }

    void layerRule(const std::vector<CssToken> &tokens, bool hasBlock, int line, unsigned readings,
        const std::string &layer, int depth)
    {
        // Names: idents joined by '.', a list of them split by commas.
        std::vector<std::string> names;
        std::string current;
        bool valid = true;
        // Switches between waiting for a name and waiting for '.' or ','. "a.b, c" builds "a.b",
        // stores it at the comma, then collects "c".
        bool expectName = true;
        for (const CssToken &t : tokens) {
            if (t.type == CssTokenType::Whitespace)
                continue;
            if (t.type == CssTokenType::Ident && expectName) {
                current += t.text;
                expectName = false;
            } else if (t.type == CssTokenType::Delim && t.text == "." && !expectName) {
                current += '.';
                expectName = true;
            } else if (t.type == CssTokenType::Comma && !expectName) {
                names.push_back(current);
                current.clear();
                expectName = true;
            } else {
                valid = false;
            }
        }
        // The last name has no comma after it and is stored here. "a." and "a," end while a name
        // is still due and are invalid; an empty prelude stays valid and means an anonymous layer.
        if (!current.empty() && !expectName)
            names.push_back(current);
        else if (!current.empty() || !names.empty())
            valid = false;

        // The statement form only fixes the order of the layers. An invalid list registers none of
        // its names.
        if (!hasBlock) {
            if (valid && !names.empty()) {
                for (const std::string &n : names)
                    m_store.registerLayer(joinLayer(layer, n));
            }
            return;
        }
        m_rulesSeen = true;
        // A block takes one name or none; a list of names is for the statement form.
        if (!valid || names.size() > 1) {
            skipBlock(CssTokenType::LeftBrace);
            return;
        }
        // An anonymous layer gets a made-up name from the file, the line and a running count, so
        // that two such blocks don't share a layer.
        const std::string inner = names.empty() ? "\x01" + m_context.file + '#'
                + std::to_string(line) + '#' + std::to_string(++m_anonymousLayers)
                                                : names.front();
        const std::string path = joinLayer(layer, inner);
        // Registered before the depth test, so a layer nested too deep still takes its place in
        // the order.
        m_store.registerLayer(path);
        if (depth >= kMostGroupDepth) {
            m_store.addNote({CssNoteKind::TooDeep, source(line, {}), {}, {}});
            skipBlock(CssTokenType::LeftBrace);
            return;
        }
        ruleList(false, readings, path, depth + 1);
    }

    // Finds the address for the note on a late import, without checking the rest of the rule. Only
    // the first component that isn't blank is looked at; anything but an address gives an empty
    // string.
    static std::string importAddress(const std::vector<CssToken> &tokens)
    {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const CssToken &t = tokens[i];
            if (t.type == CssTokenType::Whitespace)
                continue;
            if (t.type == CssTokenType::Url || t.type == CssTokenType::String)
                return t.text;
            // A quoted address, url("a.css"), arrives as a function with a string inside; an
            // unquoted one is a single Url token.
            if (t.type == CssTokenType::Function && lower(t.text) == "url") {
                for (std::size_t j = i + 1; j < tokens.size(); ++j) {
                    if (tokens[j].type == CssTokenType::String)
                        return tokens[j].text;
                    if (tokens[j].type != CssTokenType::Whitespace)
                        break;
                }
            }
            break;
        }
        return {};
    }

    // Reads the parts in their fixed order: address, layer, supports(), media queries. i is the
    // cursor through all of them. A malformed address or layer name drops the import without a
    // note.
    void import(
        const std::vector<CssToken> &tokens, int line, unsigned readings, const std::string &layer)
    {
        std::size_t i = 0;
        const auto skip = [&] {
            while (i < tokens.size() && tokens[i].type == CssTokenType::Whitespace)
                ++i;
        };
        skip();
        if (i >= tokens.size())
            return;
        std::string address;
        if (tokens[i].type == CssTokenType::Url || tokens[i].type == CssTokenType::String) {
            address = tokens[i].text;
            ++i;
        } else if (tokens[i].type == CssTokenType::Function && lower(tokens[i].text) == "url") {
            ++i;
            skip();
            if (i >= tokens.size() || tokens[i].type != CssTokenType::String)
                return;
            address = tokens[i++].text;
            skip();
            if (i >= tokens.size() || tokens[i].type != CssTokenType::RightParen)
                return;
            ++i;
        } else {
            return;
        }
        skip();
        std::string importLayer = layer;
        // The bare word puts the imported sheet in an anonymous layer of its own.
        if (i < tokens.size() && tokens[i].type == CssTokenType::Ident
            && lower(tokens[i].text) == "layer") {
            importLayer = joinLayer(layer,
                "\x01" + m_context.file + '#' + std::to_string(line) + "#import"
                    + std::to_string(++m_anonymousLayers));
            ++i;
        } else if (i < tokens.size() && tokens[i].type == CssTokenType::Function
            && lower(tokens[i].text) == "layer") {
            std::string name;
            // Joins names and dots up to the ')': layer(a.b) gives "a.b". Any other token but a
            // blank makes the import invalid.
            for (++i; i < tokens.size() && tokens[i].type != CssTokenType::RightParen; ++i) {
                if (tokens[i].type == CssTokenType::Ident)
                    name += tokens[i].text;
                else if (tokens[i].type == CssTokenType::Delim && tokens[i].text == ".")
                    name += '.';
                else if (tokens[i].type != CssTokenType::Whitespace)
                    return;
            }
            ++i;
            if (name.empty() || name.front() == '.' || name.back() == '.')
                return;
            importLayer = joinLayer(layer, name);
        }
        // Registered here, before the conditions are tested, so the layer's place is set by the
        // position of the @import and not by when its sheet is read.
        if (importLayer != layer)
            m_store.registerLayer(importLayer);
        skip();
        if (i < tokens.size() && tokens[i].type == CssTokenType::Function
            && lower(tokens[i].text) == "supports") {
            const std::size_t start = ++i;
            // The function token has opened one bracket already. The loop stops on the ')' that
            // matches it, so inside leaves that one out.
            int d = 1;
            for (; i < tokens.size(); ++i) {
                if (isOpener(tokens[i].type))
                    ++d;
                else if (isCloser(tokens[i].type) && --d == 0)
                    break;
            }
            std::span<const CssToken> inside(tokens.data() + start, i - start);
            ++i;
            // supports(display: grid) holds a bare declaration.
            std::vector<CssToken> wrapped;
            CssToken open;
            open.type = CssTokenType::LeftParen;
            CssToken close;
            close.type = CssTokenType::RightParen;
            wrapped.push_back(open);
            wrapped.insert(wrapped.end(), inside.begin(), inside.end());
            wrapped.push_back(close);
            // Tried as written, for "(display: grid) and (gap: 1px)", and then in brackets, for
            // the bare "display: grid". If neither holds, the import applies in no reading.
            if (!SupportsConditionMatches(inside) && !SupportsConditionMatches(wrapped))
                readings = 0;
        }
        // What is left over is the media query list, empty for a plain @import "a.css". The step
        // past a missing ')' can put i beyond the end, so it is clamped.
        const std::span<const CssToken> media(
            tokens.data() + std::min(i, tokens.size()), tokens.size() - std::min(i, tokens.size()));
        unsigned inside = 0;
        if (MediaQueryListMatches(media, false))
            inside |= readingBit(CssReading::Light);
        if (MediaQueryListMatches(media, true))
            inside |= readingBit(CssReading::Dark);
        readings &= inside;
        // Without an importer the rule has no further effect. The importer is called even when the
        // mask is 0 and has to heed it.
        if (m_context.importer)
            m_context.importer->import(address, source(line, {}), readings, importLayer, m_store);
    }

    // The block of a style rule (its '{' taken) or a style attribute's
    // text: declarations, and rules nested in them, which are not read.
    void declarationList(const SelectorListMatch &match, unsigned readings,
        const std::string &layer, CascadeTier tier, bool attribute)
    {
        for (;;) {
            const CssToken &t = peek();
            switch (t.type) {
            case CssTokenType::End:
                return;
            case CssTokenType::RightBrace:
                next();
                // An attribute has no block to close, so a stray '}' in it is passed over; in a
                // rule it ends the list.
                if (!attribute)
                    return;
                continue;
            case CssTokenType::Whitespace:
            case CssTokenType::Semicolon:
                next();
                continue;
            case CssTokenType::AtKeyword: {
                // Copied out first, because nestedRule() reads on and the lookahead changes.
                const CssToken at = next();
                nestedRule(at, "@" + at.text);
                continue;
            }
            case CssTokenType::Ident:
                declaration(match, readings, layer, tier);
                continue;
            // A declaration starts with a name, so a start such as '&', '.' or '[' is read as a
            // nested rule, and its first token is what the note shows.
            default: {
                const CssToken first = next();
                std::string shown;
                AppendCssToken(shown, first);
                nestedRule(first, shown);
                continue;
            }
            }
        }
    }

    // A rule inside a style rule's block: read past up to its block's end
    // or the next ';'.
    void nestedRule(const CssToken &first, const std::string &shown)
    {
        // The first token may itself open a bracket, as in "[hidden] { }"; its block is closed
        // first, so that a ';' inside can't end the rule.
        if (isOpener(first.type))
            skipBlock(first.type);
        for (;;) {
            const CssTokenType type = peek().type;
            // The '}' is left for declarationList(), since it closes the surrounding rule.
            if (type == CssTokenType::End || type == CssTokenType::RightBrace)
                break;
            if (type == CssTokenType::Semicolon) {
                next();
                break;
            }
            const CssToken t = next();
            // The first brace block ends the nested rule, with no ';' needed after it.
            if (t.type == CssTokenType::LeftBrace) {
                skipBlock(CssTokenType::LeftBrace);
                break;
            }
            if (isOpener(t.type))
                skipBlock(t.type);
        }
        m_store.addNote({CssNoteKind::NestedRule, source(first.line, shown), shown, {}});
    }

    // Gathers everything up to the ';' or '}', then checks for the colon, trims the value, splits
    // off "!important" and hands the rest to apply(). The tokens are read to the end even when the
    // declaration is dropped, so the next one starts in the right place.
    void declaration(const SelectorListMatch &match, unsigned readings, const std::string &layer,
        CascadeTier tier)
    {
        const CssToken nameToken = next();
        // Custom property names are case-sensitive and keep their spelling; the others are lowered
        // for the comparisons in apply().
        const bool custom = nameToken.text.starts_with("--");
        const std::string name = custom ? nameToken.text : lower(nameToken.text);
        std::vector<CssToken> value;
        bool tooLong = false;
        bool nested = false;
        std::size_t length = 0;
        for (;;) {
            const CssTokenType type = peek().type;
            if (type == CssTokenType::End || type == CssTokenType::RightBrace)
                break;
            if (type == CssTokenType::Semicolon) {
                next();
                break;
            }
            // A custom property may hold braces in its value, so there a '{' is taken as part of
            // it.
            if (type == CssTokenType::LeftBrace && !custom) {
                // "a:hover { ... }": a rule, not a declaration.
                next();
                skipBlock(CssTokenType::LeftBrace);
                nested = true;
                break;
            }
            // Marks where this component starts, so only the tokens it added are measured.
            const std::size_t before = value.size();
            bool full = false;
            takeComponent(value, full);
            for (std::size_t k = before; k < value.size(); ++k)
                length += value[k].text.size() + value[k].unit.size() + 1;
            // Frees what was gathered but keeps reading; tooLong stays set, so tokens collected
            // afterwards are not used either.
            if (full || length > kMostValueText) {
                tooLong = true;
                value.clear();
            }
        }
        if (nested) {
            std::string shown = nameToken.text;
            m_store.addNote({CssNoteKind::NestedRule, source(nameToken.line, shown), shown, {}});
            return;
        }
        if (tooLong || readings == 0)
            return;

        // name, blanks, ':', the value, perhaps "!important".
        std::size_t i = 0;
        while (i < value.size() && value[i].type == CssTokenType::Whitespace)
            ++i;
        // The value still begins with the colon here; a name without one is not a declaration.
        if (i >= value.size() || value[i].type != CssTokenType::Colon)
            return;
        ++i;
        std::size_t end = value.size();
        const auto trimEnd = [&] {
            while (end > i && value[end - 1].type == CssTokenType::Whitespace)
                --end;
        };
        trimEnd();
        // Works backwards from the end. For "red ! important" it finds the word, steps over the
        // blank to the '!', sets end before it and trims again, leaving "red". Without the '!' the
        // word stays part of the value.
        bool important = false;
        if (end > i && value[end - 1].type == CssTokenType::Ident
            && lower(value[end - 1].text) == "important") {
            std::size_t bang = end - 1;
            while (bang > i && value[bang - 1].type == CssTokenType::Whitespace)
                --bang;
            if (bang > i && value[bang - 1].type == CssTokenType::Delim
                && value[bang - 1].text == "!") {
                important = true;
                end = bang - 1;
                trimEnd();
            }
        }
        while (i < end && value[i].type == CssTokenType::Whitespace)
            ++i;
        // A view into value, which must stay alive and unchanged until apply() returns.
        const std::span<const CssToken> tokens(value.data() + i, end - i);
        CssSource where = source(nameToken.line, {});
        // The recorded range covers the value as written, from its first token to its last,
        // without "!important"; baseOffset shifts the tokenizer's offset. An empty value, as in
        // "--x:", has no range to record.
        if (!tokens.empty()) {
            where.valueOffset = m_context.baseOffset + tokens.front().offset;
            where.valueLength = tokens.back().end - tokens.front().offset;
        }
        where.property = name;
        where.important = important;
        where.sharedList = m_sharedList;
        apply(match, readings, layer, tier, name, tokens, important, where);
    }

    // Turns one declaration into entries for the few properties that are modelled. Invalid values
    // are dropped before they reach the store, so in "color: red; color: 12px" the red still
    // stands. What passes is stored for each matched element, with that element's own specificity.
    void apply(const SelectorListMatch &match, unsigned readings, const std::string &layer,
        CascadeTier tier, const std::string &name, std::span<const CssToken> tokens, bool important,
        const CssSource &where)
    {
        const int line = where.line;
        std::string text;
        for (const CssToken &t : tokens)
            AppendCssToken(text, t);
        const std::string lowerText = lower(text);
        const bool wide = IsCssWideKeyword(lowerText);
        // A value with var() can't be judged before the variable is replaced, so it is stored
        // unchecked.
        const bool hasVar = lowerText.find("var(") != std::string::npos;
        const bool custom = name.starts_with("--");

        struct Target
        {
            std::string property;
            std::string value;
            // True when value is the whole text of a background with var() in it, not a colour
            // alone.
            bool shorthand;
        };
        std::vector<Target> targets;
        // Any text is kept, an empty one too.
        if (custom) {
            targets.push_back({name, text, false});
        } else if (name == "color" || name == "background-color") {
            if (tokens.empty())
                return;
            if (!wide && !hasVar
                && ClassifyCssColour(text, m_context.quirks).kind == CssColourKind::Invalid)
                return;
            targets.push_back({name, text, false});
        } else if (name == "background") {
            if (tokens.empty())
                return;
            // A keyword such as inherit applies to each part of the shorthand, so the colour
            // simply takes it over.
            if (wide) {
                targets.push_back({"background-color", text, false});
            } else if (hasVar) {
                targets.push_back({"background-color", text, true});
            } else {
                const CssBackground b = ReadCssBackground(tokens, m_context.quirks);
                if (!b.valid)
                    return;
                // The shorthand resets what it leaves out: "background: url(a.png)" sets the
                // colour to transparent and so overrides an earlier one.
                targets.push_back(
                    {"background-color", b.colour.empty() ? "transparent" : b.colour, false});
                if (b.image) {
                    // Images are not stored, only noted, once for each of the two elements the
                    // rule matches.
                    for (StyleSlot s : {StyleSlot::Root, StyleSlot::Body}) {
                        if (const auto &m = match.matches[std::size_t(s)])
                            m_store.addNote({CssNoteKind::BackgroundImage,
                                source(line, m->selector), m->selector, {}});
                    }
                }
            }
        } else if (name == "color-scheme") {
            if (!wide && !hasVar && !validColourScheme(tokens))
                return;
            targets.push_back({name, text, false});
        } else if (name == "all") {
            // "all" takes nothing but the CSS-wide keywords; it is spread over the modelled
            // properties and leaves custom ones alone.
            if (!wide)
                return;
            for (const char *p : {"color", "background-color", "color-scheme"})
                targets.push_back({p, text, false});
        } else {
            return;
        }

        // One order for the whole declaration, shared by its elements and properties. It is taken
        // after the checks, so a dropped declaration uses none, and it is what settles ties of
        // specificity in add().
        const std::uint64_t order = m_store.takeOrder();
        for (int s = 0; s < kStyleSlotCount; ++s) {
            const auto &m = match.matches[std::size_t(s)];
            if (!m)
                continue;
            const auto slot = static_cast<StyleSlot>(s);
            for (const Target &target : targets) {
                // Only the root's and the body's backgrounds show.
                if (target.property == "background-color" && slot != StyleSlot::Root
                    && slot != StyleSlot::Body)
                    continue;
                // Different selectors of one list can match different elements, so specificity and
                // selector come from the element's own match.
                CascadeEntry entry {target.value, target.shorthand, m->specificity, order, where};
                entry.source.selector = m->selector;
                // Only sheet rules carry a layer; for an attribute the group's layer is empty.
                m_store.add(readings, slot, target.property,
                    {tier, important, tier == CascadeTier::Sheet ? layer : std::string()},
                    std::move(entry));
            }
        }
    }

    CssTokenizer m_tokens;
    // Holds the lookahead only while m_hasToken is set; next() moves its content out.
    CssToken m_token;
    bool m_hasToken = false;
    bool m_aborted = false;
    // Set by everything but blanks, comment marks, @charset, @import and the statement form of
    // @layer; from then on an @import comes too late.
    bool m_rulesSeen = false;
    bool m_sharedList = false;
    int m_anonymousLayers = 0;
    const CssSheetContext &m_context;
    CascadeStore &m_store;
};

} // namespace

// Adds to whatever the store already holds, so sheets must be parsed in page order for the later
// one to win ties.
void ParseStyleSheet(
    ByteSource &source, int firstLine, const CssSheetContext &context, CascadeStore &store)
{
    SheetParser parser(source, firstLine, context, store);
    parser.sheet();
}

// Reads the text as bare declarations with no braces around them and files them under the body, in
// the style attribute's tier.
void ParseStyleAttribute(
    ByteSource &source, int line, const CssSheetContext &context, CascadeStore &store)
{
    SheetParser parser(source, line, context, store);
    parser.attribute();
}
