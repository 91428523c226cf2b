// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/css/page_style.h"

#include "core/ascii.h"
#include "core/body_tag.h"
#include "core/css/page_markup.h"
#include "core/css/sheet_address.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

// Works out the colours a browser would show for a page, once for a light and once for a dark
// reading. ReadPageStyle() collects the markup and puts its declarations into one CascadeStore:
// the <BODY> colour attributes, the sheets in document order, then the style attribute.
// ResolvePageStyle() runs a Resolver over that store for each reading and compares the two results
// to set the flags of PageStyle. A Resolver goes slot by slot, parents first, because custom
// properties, colour schemes and colours are inherited from the parent's finished results; it then
// blends the backgrounds and the text over them.
constexpr std::size_t kMostSubstitutedText = 64 * 1024;

std::string lower(std::string_view text)
{
    std::string out(text);
    ascii::makeLower(out);
    return out;
}

using Customs = std::map<std::string, std::string>;

// The value with every var() put in; nothing when one has neither a value
// nor a fallback, or the text grows past the limit.
std::optional<std::string> substitute(std::string_view text,
    const std::function<std::optional<std::string>(const std::string &)> &lookup, int depth = 0)
{
    // A cheap test that spares most values the tokenizer. It also accepts "myvar(", which the
    // token loop below then copies as an ordinary function.
    const auto hasVar = [](std::string_view t) {
        for (std::size_t at = t.find('('); at != std::string_view::npos; at = t.find('(', at + 1)) {
            if (at >= 3 && ascii::toLower(t[at - 3]) == 'v' && ascii::toLower(t[at - 2]) == 'a'
                && ascii::toLower(t[at - 1]) == 'r')
                return true;
        }
        return false;
    };
    // Text without var() comes back untouched, blanks included.
    if (!hasVar(text))
        return std::string(text);
    // Counts fallbacks nested within one value. Values found through lookup start again at 0;
    // customsOf() ends loops among those by itself.
    if (depth > 32)
        return std::nullopt;
    const std::vector<CssToken> tokens = TokenizeCss(text);
    if (tokens.empty() && !text.empty())
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CssToken &t = tokens[i];
        if (t.type != CssTokenType::Function || lower(t.text) != "var") {
            AppendCssToken(out, t);
            continue;
        }
        // var( --name [, fallback] )
        std::size_t j = i + 1;
        while (j < tokens.size() && tokens[j].type == CssTokenType::Whitespace)
            ++j;
        // A var() that does not begin with a custom property's name makes the whole value invalid.
        if (j >= tokens.size() || tokens[j].type != CssTokenType::Ident
            || !tokens[j].text.starts_with("--"))
            return std::nullopt;
        const std::string name = tokens[j].text;
        ++j;
        while (j < tokens.size() && tokens[j].type == CssTokenType::Whitespace)
            ++j;
        bool hasFallback = false;
        std::string fallback;
        // Counts open parentheses, that of var( included. In var(--a, rgb(1,2,3)) it goes 1, 2, 1,
        // 0, so the ')' of rgb goes into the fallback and the last one ends the var().
        int d = 1;
        if (j < tokens.size() && tokens[j].type == CssTokenType::Comma) {
            hasFallback = true;
            ++j;
        }
        for (; j < tokens.size(); ++j) {
            const CssTokenType type = tokens[j].type;
            if (type == CssTokenType::Function || type == CssTokenType::LeftParen)
                ++d;
            else if (type == CssTokenType::RightParen && --d == 0)
                break;
            // Something other than a comma or the closing ')' follows the name.
            if (!hasFallback)
                return std::nullopt;
            AppendCssToken(fallback, tokens[j]);
        }
        // Now at the closing ')', or past the last token when it is missing: the end of the text
        // closes an open var(), and the loop ends.
        i = j;
        // What lookup gives goes in as it is, since its own var() have been put in already. The
        // fallback has not been through that and needs the recursive call, which happens only when
        // it is used.
        if (const auto found = lookup(name)) {
            out += *found;
        } else if (hasFallback) {
            const auto resolved = substitute(ascii::trimmed(fallback), lookup, depth + 1);
            if (!resolved)
                return std::nullopt;
            out += *resolved;
        } else {
            return std::nullopt;
        }
        // Tested after each var(), because values that name another one twice double at each step:
        // ten such steps make a text about a thousand times as long.
        if (out.size() > kMostSubstitutedText)
            return std::nullopt;
    }
    return std::string(ascii::trimmed(out));
}

// The colour-scheme value: which schemes the element supports.
struct Schemes
{
    bool normal = true;
    bool light = false;
    bool dark = false;
};

