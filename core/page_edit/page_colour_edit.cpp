// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_edit/page_colour_edit.h"

#include "core/ascii.h"
#include "core/css/css_colour_value.h"
#include "core/css/css_tokenizer.h"
#include "core/css/page_style.h"
#include "core/page_edit/page_outline.h"
#include "core/utf16_text.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace {

// Works out the text edits that make a page show the wanted colours, and returns them as a plan
// without writing to disk. PlanPageColours decodes the bytes and hands them to a Planner, which
// reads the page's style, edits its copies of the page and sheets in memory and reads them again,
// for at most this many passes, because one edit can alter what another element shows. Within a
// pass, edits are collected as offsets into the texts as they stood at its start and applied
// together at its end. A last reading turns colours that are still wrong into notes.
constexpr int kMostPasses = 4;

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = ascii::toLower(c);
    return out;
}

bool hasUpper(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool hasLower(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string hexDigits(COLORREF c, bool upper)
{
    // Six digits and the terminator take seven bytes, so eight are enough as long as each channel
    // stays within 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, upper ? "%02X%02X%02X" : "%02x%02x%02x", redChannel(c),
        greenChannel(c), blueChannel(c));
    return text;
}

// A CSS value for the colour in the form of the one it replaces: rgb()
// stays rgb(), with its separators; anything else becomes #RRGGBB in the
// old value's letter case.
std::string cssValueLike(std::string_view old, COLORREF c)
{
    const std::string l = lower(old);
    // The function name is copied from the old value, so its letter case survives. For pure red,
    // "rgb(1,2,3)" becomes "rgb(255, 0, 0)" and "rgb(1 2 3)" becomes "rgb(255 0 0)". Only three
    // channels are written, so an alpha is not carried over.
    for (std::string_view fn : {"rgb(", "rgba("}) {
        if (l.starts_with(fn)) {
            const bool commas = old.find(',') != std::string_view::npos;
            const char *sep = commas ? ", " : " ";
            return std::string(old.substr(0, fn.size())) + std::to_string(redChannel(c)) + sep
                + std::to_string(greenChannel(c)) + sep + std::to_string(blueChannel(c)) + ")";
        }
    }
    // "red" gives lower-case digits and "#FFF" upper-case ones; a value without letters, such as
    // "#123456", also gets upper case.
    return "#" + hexDigits(c, hasUpper(old) || !hasLower(old));
}

// The span of the colour inside a background shorthand's value, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> colourInShorthand(
    std::string_view value, bool quirks)
{
    // The first token that classifies as a colour wins. In "no-repeat #FFF" the identifier is
    // tried and turned down, then the hash matches, giving offset 10 and length 4.
    const std::vector<CssToken> tokens = TokenizeCss(value);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const CssToken &t = tokens[k];
        std::size_t end = t.end;
        if (t.type == CssTokenType::Function) {
            int depth = 1;
            std::size_t j = k + 1;
            // Runs to the parenthesis that closes this function, counting nested ones, so that j
            // ends one past it. If the value stops first, the last token serves as the end.
            for (; j < tokens.size() && depth > 0; ++j) {
                if (tokens[j].type == CssTokenType::Function
                    || tokens[j].type == CssTokenType::LeftParen)
                    ++depth;
                else if (tokens[j].type == CssTokenType::RightParen)
                    --depth;
            }
            end = tokens[j - 1].end;
        } else if (t.type != CssTokenType::Hash && t.type != CssTokenType::Ident) {
            continue;
        }
        const std::string_view text = value.substr(t.offset, end - t.offset);
        if (ClassifyCssColour(text, quirks).kind == CssColourKind::Colour)
            return std::make_pair(t.offset, end - t.offset);
    }
    return std::nullopt;
}

struct Edit
{
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string text;
};

// Applies edits that do not overlap, from the last one back.
std::string applyEdits(std::string text, std::vector<Edit> edits)
{
    // Working from the highest offset down keeps the remaining offsets valid, because a
    // replacement moves only the text after it.
    std::sort(edits.begin(), edits.end(),
        [](const Edit &a, const Edit &b) { return a.offset > b.offset; });
    std::size_t limit = std::string::npos;
    for (const Edit &e : edits) {
        // An edit that runs into one already applied is dropped. With edits at 10 and 12, both
        // four long, the one at 12 goes in and the one at 10 would end at 14, past the limit of
        // 12. Two replacements of the same value therefore leave just one, while insertions at the
        // same offset all go in.
        if (e.offset + e.length > limit)
            continue;
        text.replace(e.offset, e.length, e.text);
        limit = e.offset;
    }
    return text;
}

