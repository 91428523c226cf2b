// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_edit/page_outline.h"

#include "core/ascii.h"

#include <algorithm>
#include <cstdio>

namespace {

// The five blanks HTML recognises between attributes. A vertical tab is not among them, and no
// locale is consulted, so bytes above 127 are not blanks.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = ascii::toLower(c);
    return out;
}

// Whether text at i starts with word, letter case aside.
bool startsWithAt(std::string_view text, std::size_t i, std::string_view word)
{
    // Checked first so that the loop can index without bounds tests. Only the text's side is
    // lowered, so word has to be given in lower case.
    if (i + word.size() > text.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (ascii::toLower(text[i + k]) != word[k])
            return false;
    }
    return true;
}

// The '<' of the end tag "</name" (followed by a blank, '/' or '>') at or
// after from; the text's size when there is none.
std::size_t findEndTag(std::string_view text, std::size_t from, std::string_view name)
{
    for (std::size_t i = text.find('<', from); i != std::string_view::npos;
         i = text.find('<', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] == '/' && startsWithAt(text, i + 2, name)) {
            // The byte after the name decides: "</style >" ends a style element, "</styles>" does
            // not. A name cut off by the end of the text counts as an end tag too.
            const std::size_t after = i + 2 + name.size();
            if (after >= text.size() || isSpace(text[after]) || text[after] == '/'
                || text[after] == '>')
                return i;
        }
    }
    return text.size();
}

// Past the end of the comment or other markup declaration at i ("<!", "<?").
std::size_t skipDeclaration(std::string_view text, std::size_t i)
{
    if (startsWithAt(text, i, "<!--")) {
        std::size_t j = i + 4;
        // "<!-->" and "<!--->" end where they stand.
        if (j < text.size() && text[j] == '>')
            return j + 1;
        if (j + 1 < text.size() && text[j] == '-' && text[j + 1] == '>')
            return j + 2;
        // No "-->" or "--!>" by the end means that the comment swallows the rest of the text.
        for (; j < text.size(); ++j) {
            if (text[j] == '-' && startsWithAt(text, j, "-->"))
                return j + 3;
            if (text[j] == '-' && startsWithAt(text, j, "--!>"))
                return j + 4;
        }
        return text.size();
    }
    // A doctype or "<?" ends at the first '>', even one inside quotes.
    const std::size_t close = text.find('>', i + 2);
    return close == std::string_view::npos ? text.size() : close + 1;
}

// Compares whole blank-separated words, so "alternate stylesheet" holds "stylesheet" and
// "stylesheets" does not. The word has to come in lower case.
bool hasWord(std::string_view list, std::string_view word)
{
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && isSpace(list[i]))
            ++i;
        std::size_t j = i;
        while (j < list.size() && !isSpace(list[j]))
            ++j;
        if (j > i && lower(list.substr(i, j - i)) == word)
            return true;
        i = j;
    }
    return false;
}

} // namespace

// Names are stored in lower case and compared exactly, so "LINK" finds nothing. The pointer leads
// into attributes and is good only while that vector is left alone.
const MarkupAttribute *MarkupStartTag::attribute(std::string_view lowerName) const
{
    for (const MarkupAttribute &a : attributes) {
        if (a.name == lowerName)
            return &a;
    }
    return nullptr;
}