// Gives nothing for a text with no words or with something other than words in it, which callers
// treat as an invalid value.
std::optional<Schemes> readSchemes(std::string_view text)
{
    Schemes s;
    s.normal = false;
    bool any = false;
    for (const CssToken &t : TokenizeCss(text)) {
        if (t.type == CssTokenType::Whitespace)
            continue;
        if (t.type != CssTokenType::Ident)
            return std::nullopt;
        const std::string w = lower(t.text);
        if (w == "normal")
            s.normal = true;
        else if (w == "light")
            s.light = true;
        else if (w == "dark")
            s.dark = true;
        // An unknown word counts as a word but sets nothing. "only dark" reads as dark; a list of
        // unknown words alone leaves the three flags false, and usedDark() then says no in both
        // readings.
        any = true;
    }
    if (!any)
        return std::nullopt;
    return s;
}

// The value of a slot's colour before the background is known.
struct Computed
{
    PageColour::State state = PageColour::State::Default;
    COLORREF colour = 0;
    double alpha = 1;
    // The declaration that decided the colour; for an inherited colour, one on an ancestor.
    CssSource source;
    NotComputedReason reason = NotComputedReason::None;
    std::string value;
    // The declaration that won on the slot itself, even if it only says inherit and source
    // therefore lies elsewhere.
    CssSource own;
};

// A colour, or a valid value not worked out here, written as text, into c;
// false for any other kind, which leaves c as it was.
bool takeValue(Computed &c, const CssColourValue &value, const std::string &text)
{
    if (value.kind == CssColourKind::Colour) {
        c.state = PageColour::State::Set;
        c.colour = value.colour;
        c.alpha = value.alpha;
    } else if (value.kind == CssColourKind::NotComputed) {
        c.state = PageColour::State::NotComputed;
        c.reason = value.reason;
    } else {
        return false;
    }
    c.value = text;
    return true;
}

// Blends one channel at a time over an opaque colour and rounds to the nearest: 255 over 0 at
// alpha 0.5 gives 127.5, plus 0.5 and rounded down, 128. The clamp keeps the result within a byte
// before the cast.
COLORREF composite(COLORREF top, double alpha, COLORREF below)
{
    const auto mix = [&](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t(std::clamp(std::floor(a * alpha + b * (1 - alpha) + 0.5), 0.0, 255.0));
    };
    return makeColour(mix(redChannel(top), redChannel(below)),
        mix(greenChannel(top), greenChannel(below)), mix(blueChannel(top), blueChannel(below)));
}

// Resolves a single reading. It keeps a reference to the store and points at entries in it, so the
// store must outlive it and stay unchanged meanwhile.
class Resolver
{
public:
    Resolver(const CascadeStore &store, const std::optional<std::string> &meta, bool quirks,
        CssReading reading)
        : m_store(store)
        , m_quirks(quirks)
        , m_reading(reading)
        , m_ranks(store.layerRanks())
    {
        // A meta value that cannot be read leaves m_meta at plain normal, as if there were no such
        // tag.
        if (meta) {
            if (const auto s = readSchemes(*meta))
                m_meta = *s;
        }
    }