// Sheets from memory where the plan has changed them, else from disk.
class OverlayLoader final : public SheetLoader
{
public:
    // Both arguments are kept as references, so the disk loader and the map must outlive this
    // object. Changes made to the map later are seen by the next open().
    OverlayLoader(SheetLoader &disk, const std::map<std::string, std::string> &changed)
        : m_disk(disk)
        , m_changed(changed)
    { }
    std::unique_ptr<ByteSource> open(const std::string &path, int &error) override
    {
        const auto it = m_changed.find(path);
        if (it == m_changed.end())
            return m_disk.open(path, error);
        // Owns its text, so a source already handed out does not depend on the map entry it was
        // made from.
        class Held final : public ByteSource
        {
        public:
            explicit Held(std::string text)
                : m_text(std::move(text))
                , m_source(m_text)
            { }
            std::size_t read(char *buffer, std::size_t size) override
            {
                return m_source.read(buffer, size);
            }

        private:
            // Must stay declared before m_source: members are initialised in declaration order,
            // and m_source is built from this string.
            std::string m_text;
            StringByteSource m_source;
        };
        return std::make_unique<Held>(it->second);
    }

private:
    SheetLoader &m_disk;
    const std::map<std::string, std::string> &m_changed;
};

std::string readAll(SheetLoader &loader, const std::string &path, bool &ok)
{
    int error = 0;
    auto source = loader.open(path, error);
    // Tells a sheet that could not be opened from an empty one, since both give an empty string.
    ok = bool(source);
    std::string text;
    if (!source)
        return text;
    char buffer[16 * 1024];
    for (std::size_t n; (n = source->read(buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    return text;
}

// The selector that reaches only this place, for a rule of its own.
std::string_view placeSelector(ColourElement e)
{
    // Text and background share "body"; placeProperty() is what tells them apart in a rule.
    switch (e) {
    case ColourElement::LINK:
        return "a:link";
    case ColourElement::VLINK:
        return "a:visited";
    case ColourElement::ALINK:
        return "a:active";
    default:
        return "body";
    }
}

std::string_view placeProperty(ColourElement e)
{
    return e == ColourElement::BGCOLOR ? "background-color" : "color";
}

bool isAttributeSource(const CssSource &s)
{
    // The style attribute is left out because it holds declarations, which rewriteValue() changes,
    // while the other body attributes go through rewriteAttribute().
    return s.selector.starts_with("<body ") && s.selector != "<body style>";
}

// Encodes UTF-8 text as UTF-16 in the given byte order. It writes no byte order mark; the caller
// puts the page's own in front.
std::string toUtf16(std::string_view utf8, Utf16ToUtf8::Order order)
{
    std::string out;
    const auto put = [&](std::uint16_t unit) {
        if (order == Utf16ToUtf8::Order::LittleEndian) {
            out += char(unit & 0xFF);
            out += char(unit >> 8);
        } else {
            out += char(unit >> 8);
            out += char(unit & 0xFF);
        }
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = b;
        std::size_t n = 1;
        // The lead byte gives the sequence length and its own payload bits. For the bytes E2 82
        // AC, n is 3 and cp starts as 2, then grows to 0x82 and to 0x20AC as the next two bytes
        // add six bits each.
        if (b >= 0xF0) {
            n = 4;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            n = 3;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            n = 2;
            cp = b & 0x1F;
        }
        // The second condition keeps a sequence cut off at the end of the text from being read
        // past it.
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            // Code points above 0xFFFF need a surrogate pair. 0x1F600 less 0x10000 is 0xF600,
            // whose upper ten bits give 0xD83D and lower ten 0xDE00.
            cp -= 0x10000;
            put(std::uint16_t(0xD800 + (cp >> 10)));
            put(std::uint16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            put(std::uint16_t(cp));
        }
    }
    return out;
}

// Holds the state of one plan: the page and the sheets as edited so far, the texts they began as,
// and what must not be tried again. run() fills in the targets and compares with the first
// reading, so a Planner serves for one run.
class Planner
{
public:
    // pageText is copied into m_pageBefore and only then moved into m_page. That relies on
    // m_pageBefore being declared first; swapped, the copy would be taken from a string already
    // moved from.
    Planner(const std::string &pagePath, std::string pageText, const PageColourTargets &targets,
        bool inSheets, SheetLoader &loader)
        : m_pagePath(pagePath)
        , m_pageBefore(pageText)
        , m_page(std::move(pageText))
        , m_targets(targets)
        , m_inSheets(inSheets)
        , m_loader(loader)
    { }

    PageEditPlan run()
    {
        PageEditPlan plan;
        FileScanStatus status;
        // This reading is for the status alone; the passes below read the style afresh.
        read(&status);
        // A <BODY> tag that never ends, or ends past any sane length, is no
        // place to write into: where its attributes end is not known.
        if (status.result == FileScanResult::TagNotClosed
            || status.result == FileScanResult::TagTooLong) {
            plan.notes.push_back({PageEditNote::Kind::BrokenBodyTag, m_pagePath, 0, false,
                ColourElement::BGCOLOR, {}});
            return plan;
        }
        for (int pass = 0; pass < kMostPasses; ++pass) {
            // Each pass starts from a new reading, so it sees what the edits of the pass before
            // really did, side effects on other elements included.
            const PageStyle style = read();
            if (pass == 0) {
                m_before = style;
                // Every colour not asked for stays as it shows: a rule or an
                // attribute written for one may reach another.
                for (int e = 0; e < kColourElementCount; ++e) {
                    const auto element = ColourElement(e);
                    // A colour that was not computed gets no target, so it is left alone unless
                    // the caller asked for it by name.
                    if (!m_targets.light[std::size_t(e)]
                        && style.light[element].state != PageColour::State::NotComputed)
                        m_targets.light[std::size_t(e)] = style.light[element].colour;
                    if (!m_targets.dark[std::size_t(e)] && style.hasDark
                        && style.dark[element].state != PageColour::State::NotComputed)
                        m_targets.dark[std::size_t(e)] = style.dark[element].colour;
                }
            }
            // Stops early once a pass finds nothing to change; otherwise the limit on passes ends
            // the loop, and the check below reports what is still off.
            if (!onePass(style, plan, pass == 0))
                break;
        }
        const PageStyle after = read();
        // The dark reading is checked if the page had one before or has one now, since an added
        // dark block can bring it into being.
        for (int r = 0; r < (after.hasDark || m_before.hasDark ? 2 : 1); ++r) {
            const bool dark = r == 1;
            const auto &wanted = dark ? m_targets.dark : m_targets.light;
            const SchemeColours &shown = dark ? after.dark : after.light;
            for (int e = 0; e < kColourElementCount; ++e) {
                const auto element = ColourElement(e);
                // A refused colour already has its note. One written as an attribute is not judged
                // by this reader, for the reason given at m_attributesWritten.
                if (!wanted[std::size_t(e)] || m_refused.contains({r, e})
                    || m_attributesWritten.contains({r, e}))
                    continue;
                if (shown[element].colour != *wanted[std::size_t(e)]
                    || shown[element].state == PageColour::State::NotComputed)
                    plan.notes.push_back(
                        {PageEditNote::Kind::NotWritten, m_pagePath, 0, dark, element, {}});
            }
        }
        for (const auto &[path, text] : m_sheets) {
            // m_sheets also holds sheets that were loaded just to look at a value, so only those
            // whose text differs go into the plan.
            if (text != m_sheetsBefore[path])
                plan.files.push_back({path, text, m_sheetsBefore[path]});
        }
        // A colour kept by a rule or an attribute of its own is no change.
        std::erase_if(plan.changes, [](const PageColourChange &c) { return c.from == c.to; });
        if (m_page != m_pageBefore)
            plan.files.push_back({m_pagePath, m_page, m_pageBefore});
        return plan;
    }

private:
    PageStyle read(FileScanStatus *status = nullptr)
    {
        OverlayLoader overlay(m_loader, m_sheets);
        // The cache is made anew for each reading; one kept across passes could go on serving a
        // sheet as it was before its edits.
        SheetCache cache(overlay);
        PageStyle style;
        StringByteSource source(m_page);
        const FileScanStatus read = ReadPageStyle(source, m_pagePath, cache, style);
        if (status)
            *status = read;
        return style;
    }

    // One round of changes for the colours not yet as wanted; false when
    // none was made.
    bool onePass(const PageStyle &style, PageEditPlan &plan, bool first)
    {
        // Remote sheets are noted in the first pass alone, or each later pass would repeat the
        // same notes.
        if (first) {
            for (const CssNote &n : style.notes) {
                if (n.kind == CssNoteKind::RemoteSheet)
                    plan.notes.push_back({PageEditNote::Kind::RemoteSheet, n.where.file,
                        n.where.pageLine, false, ColourElement::BGCOLOR, n.subject});
            }
        }
        // The outline's offsets belong to m_page as it is now. Every page edit below is collected
        // against that same text, and m_page must not change until they are applied together.
        const PageOutline outline = OutlinePage(m_page);
        std::vector<Edit> pageEdits;
        std::map<std::string, std::vector<Edit>> sheetEdits;
        std::vector<std::string> lightRules;
        std::vector<std::string> darkRules;
        bool any = false;

        // Row 0 is the light reading and row 1 the dark one; the pair of row and element is the
        // key in m_refused and m_attributesWritten.
        for (int r = 0; r < (style.hasDark ? 2 : 1); ++r) {
            const bool dark = r == 1;
            const auto &wanted = dark ? m_targets.dark : m_targets.light;
            const SchemeColours &shown = dark ? style.dark : style.light;
            const SchemeColours &other = dark ? style.light : style.dark;
            const auto &otherWanted = dark ? m_targets.light : m_targets.dark;
            for (int e = 0; e < kColourElementCount; ++e) {
                const auto element = ColourElement(e);
                const auto &want = wanted[std::size_t(e)];
                if (!want || m_refused.contains({r, e}) || m_attributesWritten.contains({r, e}))
                    continue;
                const PageColour &c = shown[element];
                if (c.state != PageColour::State::NotComputed && c.colour == *want)
                    continue;
                // Taken from the first reading and not from this pass, so a colour that needs a
                // second pass is still reported as changing from what the page first showed.
                const COLORREF from = (dark ? m_before.dark : m_before.light)[element].colour;
                const CssSource &own = c.own;
                // Records the pair so that later passes and the final check skip it, which keeps
                // it to one note. Where no declaration is known, the note points at the colour's
                // source instead.
                const auto refuse = [&](PageEditNote::Kind kind, std::string detail) {
                    m_refused.insert({r, e});
                    plan.notes.push_back({kind, own.file.empty() ? c.source.file : own.file,
                        own.file.empty() ? c.source.pageLine : own.line, dark, element,
                        std::move(detail)});
                };
                if (c.state == PageColour::State::NotComputed) {
                    refuse(PageEditNote::Kind::NotComputed, c.value);
                    continue;
                }
                // Does another place take its colour from the same declaration,
                // and want another one?
                bool shared = false;
                bool sharedWithOtherReading = false;
                if (!own.file.empty()) {
                    for (int r2 = 0; r2 < (style.hasDark ? 2 : 1); ++r2) {
                        // Both readings are searched, because one declaration can decide a colour
                        // in light and dark alike.
                        const SchemeColours &s = r2 == r ? shown : other;
                        const auto &w = r2 == r ? wanted : otherWanted;
                        for (int e2 = 0; e2 < kColourElementCount; ++e2) {
                            if (r2 == r && e2 == e)
                                continue;
                            // An a:link rule reaches a pressed link too; the
                            // active colour keeps its own by a rule of its own.
                            if (r2 == r && element == ColourElement::LINK
                                && ColourElement(e2) == ColourElement::ALINK)
                                continue;
                            const PageColour &p = s[ColourElement(e2)];
                            if (!(p.own == own))
                                continue;
                            // A place without a target counts as wanting the colour it shows now,
                            // so an edit that would change it still marks the declaration as
                            // shared.
                            const COLORREF theirs = w[std::size_t(e2)].value_or(p.colour);
                            if (theirs != *want) {
                                // The two cases need different ways out. A clash within one
                                // reading needs a narrower selector, while a clash between
                                // readings needs a rule that the dark reading alone sees. If one
                                // body rule sets #000000 for both and only dark wants #FFFFFF, the
                                // second flag is set.
                                if (r2 == r)
                                    shared = true;
                                else
                                    sharedWithOtherReading = true;
                            }
                        }
                    }
                }
                // Both the value as read and the declaration's own text are searched, in lower
                // case, since var() may show in either. Such a value may be used elsewhere too, so
                // it is overridden and not replaced in place.
                const bool custom = lower(c.value).find("var(") != std::string::npos
                    || lower(own.file.empty() ? "" : ownValue(own)).find("var(")
                        != std::string::npos;
                const bool inPageFile = own.file == m_pagePath;
                const bool styleAttribute = own.selector == "<body style>";

                std::string changedFile = m_pagePath;
                // An offset into the text as it stands before this pass's edits; it serves to work
                // out the line of the change at the end.
                std::size_t changedAt = 0;
                bool done = false;
                // From here the ways to make the change are tried in turn, from the narrowest edit
                // to a new rule in the page, and each runs only if those before it left done
                // false. An attribute has one value for light and dark, so a clash between the
                // readings rules it out.
                if (isAttributeSource(own) && inPageFile && !sharedWithOtherReading) {
                    // The element's own attribute: the one that decides it, or
                    // one added beside an attribute that also reaches others.
                    done = rewriteAttribute(outline, element, *want, pageEdits, changedAt);
                    if (done)
                        m_attributesWritten.insert({r, e});
                } else if (!own.file.empty() && !shared && !own.sharedList
                    && !sharedWithOtherReading && !custom) {
                    // A declaration that decides this colour alone: its value
                    // changes where it stands, in the page or, with inSheets, in
                    // its local sheet.
                    if (inPageFile && own.valueLength > 0) {
                        std::size_t base = 0;
                        bool mapped = true;
                        // In a style attribute the declaration's offset counts from the start of
                        // the value, so base moves it into the page: a value that begins at 20 and
                        // an offset of 7 give byte 27.
                        if (styleAttribute) {
                            const MarkupAttribute *a = outline.body.attribute("style");
                            mapped = a
                                && m_page.substr(a->valueBegin, a->valueEnd - a->valueBegin)
                                        .find('&')
                                    == std::string::npos;
                            base = a ? a->valueBegin : 0;
                        }
                        if (mapped)
                            done = rewriteValue(m_page, base, own, *want, pageEdits, changedAt);
                    } else if (m_inSheets && !inPageFile && own.valueLength > 0) {
                        std::string &text = sheetText(own.file);
                        // The edit is only queued here; the sheet's text changes at the end of the
                        // pass with its other edits.
                        done = rewriteValue(text, 0, own, *want, sheetEdits[own.file], changedAt);
                        if (done)
                            changedFile = own.file;
                    }
                }
                // With inSheets a local sheet takes what the page would: a rule
                // at its end, after what it overrides.
                const bool localSheet = m_inSheets && !inPageFile && !own.file.empty()
                    && !isAttributeSource(own) && own.valueLength > 0
                    && !(dark && (sharedWithOtherReading || other[element].own == own));
                // An important declaration in another file that may not be edited is refused here,
                // so no competing rule is written into the page for it.
                if (!done && own.important && !inPageFile && !own.file.empty() && !localSheet) {
                    refuse(PageEditNote::Kind::ImportantElsewhere, own.selector);
                    continue;
                }
                if (!done && styleAttribute) {
                    // Nothing beats the style attribute; its value is changed
                    // whole.
                    const MarkupAttribute *a = outline.body.attribute("style");
                    // The reader counts in the value with its character
                    // references decoded; with one in it, the bytes are not known.
                    if (!a
                        || m_page.substr(a->valueBegin, a->valueEnd - a->valueBegin).find('&')
                            != std::string::npos) {
                        refuse(PageEditNote::Kind::NotWritten, {});
                        continue;
                    }
                    // The last argument lets the whole value be replaced, even where it uses var()
                    // or is a shorthand without a colour that can be found.
                    done = rewriteValue(
                        m_page, a->valueBegin, own, *want, pageEdits, changedAt, true);
                }
                if (!done && own.file.empty() && !anyCss(style) && outline.body.found) {
                    // A page styled by its <BODY> attributes alone gets one more.
                    done = rewriteAttribute(outline, element, *want, pageEdits, changedAt);
                    if (done)
                        m_attributesWritten.insert({r, e});
                }
                if (!done && localSheet) {
                    std::string &text = sheetText(own.file);
                    // The added rule follows the sheet's own line ends, so a CRLF sheet does not
                    // get a lone LF.
                    const std::string nl = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
                    const bool ownSelector = !shared;
                    // Reusing the selector gives the new rule the same specificity as the old, so
                    // standing later makes it win. The !important is carried over as well, since a
                    // plain rule would lose to an important one wherever it stood. A result reads
                    // "body { color: #1A2B3C }".
                    std::string rule
                        = std::string(ownSelector ? own.selector : placeSelector(element)) + " { "
                        + std::string(placeProperty(element)) + ": #" + hexDigits(*want, true)
                        + (own.important ? " !important" : "") + " }" + nl;
                    // Without this the rule would be joined to the sheet's unfinished last line.
                    if (!text.empty() && text.back() != '\n')
                        rule = nl + rule;
                    // The old declaration stays in the sheet but no longer decides this colour,
                    // which is worth a note only if the colour really changes.
                    if (from != *want && (shared || own.sharedList || custom))
                        plan.notes.push_back({PageEditNote::Kind::OverriddenInSheet, own.file,
                            own.line, dark, element, own.selector});
                    sheetEdits[own.file].push_back({text.size(), 0, rule});
                    changedFile = own.file;
                    // Steps over the line break put in front, so the reported line is the rule's
                    // and not the one before it.
                    changedAt = text.size() + (rule.starts_with(nl) ? nl.size() : 0);
                    done = true;
                }
                if (!done) {
                    // Says once for each declaration that it was left as it is and overridden from
                    // the page. Several elements can draw on the same one, so the notes are
                    // searched first.
                    if (!own.file.empty() && (shared || own.sharedList || custom || !inPageFile)
                        && from != *want
                        && std::none_of(
                            plan.notes.begin(), plan.notes.end(), [&](const PageEditNote &n) {
                                return n.kind == PageEditNote::Kind::SharedLeftAlone
                                    && n.file == own.file && n.line == own.line
                                    && n.detail == own.selector;
                            }))
                        plan.notes.push_back({PageEditNote::Kind::SharedLeftAlone, own.file,
                            own.line, dark, element, own.selector});
                    // The declaration's own selector is reused only if it is a real one and no
                    // other place wants something else from it; otherwise placeSelector() gives
                    // one for this element alone.
                    const bool ownSelector = !own.file.empty() && !isAttributeSource(own)
                        && !styleAttribute && !shared;
                    std::string rule
                        = std::string(ownSelector ? own.selector : placeSelector(element)) + " { "
                        + std::string(placeProperty(element)) + ": #" + hexDigits(*want, true)
                        + (own.important ? " !important" : "") + " }";
                    // A rule for the dark reading alone goes into a block that
                    // only that reading reads, unless what it overrides stands in
                    // one already.
                    const bool inDark = dark
                        && (own.file.empty() || sharedWithOtherReading
                            || other[element].own == own);
                    (inDark ? darkRules : lightRules).push_back(rule);
                    // Marks a rule that goes into the page's inserted block, whose position is not
                    // known until all the rules have been gathered.
                    changedAt = std::string::npos;
                    done = true;
                }
                any = true;
                plan.changes.push_back({changedFile, 0, dark, element, from, *want});
                // One offset is pushed for each change, in the same order, so the two lists can be
                // matched up below.
                m_roundOffsets.push_back(changedAt);
            }
        }
        if (!any)
            return false;

        // Sheets are changed only now, after every element was judged, because the offsets in own
        // refer to their texts from the start of the pass.
        for (auto &[path, edits] : sheetEdits) {
            std::string &text = sheetText(path);
            text = applyEdits(text, edits);
        }
        std::size_t ruleAt = 0;
        std::string ruleText;
        if (!lightRules.empty() || !darkRules.empty()) {
            const std::string nl = outline.crlf ? "\r\n" : "\n";
            std::string rules;
            for (const std::string &r : lightRules)
                rules += r + nl;
            if (!darkRules.empty()) {
                rules += "@media (prefers-color-scheme: dark) {" + nl;
                for (const std::string &r : darkRules)
                    rules += "  " + r + nl;
                rules += "}" + nl;
            }
            // The last style element is used only if no sheet link follows it. Otherwise a linked
            // sheet would come after the new rules and could override them at equal specificity.
            if (!outline.styles.empty()
                && outline.styles.back().begin >= outline.lastSheetLinkEnd) {
                ruleAt = outline.styles.back().end;
                const std::size_t begin = outline.styles.back().begin;
                // After the sheet's last line, before the end tag's own line.
                std::size_t lineStart = ruleAt;
                // Walks back over the end tag's indent, but not past the start of the content.
                // With "  </style>" on a line of its own, the rules go in before the two spaces
                // and the tag keeps its indent.
                while (lineStart > begin
                    && (m_page[lineStart - 1] == ' ' || m_page[lineStart - 1] == '\t'))
                    --lineStart;
                ruleAt = lineStart;
                // If the sheet's text does not end in a line break, one is added so that the first
                // rule starts on its own line.
                if (ruleAt > begin && m_page[ruleAt - 1] != '\n')
                    rules = nl + rules;
                ruleText = rules;
            } else {
                // A new style element follows the letter case of the body tag as written, and is
                // lower case where the page has no body tag.
                const bool upper = outline.body.found ? hasUpper(outline.body.writtenName) : false;
                const std::string open = upper ? "<STYLE>" : "<style>";
                const std::string close = upper ? "</STYLE>" : "</style>";
                // The places are tried in order: the end of the head if it lies after the last
                // sheet link, right after that link, before the body tag, and last the very start
                // of the page. The first two keep the new rules behind the linked sheets.
                if (outline.headEnd && *outline.headEnd >= outline.lastSheetLinkEnd) {
                    ruleAt = *outline.headEnd;
                    ruleText = open + nl + rules + close + nl;
                } else if (outline.lastSheetLinkEnd > 0) {
                    ruleAt = outline.lastSheetLinkEnd;
                    ruleText = nl + open + nl + rules + close;
                } else if (outline.body.found) {
                    ruleAt = outline.body.begin;
                    ruleText = open + nl + rules + close + nl;
                } else {
                    ruleAt = 0;
                    ruleText = open + nl + rules + close + nl;
                }
            }
            // The block joins the other page edits instead of being inserted separately, as its
            // offset too counts in the unedited text.
            pageEdits.push_back({ruleAt, 0, ruleText});
        }
        m_page = applyEdits(m_page, pageEdits);
        // The lines of this round's changes, in the text as it now is.
        const std::size_t firstNew = plan.changes.size() - m_roundOffsets.size();
        // This pass's changes are the last ones in the plan, so entry k of m_roundOffsets belongs
        // to changes[firstNew + k].
        for (std::size_t k = 0; k < m_roundOffsets.size(); ++k) {
            PageColourChange &change = plan.changes[firstNew + k];
            std::size_t at = m_roundOffsets[k];
            if (change.file != m_pagePath) {
                change.line = LineOfOffset(sheetText(change.file), at);
                continue;
            }
            const bool rule = at == std::string::npos;
            if (rule)
                at = ruleAt;
            // Moves the old offset to its place in the edited page by adding up what the edits
            // before it gained or lost. Replacing "red" by "#ff0000" at 100 turns offset 500 into
            // 504. An edit at the offset itself does not count, because its new text begins right
            // there.
            std::ptrdiff_t shift = 0;
            for (const Edit &ed : pageEdits) {
                if (ed.offset < at)
                    shift += std::ptrdiff_t(ed.text.size()) - std::ptrdiff_t(ed.length);
            }
            change.line = LineOfOffset(m_page, std::size_t(std::ptrdiff_t(at) + shift));
            if (rule) {
                // The inserted text's line of the rule.
                const std::size_t from = std::size_t(std::ptrdiff_t(at) + shift);
                std::string_view inserted = std::string_view(m_page).substr(from, ruleText.size());
                const std::size_t brace = inserted.find(" { ");
                change.line += int(std::count(inserted.begin(),
                    inserted.begin() + std::ptrdiff_t(brace == std::string_view::npos ? 0 : brace),
                    '\n'));
            }
        }
        // Must be emptied before the next pass, since its size is what marks off that pass's own
        // changes.
        m_roundOffsets.clear();
        return true;
    }

    static bool anyCss(const PageStyle &style) { return !style.attributesOnly && !style.setsNone; }

    std::string ownValue(const CssSource &own)
    {
        if (own.valueLength == 0)
            return {};
        const std::string &text = own.file == m_pagePath ? m_page : sheetText(own.file);
        // Offsets in a style attribute count within its value and not within the page, so they
        // cannot be used on this text.
        if (own.selector == "<body style>")
            return {};
        // A range that does not fit the text gives an empty value instead of an exception from
        // substr().
        if (own.valueOffset + own.valueLength > text.size())
            return {};
        return text.substr(own.valueOffset, own.valueLength);
    }

    // Gives the planner's working copy of a sheet, loading it on first use and keeping the loaded
    // text in m_sheetsBefore. From then on OverlayLoader serves this copy too, so edits to it show
    // in the next reading. The reference stays valid when other sheets are added, as a std::map
    // does not move its elements.
    std::string &sheetText(const std::string &path)
    {
        auto it = m_sheets.find(path);
        if (it == m_sheets.end()) {
            bool ok = false;
            std::string text = readAll(m_loader, path, ok);
            m_sheetsBefore[path] = text;
            it = m_sheets.emplace(path, std::move(text)).first;
        }
        return it->second;
    }

    // Queues the edit that gives a declaration its new colour. On false nothing is queued and at
    // is left as it was, so the caller can go on to another way.
    bool rewriteValue(const std::string &text, std::size_t base, const CssSource &own,
        COLORREF want, std::vector<Edit> &edits, std::size_t &at, bool whole = false)
    {
        const std::size_t offset = base + own.valueOffset;
        if (own.valueLength == 0 || offset + own.valueLength > text.size())
            return false;
        const std::string_view old = std::string_view(text).substr(offset, own.valueLength);
        if (lower(old).find("var(") != std::string::npos && !whole)
            return false;
        if (own.property == "background") {
            // Only the colour inside the shorthand is replaced, so the rest of the value stays:
            // "no-repeat #FFF" becomes "no-repeat #102030". Without a colour to find, the whole
            // value gives way, and only if the caller allows it.
            const auto span = colourInShorthand(old, false);
            if (!span) {
                if (!whole)
                    return false;
                edits.push_back({offset, own.valueLength, "#" + hexDigits(want, true)});
            } else {
                const std::string_view colour = old.substr(span->first, span->second);
                edits.push_back({offset + span->first, span->second, cssValueLike(colour, want)});
            }
        } else {
            edits.push_back({offset, own.valueLength, cssValueLike(old, want)});
        }
        at = offset;
        return true;
    }

    bool rewriteAttribute(const PageOutline &outline, ColourElement element, COLORREF want,
        std::vector<Edit> &edits, std::size_t &at)
    {
        // An empty result means the attribute cannot be written, and the caller falls back to a
        // rule.
        const auto edit = BodyColourEdit(m_page, outline.body, element, want);
        if (!edit)
            return false;
        edits.push_back({edit->offset, edit->length, edit->text});
        at = edit->offset;
        return true;
    }

    std::string m_pagePath;
    const std::string m_pageBefore;
    std::string m_page;
    // A copy of its own, because run() adds a target for each computed colour the caller did not
    // name.
    PageColourTargets m_targets;
    // Colours written into <BODY> attributes: the tokeniser here reads them
    // as a browser does, where the tag reader may not (an attribute after
    // ONLOAD="SHOW LINK").
    std::set<std::pair<int, int>> m_attributesWritten;
    bool m_inSheets;
    SheetLoader &m_loader;
    PageStyle m_before;
    // Working text of each sheet by path, which read() lays over the disk. Its entries come from
    // sheetText(), which fills m_sheetsBefore with the same keys.
    std::map<std::string, std::string> m_sheets;
    std::map<std::string, std::string> m_sheetsBefore;
    std::set<std::pair<int, int>> m_refused;
    // Offsets for the current pass only, with npos standing for a rule in the inserted block.
    std::vector<std::size_t> m_roundOffsets;
};

} // namespace

bool PageEditPlan::refused() const
{
    // True if at least one colour could not be written or the body tag is broken. Notes on remote
    // sheets and on declarations left alone or overridden do not count. The plan may still hold
    // edits for other colours, so refused() does not mean that files is empty.
    return std::any_of(notes.begin(), notes.end(), [](const PageEditNote &n) {
        return n.kind == PageEditNote::Kind::ImportantElsewhere
            || n.kind == PageEditNote::Kind::NotComputed || n.kind == PageEditNote::Kind::NotWritten
            || n.kind == PageEditNote::Kind::BrokenBodyTag;
    });
}

std::string PageTextForReading(std::string_view bytes)
{
    const auto order = Utf16ToUtf8::orderFromMark(bytes.substr(0, Utf16ToUtf8::kMarkSize));
    // Bytes without a UTF-16 mark are passed through unchanged; no other encoding is looked for.
    if (!order)
        return std::string(bytes);
    Utf16ToUtf8 converter(*order);
    std::string text;
    converter.convert(bytes.substr(Utf16ToUtf8::kMarkSize), text);
    return text;
}

PageEditPlan PlanPageColours(const std::string &pagePath, std::string_view pageBytes,
    const PageColourTargets &targets, bool inSheets, SheetLoader &loader)
{
    const auto order = Utf16ToUtf8::orderFromMark(pageBytes.substr(0, Utf16ToUtf8::kMarkSize));
    Planner planner(pagePath, PageTextForReading(pageBytes), targets, inSheets, loader);
    PageEditPlan plan = planner.run();
    for (PageEditFile &f : plan.files) {
        // The planner worked on decoded text, so its before copy is put back to the bytes the
        // caller gave, which for a UTF-16 page are not the same.
        if (f.path == pagePath)
            f.before = std::string(pageBytes);
    }
    if (order) {
        for (PageEditFile &f : plan.files) {
            // The original mark goes back in front and the text is encoded in its byte order, so
            // the page keeps its encoding. Sheets in the plan are left as they are.
            if (f.path == pagePath)
                f.bytes = std::string(pageBytes.substr(0, Utf16ToUtf8::kMarkSize))
                    + toUtf16(f.bytes, *order);
        }
    }
    return plan;
}

std::string FormatColourChange(const PageColourChange &change, std::string_view shownFile)
{
    std::string line(shownFile);
    line += ':' + std::to_string(change.line) + ": ";
    if (change.dark)
        line += "dark: ";
    line += attributeName(change.element);
    // The bytes between the two colours are a right arrow in UTF-8. A line starts like
    // "index.html:12: dark: " and ends like "#000000 → #FFFFFF", with the element's attribute name
    // between.
    line += " #" + hexDigits(change.from, true) + " \xE2\x86\x92 #" + hexDigits(change.to, true);
    return line;
}