// Reads from the byte after begin without looking at begin itself, which lets OutlinePage pass the
// '/' of an end tag. Each turn of the loop skips blanks and slashes, then either meets the '>' or
// reads one attribute. Running out of text breaks out with closed still false, and an attribute
// whose value was being read is dropped.
MarkupStartTag ReadStartTag(std::string_view text, std::size_t begin)
{
    MarkupStartTag tag;
    tag.found = true;
    tag.begin = begin;
    std::size_t i = begin + 1;
    while (i < text.size() && !isSpace(text[i]) && text[i] != '/' && text[i] != '>')
        ++i;
    tag.nameEnd = i;
    tag.writtenName = std::string(text.substr(begin + 1, i - begin - 1));
    // A repeated name is dropped, since in HTML the first one counts.
    const auto add = [&](MarkupAttribute a) {
        if (!tag.attribute(a.name))
            tag.attributes.push_back(std::move(a));
    };
    std::size_t slash = std::string_view::npos;
    for (;;) {
        // Before an attribute's name.
        while (i < text.size() && (isSpace(text[i]) || text[i] == '/')) {
            // A blank after the slash forgets it, so slash survives only when it is the last byte
            // before what follows.
            slash = text[i] == '/' ? i : std::string_view::npos;
            ++i;
        }
        if (i >= text.size())
            break;
        if (text[i] == '>') {
            tag.closed = true;
            // In "<body/>" the slash is at 5 and the '>' at 6, so insertAt is 5. In "<body / >"
            // the blank has cleared slash and insertAt is the '>'.
            tag.insertAt = slash == i - 1 ? slash : i;
            tag.end = i + 1;
            return tag;
        }
        slash = std::string_view::npos;
        MarkupAttribute a;
        a.nameBegin = i;
        // A '=' that opens a name belongs to it.
        ++i;
        // The step before this loop guarantees progress even when the name begins with '='.
        while (i < text.size() && !isSpace(text[i]) && text[i] != '/' && text[i] != '>'
            && text[i] != '=')
            ++i;
        a.nameEnd = i;
        a.name = lower(text.substr(a.nameBegin, a.nameEnd - a.nameBegin));
        std::size_t j = i;
        while (j < text.size() && isSpace(text[j]))
            ++j;
        // Blanks may stand between name and '=', so "link = red" has a value. Without a '=' the
        // next attribute starts at j.
        if (j >= text.size() || text[j] != '=') {
            add(std::move(a));
            i = j;
            continue;
        }
        i = j + 1;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i >= text.size())
            break;
        a.hasValue = true;
        if (text[i] == '"' || text[i] == '\'') {
            a.quote = text[i];
            a.valueBegin = i + 1;
            // A '>' inside quotes is part of the value. With no closing quote the rest of the text
            // is taken and the tag stays unclosed.
            const std::size_t close = text.find(a.quote, i + 1);
            if (close == std::string_view::npos) {
                i = text.size();
                break;
            }
            a.valueEnd = close;
            i = close + 1;
        } else if (text[i] == '>') {
            // "name=>": the value is empty and the tag ends.
            a.valueBegin = a.valueEnd = i;
        } else {
            a.valueBegin = i;
            // A '/' does not end an unquoted value: "<body text=red/>" gives "red/".
            while (i < text.size() && !isSpace(text[i]) && text[i] != '>')
                ++i;
            a.valueEnd = i;
        }
        add(std::move(a));
    }
    // Both offsets at the text's size make OutlinePage stop after an unclosed tag.
    tag.end = text.size();
    tag.insertAt = text.size();
    return tag;
}