    SchemeColours resolve(std::vector<CssNote> &notes)
    {
        // The order of steps matters: winner() needs the slot's customs for var(), default colours
        // need its schemes, and a background of currentcolor needs its colour. Across slots,
        // StyleSlot must list a parent before its children, because each step reads the parent's
        // finished result.
        for (int s = 0; s < kStyleSlotCount; ++s) {
            const auto slot = StyleSlot(s);
            m_customs[s] = customsOf(slot);
            m_schemes[s] = schemesOf(slot);
            m_colours[s] = colourOf(slot);
            if (slot == StyleSlot::Root || slot == StyleSlot::Body)
                m_backgrounds[s] = backgroundOf(slot);
        }

        SchemeColours out;
        // The canvas goes by the root's scheme alone, while default link colours go by the scheme
        // of their own slot.
        out.dark = usedDark(StyleSlot::Root);
        const auto &defaults = out.dark ? kBrowserDarkDefaults : kBrowserLightDefaults;
        const COLORREF canvas = defaults[0];

        const Computed &root = m_backgrounds[int(StyleSlot::Root)];
        const Computed &body = m_backgrounds[int(StyleSlot::Body)];
        PageColour &bg = out[ColourElement::BGCOLOR];
        const auto notComputed = [](PageColour &c, const Computed &from) {
            c.state = PageColour::State::NotComputed;
            c.source = from.source;
            c.own = from.own;
            c.reason = from.reason;
            c.value = from.value;
        };
        const auto translucent = [&](const Computed &c, std::string_view element) {
            if (c.state != PageColour::State::NotComputed && c.alpha > 0 && c.alpha < 1)
                notes.push_back(
                    {CssNoteKind::Translucent, c.source, std::string(element), c.value});
        };
        // An opaque body hides the root and the canvas, so a root colour that could not be worked
        // out does no harm then. Otherwise the body's unknown colour comes first, and the root's
        // counts too, because it would show through.
        const bool bodyOpaque = body.state == PageColour::State::Set && body.alpha >= 1;
        if (bodyOpaque) {
            bg.state = PageColour::State::Set;
            bg.colour = body.colour;
            bg.source = body.source;
            bg.own = body.own;
        } else if (body.state == PageColour::State::NotComputed) {
            notComputed(bg, body);
        } else if (root.state == PageColour::State::NotComputed) {
            notComputed(bg, root);
        } else {
            // Blended from the bottom up: canvas, root, body. With a channel of 255 in the canvas,
            // 0 at alpha 0.5 in the root and 255 at 0.5 in the body, behind becomes 128 and the
            // result 192. If neither shows, the state stays Default with the canvas colour.
            COLORREF behind = canvas;
            bg.colour = canvas;
            if (root.alpha > 0 && root.state == PageColour::State::Set) {
                behind = composite(root.colour, root.alpha, canvas);
                bg.state = PageColour::State::Set;
                bg.colour = behind;
                bg.source = root.source;
                bg.own = root.own;
                bg.alpha = root.alpha;
                translucent(root, "BGCOLOR");
            }
            if (body.alpha > 0 && body.state == PageColour::State::Set) {
                bg.state = PageColour::State::Set;
                bg.colour = composite(body.colour, body.alpha, behind);
                // The topmost layer that shows is named as the source, although the colour is a
                // blend.
                bg.source = body.source;
                bg.own = body.own;
                bg.alpha = body.alpha;
                translucent(body, "BGCOLOR");
            }
        }
        if (bg.state == PageColour::State::NotComputed)
            notes.push_back({CssNoteKind::NotComputed, bg.source, "BGCOLOR", bg.value});

        const std::pair<ColourElement, StyleSlot> kForeground[] = {
            {ColourElement::TEXT, StyleSlot::Text},
            {ColourElement::LINK, StyleSlot::Link},
            {ColourElement::VLINK, StyleSlot::Visited},
            {ColourElement::ALINK, StyleSlot::Active},
        };
        for (const auto &[element, slot] : kForeground) {
            // A copy, since the visited link's alpha is replaced below while m_colours keeps what
            // was declared.
            Computed c = m_colours[int(slot)];
            // A visited link shows with the alpha of the unvisited one, so
            // that its colour cannot be told from its transparency.
            if (slot == StyleSlot::Visited && c.state != PageColour::State::NotComputed
                && m_colours[int(StyleSlot::Link)].state != PageColour::State::NotComputed)
                c.alpha = m_colours[int(StyleSlot::Link)].alpha;
            PageColour &shown = out[element];
            const std::string name(attributeName(element));
            if (c.state == PageColour::State::NotComputed) {
                notComputed(shown, c);
                notes.push_back({CssNoteKind::NotComputed, c.source, name, c.value});
                continue;
            }
            shown.state = c.state;
            shown.source = c.source;
            shown.own = c.own;
            shown.alpha = c.alpha;
            shown.value = c.value;
            shown.colour = c.colour;
            if (c.alpha < 1) {
                // The blend needs the finished background. If that is unknown, so is the text
                // colour, and it takes over the background's source, reason and value. No further
                // note is made, as the one for BGCOLOR covers it.
                if (bg.state == PageColour::State::NotComputed) {
                    notComputed(shown,
                        Computed {PageColour::State::NotComputed, 0, 1, bg.source, bg.reason,
                            bg.value, {}});
                    continue;
                }
                shown.colour = composite(c.colour, c.alpha, bg.colour);
                translucent(c, name);
            }
        }
        return out;
    }

private:
    struct Winner
    {
        // None means nothing is declared, Revert that the page's declarations give way to the
        // browser's; winner()'s callers treat both alike. For Value, entry is the declaration the
        // text came from.
        enum Kind { None, Revert, Value } kind = None;
        std::string value;
        const CascadeEntry *entry = nullptr;
    };

    // The cascade's order of a group: tiers and importance first, then the
    // layers (reversed for important declarations).
    std::pair<int, int> rank(const CascadeStore::GroupKey &g) const
    {
        int layer = 0;
        if (g.tier == CascadeTier::Sheet) {
            // A layer without a rank counts as 0.
            const auto found = m_ranks.find(g.layer);
            layer = found == m_ranks.end() ? 0 : found->second;
            // With layers ranked 1 and 2, the second wins among normal declarations; among
            // important ones -1 is greater than -2, so the first wins.
            if (g.important)
                layer = -layer;
        }
        // The greater bucket wins before layers are looked at: colour attributes 0, sheets 1, the
        // style attribute 2, then important declarations in sheets 3 and in the style attribute 4.
        int bucket = 0;
        if (!g.important)
            bucket = g.tier == CascadeTier::Hint ? 0 : g.tier == CascadeTier::Sheet ? 1 : 2;
        else
            bucket = g.tier == CascadeTier::StyleAttribute ? 4 : 3;
        return {bucket, layer};
    }

    const CascadeStore::Groups *groups(StyleSlot slot, const std::string &property) const
    {
        const auto found = m_store.entries().find(
            CascadeStore::PropertyKey {int(m_reading), int(slot), property});
        return found == m_store.entries().end() ? nullptr : &found->second;
    }

    // Sorts the property's declarations, strongest first, and walks down the list. The walk ends
    // at the first one unless that says revert-layer. Needs the slot's customs to be filled in.
    Winner winner(StyleSlot slot, const std::string &property)
    {
        Winner w;
        const CascadeStore::Groups *found = groups(slot, property);
        if (!found)
            return w;
        struct Candidate
        {
            std::pair<int, int> rank;
            const CascadeStore::GroupKey *group;
            const CascadeEntry *entry;
        };
        std::vector<Candidate> candidates;
        for (const auto &[group, entry] : *found)
            candidates.push_back({rank(group), &group, &entry});
        std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
            if (a.rank != b.rank)
                return a.rank > b.rank;
            // Within one rank the higher specificity wins, then the later declaration.
            if (a.entry->specificity != b.entry->specificity)
                return a.entry->specificity > b.entry->specificity;
            return a.entry->order > b.entry->order;
        });
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Candidate &c = candidates[i];
            // Whether a var() works out is known only after the cascade has chosen, so a failure
            // does not hand over to the next weaker declaration.
            std::optional<std::string> value = substitute(c.entry->value, lookupIn(slot));
            w.entry = c.entry;
            if (!value) {
                // Invalid once its var() is put in: as if it said unset.
                w.kind = Winner::Value;
                w.value = "unset";
                return w;
            }
            const std::string word = lower(*value);
            if (word == "revert") {
                w.kind = Winner::Revert;
                return w;
            }
            // Going on after this layer means that a revert-layer in the layer ranked 2 leads to
            // what the one ranked 1 declares, and after the last layer to the colour attributes.
            if (word == "revert-layer") {
                // Back to what the layers below this one give.
                while (i + 1 < candidates.size() && candidates[i + 1].rank == c.rank
                    && candidates[i + 1].group->layer == c.group->layer)
                    ++i;
                continue;
            }
            if (c.entry->shorthand) {
                const std::vector<CssToken> tokens = TokenizeCss(*value);
                const CssBackground b = ReadCssBackground(tokens, m_quirks);
                // Tested before validity, since a lone keyword such as inherit is to be passed on
                // to the caller as it stands. A shorthand that names no colour resets it to
                // transparent.
                if (IsCssWideKeyword(word))
                    w.value = word;
                else if (!b.valid)
                    w.value = "unset";
                else
                    w.value = b.colour.empty() ? "transparent" : b.colour;
            } else {
                w.value = *value;
            }
            w.kind = Winner::Value;
            return w;
        }
        // Reached when revert-layer has run out of weaker declarations.
        w.kind = Winner::Revert;
        return w;
    }

    // The function holds a reference to the slot's customs, so customsOf() must have run for the
    // slot, and the entry in m_customs must stay in place while the function is used.
    std::function<std::optional<std::string>(const std::string &)> lookupIn(StyleSlot slot)
    {
        const Customs &customs = *m_customs[int(slot)];
        return [&customs](const std::string &name) -> std::optional<std::string> {
            const auto found = customs.find(name);
            if (found == customs.end())
                return std::nullopt;
            return found->second;
        };
    }

    // Shared with the parent while the element declares none of its own,
    // as most elements do.
    std::shared_ptr<const Customs> customsOf(StyleSlot slot)
    {
        static const auto kNone = std::make_shared<const Customs>();
        const std::shared_ptr<const Customs> parent
            = slot == StyleSlot::Root ? kNone : m_customs[int(ParentSlot(slot))];
        const auto &all = m_store.entries();
        // Entries are sorted by reading, slot and property, so this lands on the slot's first
        // custom property if it has one. Otherwise the parent's map is shared without a copy.
        const auto first = all.lower_bound({int(m_reading), int(slot), std::string("--")});
        if (first == all.end() || std::get<0>(first->first) != int(m_reading)
            || std::get<1>(first->first) != int(slot)
            || !std::get<2>(first->first).starts_with("--"))
            return parent;
        Customs customs = *parent;
        const Customs &inherited = *parent;
        // The names declared here, and their raw values.
        std::map<std::string, std::string> declared;
        const auto &entries = m_store.entries();
        for (auto it = entries.lower_bound({int(m_reading), int(slot), std::string("--")});
             it != entries.end(); ++it) {
            const auto &[reading, s, property] = it->first;
            if (reading != int(m_reading) || s != int(slot) || !property.starts_with("--"))
                break;
            // The winner's raw value: var() is put in below, against this
            // element's own values.
            const Winner w = rawWinner(it->second);
            if (w.kind == Winner::Revert) {
                // The inherited value copied from the parent stays in place.
                continue;
            }
            const std::string word = lower(w.value);
            if (word == "inherit" || word == "unset" || word == "revert")
                continue;
            if (word == "initial") {
                // With the name gone, a var() that uses it goes to its fallback.
                customs.erase(property);
                declared.erase(property);
                continue;
            }
            declared[property] = w.value;
            // Taken out until it is resolved below. If its value proves invalid, the name is then
            // missing, instead of keeping the parent's value.
            customs.erase(property);
        }
        // Each declared value with its var() put in; a name met again on
        // its own way is a loop and makes the values on it invalid.
        std::set<std::string> visiting;
        std::function<std::optional<std::string>(const std::string &)> resolve;
        std::map<std::string, std::optional<std::string>> done;
        // Looks among the names declared here first, resolving them on demand, so their order does
        // not matter; other names come from the parent, whose values are finished. Results,
        // failures included, are remembered in done.
        resolve = [&](const std::string &name) -> std::optional<std::string> {
            if (const auto found = done.find(name); found != done.end())
                return found->second;
            const auto own = declared.find(name);
            if (own == declared.end()) {
                const auto up = inherited.find(name);
                if (up == inherited.end())
                    return std::nullopt;
                return up->second;
            }
            // With --a: var(--b) and --b: var(--a), resolving --a reaches --b and then --a again,
            // which gives nothing here. Having no fallback, --b becomes invalid and then --a.
            if (visiting.count(name))
                return std::nullopt;
            visiting.insert(name);
            std::optional<std::string> value = substitute(own->second, resolve);
            visiting.erase(name);
            done[name] = value;
            return value;
        };
        for (const auto &[name, raw] : declared) {
            (void)raw;
            if (const auto value = resolve(name))
                customs[name] = *value;
        }
        return std::make_shared<const Customs>(std::move(customs));
    }

    // Chooses by the same order as winner(), in a single pass, and the two must be kept alike. It
    // leaves var() in the value, since the customs it would need are still being built.
    Winner rawWinner(const CascadeStore::Groups &groupsOfName) const
    {
        Winner w;
        const CascadeStore::GroupKey *bestGroup = nullptr;
        const CascadeEntry *best = nullptr;
        for (const auto &[group, entry] : groupsOfName) {
            if (!best || rank(group) > rank(*bestGroup)
                || (rank(group) == rank(*bestGroup)
                    && (entry.specificity > best->specificity
                        || (entry.specificity == best->specificity
                            && entry.order > best->order)))) {
                best = &entry;
                bestGroup = &group;
            }
        }
        if (!best)
            return w;
        w.kind = Winner::Value;
        w.value = best->value;
        w.entry = best;
        // revert-layer is treated as revert here, without a step down to weaker layers.
        if (lower(w.value) == "revert" || lower(w.value) == "revert-layer")
            w.kind = Winner::Revert;
        return w;
    }

    // The scheme is inherited: with nothing declared, or with a value readSchemes() rejects, the
    // parent's stands, and the root starts from plain normal.
    Schemes schemesOf(StyleSlot slot)
    {
        const Schemes parent
            = slot == StyleSlot::Root ? Schemes {} : m_schemes[int(ParentSlot(slot))];
        const Winner w = winner(slot, "color-scheme");
        if (w.kind != Winner::Value)
            return parent;
        const std::string word = lower(w.value);
        if (word == "initial")
            return Schemes {};
        if (IsCssWideKeyword(word))
            return parent;
        const auto s = readSchemes(w.value);
        return s ? *s : parent;
    }

    bool usedDark(StyleSlot slot) const
    {
        Schemes s = m_schemes[int(slot)];
        // The meta tag speaks only for an element whose scheme is plain normal; a scheme declared
        // as light or dark overrides it.
        if (s.normal && !s.light && !s.dark)
            s = m_meta;
        if (m_reading == CssReading::Dark)
            return s.dark;
        // A light reading turns dark only where dark is the sole scheme supported: "dark" gives
        // true, "light dark" gives false.
        return s.dark && !s.light;
    }

    // The colour when the page declares none for the slot. For the links and the root it keeps the
    // state Default, which marks it as not coming from the page.
    Computed browserColour(StyleSlot slot) const
    {
        const bool dark = usedDark(slot);
        const auto &defaults = dark ? kBrowserDarkDefaults : kBrowserLightDefaults;
        Computed c;
        switch (slot) {
        case StyleSlot::Link:
            c.colour = defaults[std::size_t(ColourElement::LINK)];
            break;
        case StyleSlot::Visited:
            c.colour = defaults[std::size_t(ColourElement::VLINK)];
            break;
        case StyleSlot::Active:
            c.colour = defaults[std::size_t(ColourElement::ALINK)];
            break;
        case StyleSlot::Root:
            c.colour = defaults[std::size_t(ColourElement::TEXT)];
            break;
        default:
            // Other slots inherit, so the parent's result is taken whole, with its state and
            // source.
            return m_colours[int(ParentSlot(slot))];
        }
        return c;
    }

    Computed colourOf(StyleSlot slot)
    {
        const Winner w = winner(slot, "color");
        if (w.kind != Winner::Value)
            return browserColour(slot);
        Computed c = decidedColour(slot, w);
        // Set last, because an inherited result arrives with the parent's own in it.
        c.own = w.entry->source;
        return c;
    }

    Computed decidedColour(StyleSlot slot, const Winner &w)
    {
        Computed c;
        c.source = w.entry->source;
        const std::string word = lower(w.value);
        const auto inherited = [&] {
            // The root has no parent to take from. It gets black, counted as set by this
            // declaration.
            if (slot == StyleSlot::Root) {
                Computed black = c;
                black.state = PageColour::State::Set;
                black.colour = 0;
                return black;
            }
            return m_colours[int(ParentSlot(slot))];
        };
        // As a value of color itself, currentcolor means the inherited colour.
        if (word == "inherit" || word == "unset" || word == "currentcolor")
            return inherited();
        if (word == "initial") {
            c.state = PageColour::State::Set;
            c.colour = 0;
            return c;
        }
        // currentcolor and an invalid value take the parent's colour.
        if (takeValue(c, ClassifyCssColour(w.value, m_quirks), w.value))
            return c;
        return inherited();
    }

    Computed backgroundOf(StyleSlot slot)
    {
        // Backgrounds are not inherited. Without a declaration the state is Default and alpha 0,
        // and resolve() lets what lies behind show.
        Computed transparent;
        transparent.alpha = 0;
        const Winner w = winner(slot, "background-color");
        if (w.kind != Winner::Value)
            return transparent;
        Computed c = decidedBackground(slot, w);
        c.own = w.entry->source;
        return c;
    }

    Computed decidedBackground(StyleSlot slot, const Winner &w)
    {
        Computed transparent;
        transparent.alpha = 0;
        Computed c;
        c.source = w.entry->source;
        const std::string word = lower(w.value);
        // An explicit inherit is the one way to the parent's background.
        if (word == "inherit")
            return slot == StyleSlot::Root ? transparent : m_backgrounds[int(ParentSlot(slot))];
        if (IsCssWideKeyword(word))
            return transparent;
        const CssColourValue value = ClassifyCssColour(w.value, m_quirks);
        if (takeValue(c, value, w.value))
            return c;
        // Takes the slot's own text colour, which colourOf() must have worked out before. Even a
        // browser default becomes Set, because the page did ask for a painted background, and the
        // source is this declaration.
        if (value.kind == CssColourKind::CurrentColour) {
            Computed current = m_colours[int(slot)];
            current.source = c.source;
            if (current.state == PageColour::State::Default)
                current.state = PageColour::State::Set;
            return current;
        }
        return transparent; // an invalid value
    }

    const CascadeStore &m_store;
    bool m_quirks;
    CssReading m_reading;
    std::map<std::string, int> m_ranks;
    Schemes m_meta {true, false, false};
    // Indexed by slot and filled by resolve() as it goes, so an entry must not be read before its
    // turn. Of m_backgrounds only Root and Body are filled.
    std::array<std::shared_ptr<const Customs>, kStyleSlotCount> m_customs;
    std::array<Schemes, kStyleSlotCount> m_schemes;
    std::array<Computed, kStyleSlotCount> m_colours;
    std::array<Computed, kStyleSlotCount> m_backgrounds;
};