// One forward pass in which every branch moves i past what it has read. That is what keeps a
// "<body" inside a comment, a quoted value or a script from being taken for a tag.
PageOutline OutlinePage(std::string_view text)
{
    PageOutline outline;
    outline.crlf = text.find("\r\n") != std::string_view::npos;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        if (i + 1 >= text.size())
            break;
        const char next = text[i + 1];
        if (next == '!' || next == '?') {
            i = skipDeclaration(text, i);
            continue;
        }
        if (next == '/') {
            if (i + 2 < text.size() && isLetter(text[i + 2])) {
                // Read like a start tag because an end tag may carry attributes too, with a '>'
                // inside their quotes.
                const MarkupStartTag end = ReadStartTag(text, i + 1);
                if (lower(end.writtenName) == "head" && !outline.headEnd)
                    outline.headEnd = i;
                i = end.end;
            } else {
                // "</>" is read past; "</ x>" is a comment.
                const std::size_t close = text.find('>', i + 2);
                i = close == std::string_view::npos ? text.size() : close + 1;
            }
            continue;
        }
        // A '<' before anything else is plain text, as in "a < b".
        if (!isLetter(next)) {
            ++i;
            continue;
        }
        MarkupStartTag tag = ReadStartTag(text, i);
        const std::string name = lower(tag.writtenName);
        // Taken before the tag may be moved into the outline below.
        i = tag.end;
        if (name == "body") {
            // An unclosed body is recorded as well, with found set and closed not, so callers have
            // to look at both.
            if (!outline.body.found)
                outline.body = std::move(tag);
        } else if (name == "link") {
            const MarkupAttribute *rel = tag.attribute("rel");
            if (rel && rel->hasValue
                && hasWord(
                    text.substr(rel->valueBegin, rel->valueEnd - rel->valueBegin), "stylesheet"))
                outline.lastSheetLinkEnd = tag.end;
        } else if (name == "style") {
            // A style element with no end tag runs to the end of the text. Otherwise i is left on
            // the '<' of its end tag, which the next turn reads as an ordinary end tag.
            const std::size_t end = findEndTag(text, i, "style");
            outline.styles.push_back({i, end});
            i = end;
        } else if (name == "plaintext") {
            // Nothing after this tag is markup, not even an end tag.
            break;
        } else {
            // Tags inside these elements are text, so a style or link within a noscript is not
            // recorded.
            static constexpr std::string_view kRawText[] = {
                "script", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "noscript"};
            if (std::find(std::begin(kRawText), std::end(kRawText), name) != std::end(kRawText))
                i = findEndTag(text, i, name);
        }
    }
    return outline;
}