// The <BODY> colour attributes, read by the tag reader, as declarations of
// the lowest author tier.
void addAttributeHints(const PageMarkup &markup, const std::string &pageName, CascadeStore &store)
{
    std::string text = markup.bodyTag;
    // The tag reader reads the tag as the scanner gives it: upper case, a
    // line break as one blank.
    std::string flat;
    flat.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Of "\r\n" the '\r' is dropped and the '\n' becomes the blank; a lone '\r' stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        flat += text[i] == '\n' ? ' ' : ascii::toUpper(text[i]);
    }
    struct Hint
    {
        ColourElement attribute;
        StyleSlot slot;
        std::string_view property;
    };
    // The link colours stand for the browser's own link colours: a pressed
    // link takes ALINK, or the browser's active colour, never LINK.
    static constexpr Hint kHints[] = {
        {ColourElement::BGCOLOR, StyleSlot::Body, "background-color"},
        {ColourElement::TEXT, StyleSlot::Body, "color"},
        {ColourElement::LINK, StyleSlot::Link, "color"},
        {ColourElement::VLINK, StyleSlot::Visited, "color"},
        {ColourElement::ALINK, StyleSlot::Active, "color"},
    };
    // The flattened copy has lost its line breaks, so line numbers come from a second reading of
    // the tag as it was kept.
    const std::vector<TagAttribute> attributes = ReadTagAttributes(markup.bodyTag);
    for (const Hint &hint : kHints) {
        COLORREF colour = 0;
        if (!FindColourAttribute(flat, attributeName(hint.attribute), colour))
            continue;
        int line = markup.bodyLine;
        // ReadTagAttributes() keeps a name once, so at most one offset is added.
        for (const TagAttribute &a : attributes) {
            if (a.name == lower(attributeName(hint.attribute)))
                line += a.line;
        }
        CascadeEntry entry;
        entry.value = "#" + FormatColourValue(colour);
        entry.order = store.takeOrder();
        // ResolvePageStyle() tells attribute colours from sheet colours by the "<body " this
        // begins with; change the two together.
        entry.source = {pageName, line, "<body " + lower(attributeName(hint.attribute)) + ">", line,
            0, 0, {}, false, false};
        // Colour attributes apply to both readings. The Hint tier ranks lowest, so a sheet's rule
        // overrides them whatever its specificity.
        store.add(kBothReadings, hint.slot, std::string(hint.property),
            {CascadeTier::Hint, false, {}}, std::move(entry));
    }
}

// A colour that could not be worked out counts too, since the page did declare one.
bool anySet(const SchemeColours &s)
{
    return std::any_of(s.colours.begin(), s.colours.end(),
        [](const PageColour &c) { return c.state != PageColour::State::Default; });
}

} // namespace

PageStyle ResolvePageStyle(
    const CascadeStore &store, const std::optional<std::string> &metaColourScheme, bool quirks)
{
    PageStyle style;
    style.notes = store.notes();
    std::vector<CssNote> lightNotes;
    std::vector<CssNote> darkNotes;
    style.light = Resolver(store, metaColourScheme, quirks, CssReading::Light).resolve(lightNotes);
    style.dark = Resolver(store, metaColourScheme, quirks, CssReading::Dark).resolve(darkNotes);
    // A note that arises in both readings is kept once.
    for (auto *notes : {&lightNotes, &darkNotes}) {
        for (CssNote &note : *notes) {
            if (std::find(style.notes.begin(), style.notes.end(), note) == style.notes.end())
                style.notes.push_back(std::move(note));
        }
    }
    style.hasDark = !(style.dark == style.light);
    style.setsNone = !anySet(style.light) && !anySet(style.dark);
    bool sheetSets = false;
    for (const SchemeColours *s : {&style.light, &style.dark}) {
        for (const PageColour &c : s->colours) {
            if (c.state != PageColour::State::Default && !c.source.selector.starts_with("<body "))
                sheetSets = true;
            // The style attribute's source also begins with "<body ", which the test above leaves
            // out. It is CSS all the same, so it counts with the sheets.
            if (c.state != PageColour::State::Default && c.source.selector == "<body style>")
                sheetSets = true;
        }
    }
    // Makes ImportPageStyle() fill unset colours from the program's defaults instead of the
    // browser's.
    style.attributesOnly = !style.setsNone && !sheetSets;
    return style;
}