// Counts the line feeds before offset, so a line feed belongs to the line it ends, CR LF counts
// once and a lone CR not at all. An offset past the end gives the last line. Each call scans from
// the start.
int LineOfOffset(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

namespace {

bool hasUpper(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool hasLower(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A COLORREF holds red in its lowest byte, so the channels are printed one by one: 0xCC6633
// becomes "3366CC".
std::string hexDigits(COLORREF c, bool upper)
{
    char text[8];
    std::snprintf(text, sizeof text, upper ? "%02X%02X%02X" : "%02x%02x%02x", redChannel(c),
        greenChannel(c), blueChannel(c));
    return text;
}

std::string upperName(std::string text)
{
    ascii::makeUpper(text);
    return text;
}

} // namespace

// In the tag's style: a present attribute keeps its quotes, its '#' or none
// and its digits' case; one added takes its names' case and the quotes and
// '#' of its colour attributes.
std::optional<MarkupEdit> BodyColourEdit(
    std::string_view page, const MarkupStartTag &tag, ColourElement element, COLORREF want)
{
    // An unclosed tag has its insertAt at the end of the text, where an attribute would not belong
    // to it.
    if (!tag.found || !tag.closed)
        return std::nullopt;
    const std::string name = lower(attributeName(element));
    if (const MarkupAttribute *a = tag.attribute(name); a && !a->hasValue) {
        // "<body link>": the first of a name counts, so it gets the value.
        return MarkupEdit {
            a->nameEnd, 0, "=\"#" + hexDigits(want, hasUpper(tag.writtenName)) + '"'};
    }
    if (const MarkupAttribute *a = tag.attribute(name); a && a->hasValue) {
        const std::string_view old
            = std::string_view(page).substr(a->valueBegin, a->valueEnd - a->valueBegin);
        // Six hex digits without '#' stay without it: "3366CC" becomes "1F5FAA". Any other old
        // value, such as "red", is replaced by one with '#'.
        const bool bare = old.size() == 6 && std::all_of(old.begin(), old.end(), isHexDigit);
        const std::string_view digits = old.starts_with('#') ? old.substr(1) : old;
        const bool hex = std::all_of(digits.begin(), digits.end(), isHexDigit);
        // One capital among the hex digits is enough for capitals. Digits without letters, such as
        // "336699", say nothing, so the element's name decides, as it does for a colour name.
        bool upper = hex && hasUpper(digits) ? true
            : hex && hasLower(digits)        ? false
                                             : hasUpper(tag.writtenName);
        std::string value = (bare ? "" : "#") + hexDigits(want, upper);
        // The range lies inside the quotes, so these remain as they are.
        return MarkupEdit {a->valueBegin, a->valueEnd - a->valueBegin, value};
    }
    // In the tag's style: its names' case, the quotes and '#' of its
    // colour attributes.
    char quote = '"';
    bool hash = true;
    bool upperDigits = hasUpper(tag.writtenName);
    bool quoteKnown = false;
    // The first attribute with a value lends its quotes until a colour attribute is met, which
    // overrides them and ends the search. In "<body class='a' text=#000000>" the new attribute
    // therefore goes unquoted.
    for (const MarkupAttribute &a : tag.attributes) {
        if (!a.hasValue)
            continue;
        const bool colour = std::find(kColourAttributeNames.begin(), kColourAttributeNames.end(),
                                upperName(a.name))
            != kColourAttributeNames.end();
        if (!colour && quoteKnown)
            continue;
        quote = a.quote;
        if (colour) {
            const std::string_view v
                = std::string_view(page).substr(a.valueBegin, a.valueEnd - a.valueBegin);
            const std::string_view digits = v.starts_with('#') ? v.substr(1) : v;
            // A colour name ("red") says nothing of '#'.
            const bool hex = std::all_of(digits.begin(), digits.end(), isHexDigit);
            hash = v.starts_with('#') || !hex;
            if (hex && hasUpper(digits))
                upperDigits = true;
            else if (hex && hasLower(digits))
                upperDigits = false;
            quoteKnown = true;
            break;
        }
        quoteKnown = true;
    }
    const std::string_view firstName = tag.attributes.empty()
        ? std::string_view(tag.writtenName)
        : std::string_view(page).substr(tag.attributes.front().nameBegin,
            tag.attributes.front().nameEnd - tag.attributes.front().nameBegin);
    // From here on this local hides the function of the same name.
    const bool upperName = hasUpper(firstName);
    // After "name= " an unquoted value would start: the attribute goes right
    // after the element's name instead.
    std::size_t at = tag.insertAt;
    // In "<body link= >" the byte before the blanks is '=', and text put before the '>' would
    // become the value of link.
    std::size_t before = at;
    while (before > tag.nameEnd && isSpace(page[before - 1]))
        --before;
    if (before > tag.nameEnd && page[before - 1] == '=')
        at = tag.nameEnd;
    // The element's name may be followed directly by a '/', which an unquoted value would take in.
    if (at == tag.nameEnd && !quote)
        quote = '"';
    std::string text;
    // Keeps the new name apart from what precedes it, as in "<body text="red">", where insertAt
    // follows the closing quote directly.
    if (at == tag.nameEnd)
        text += ' ';
    else if (tag.insertAt > 0 && page[tag.insertAt - 1] != ' ' && page[tag.insertAt - 1] != '\t'
        && page[tag.insertAt - 1] != '\n' && page[tag.insertAt - 1] != '\r')
        text += ' ';
    text += upperName ? std::string(attributeName(element)) : name;
    text += '=';
    if (quote)
        text += quote;
    if (hash)
        text += '#';
    text += hexDigits(want, upperDigits);
    if (quote)
        text += quote;
    // A blank before the '/' keeps it out of an unquoted value: "<body text=#000000 />" becomes
    // "<body text=#000000 link=#1f5faa />". Right after the element's name the value is quoted, so
    // none is needed.
    const bool spaceAfter = at < page.size() && (page[at] == '/' || at == tag.nameEnd);
    if (spaceAfter && at != tag.nameEnd)
        text += ' ';
    return MarkupEdit {at, 0, text};
}