// style is written only when the page gives something to resolve; on the early returns it is left
// as it was.
FileScanStatus ReadPageStyle(
    ByteSource &page, const std::string &pageName, SheetCache &cache, PageStyle &style)
{
    const SheetBase pageBase = BaseOfFile(pageName);
    // The importer below keeps references to this and to pageBase, so both must be declared before
    // it.
    PageMarkup markup;
    // The <style> elements' imports resolve against the page's folder, or
    // its <base> when that came first, as it does in a page's head.
    class LateBaseImporter final : public CssImporter
    {
    public:
        LateBaseImporter(SheetCache &cache, const SheetBase &page, const PageMarkup &markup)
            : m_cache(cache)
            , m_page(page)
            , m_markup(markup)
        { }
        void import(const std::string &address, const CssSource &where, unsigned readings,
            const std::string &layer, CascadeStore &into) override
        {
            // Worked out at each import, because markup is still being filled while the page is
            // read.
            const SheetBase base
                = m_markup.baseHref ? ResolveBaseElement(*m_markup.baseHref, m_page) : m_page;
            m_cache.mergeSheet(
                address, base, !m_markup.doctype, where, readings, layer, into, m_chain);
        }

    private:
        SheetCache &m_cache;
        const SheetBase &m_page;
        const PageMarkup &m_markup;
        std::vector<std::string> m_chain;
    } importer(cache, pageBase, markup);
    ReadPageMarkup(page, pageName, &importer, markup);

    if (markup.bodyFound && markup.bodyTooLong)
        return {FileScanResult::TagTooLong, 0};
    if (markup.bodyFound && !markup.bodyClosed)
        return {FileScanResult::TagNotClosed, 0};
    // A page without a <body> tag is still resolved when it has sheets.
    if (!markup.bodyFound && markup.sheets.empty())
        return {FileScanResult::NoTag, 0};

    const bool quirks = !markup.doctype;
    // Linked sheets are loaded after the whole page has been read, so they go by its <base> even
    // where they stand before it.
    const SheetBase base
        = markup.baseHref ? ResolveBaseElement(*markup.baseHref, pageBase) : pageBase;
    CascadeStore store;
    if (markup.bodyFound)
        addAttributeHints(markup, pageName, store);
    std::vector<std::string> chain;
    // Sheets go in as the page lists them, because order decides between declarations of equal
    // rank and specificity.
    for (const PageSheet &sheet : markup.sheets) {
        if (sheet.linked) {
            CssSource where;
            where.file = pageName;
            where.line = sheet.line;
            where.pageLine = sheet.line;
            cache.mergeSheet(sheet.href, base, quirks, where, sheet.readings, {}, store, chain);
        } else if (sheet.inlineStore) {
            store.merge(*sheet.inlineStore, sheet.readings, {});
        }
    }
    if (markup.bodyFound) {
        for (const TagAttribute &a : ReadTagAttributes(markup.bodyTag)) {
            if (a.name != "style")
                continue;
            StringByteSource text(a.value);
            // There is no importer, as a style attribute cannot hold an @import.
            const CssSheetContext context {pageName, quirks, nullptr, true};
            ParseStyleAttribute(text, markup.bodyLine + a.line, context, store);
        }
    }
    style = ResolvePageStyle(store, markup.colourScheme, quirks);
    return {};
}

namespace {

// Tells progress how far the page is read, and ends it when asked to.
class ProgressSource final : public ByteSource
{
public:
    ProgressSource(TextFileSource &file, const FileScanProgress &progress)
        : m_file(file)
        , m_progress(progress)
    { }
    std::size_t read(char *buffer, std::size_t size) override
    {
        // Once progress has asked to stop it is not called again. The 0 looks like the end of the
        // page to the reader, so the caller must ask stopped() to tell the two apart.
        if (m_stopped || !m_progress(m_done, m_file.size())) {
            m_stopped = true;
            return 0;
        }
        const std::size_t n = m_file.read(buffer, size);
        m_done += n;
        return n;
    }
    bool stopped() const { return m_stopped; }

private:
    TextFileSource &m_file;
    const FileScanProgress &m_progress;
    std::uint64_t m_done = 0;
    bool m_stopped = false;
};

} // namespace

FileScanStatus ReadPageStyleFile(const std::string &path, SheetCache &cache, PageStyle &style,
    const FileScanProgress &progress) noexcept
{
    try {
        FileScanStatus status;
        const auto file = OpenTextFile(path, status);
        if (!file)
            return status;
        FileScanStatus result;
        // An empty progress must not be wrapped, since ProgressSource calls it without a test.
        if (progress) {
            ProgressSource source(*file, progress);
            result = ReadPageStyle(source, path, cache, style);
            // Asked before result is used, because result then describes only the part of the page
            // that was read.
            if (source.stopped())
                return {FileScanResult::Stopped, 0};
        } else {
            result = ReadPageStyle(*file, path, cache, style);
        }
        // The file's own status goes before result, so that a page cut short by a failed read does
        // not pass for a whole one.
        if (file->status().result != FileScanResult::Found)
            return file->status();
        return result;
    } catch (...) {
        // No exception may leave a noexcept function, so whatever was thrown is reported as a read
        // error with ENOMEM.
        return {FileScanResult::ReadError, ENOMEM};
    }
}

// The first '{' must come before the first '<': "p { color: red }" is a sheet, "<style>p {" is a
// page, and so is a text with no brace.
bool LooksLikeStyleSheet(std::string_view text)
{
    const std::size_t brace = text.find('{');
    const std::size_t lt = text.find('<');
    return brace != std::string_view::npos && (lt == std::string_view::npos || brace < lt);
}

PageStyle ReadPageStyleText(std::string_view text, const std::string &name, SheetCache &cache)
{
    PageStyle style;
    StringByteSource source(text);
    // A bare sheet has no doctype, meta tag or <body> to go by, so it is read and resolved without
    // quirks and without a page's colour scheme.
    if (LooksLikeStyleSheet(text)) {
        CascadeStore store;
        std::vector<std::string> chain;
        SheetImporter importer(cache, BaseOfFile(name), false, chain);
        const CssSheetContext context {name, false, &importer, true};
        ParseStyleSheet(source, 1, context, store);
        return ResolvePageStyle(store, std::nullopt, false);
    }
    // The status is dropped: when the text gives nothing to resolve, the caller gets a fresh
    // PageStyle.
    ReadPageStyle(source, name, cache, style);
    return style;
}
