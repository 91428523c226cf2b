// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the parts of a page that hold its colours stand, found by reading the
// markup as HTML reads it: comments, doctypes and the text of script, style
// and the like are read past, so an attribute is an attribute and not a word
// inside another one's value ("SHOW LINK" in an onload). Offsets are bytes
// of the text given.

#include "core/colour.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MarkupAttribute
{
    std::string name; // lower case
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    bool hasValue = false;
    // The value's bytes, without its quotes.
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    char quote = 0; // '"', '\'' or 0 for none
};

struct MarkupStartTag
{
    bool found = false;
    bool closed = false; // its '>' was reached before the end of the text
    std::size_t begin = 0; // the '<'
    std::size_t nameEnd = 0;
    // Where an attribute added at the end goes: before the '>', or before
    // a '/' right before it.
    std::size_t insertAt = 0;
    std::size_t end = 0; // after the '>'
    std::string writtenName; // the element's name as written
    std::vector<MarkupAttribute> attributes; // the first of a name only

    const MarkupAttribute *attribute(std::string_view lowerName) const;
};

struct PageOutline
{
    MarkupStartTag body; // the first <body> start tag
    // The text of each <style> element, from after its start tag to its
    // end tag's '<'.
    struct Span
    {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::vector<Span> styles;
    // The end of the last <link rel="stylesheet"> tag, 0 when none.
    std::size_t lastSheetLinkEnd = 0;
    // The '<' of the first </head>.
    std::optional<std::size_t> headEnd;
    // The page's lines end in CR LF.
    bool crlf = false;
};

PageOutline OutlinePage(std::string_view page);

// The attributes of the start tag whose '<' is at begin.
MarkupStartTag ReadStartTag(std::string_view page, std::size_t begin);

// The line (from 1) of the byte at offset.
int LineOfOffset(std::string_view text, std::size_t offset);

struct MarkupEdit
{
    std::size_t offset = 0;
    std::size_t length = 0; // 0 for an insertion
    std::string text;
};

// The change that gives the <BODY> tag the colour in the element's
// attribute: its value rewritten, whatever it holds, or the attribute added
// at the tag's end. Nothing for a tag that is missing or not closed.
std::optional<MarkupEdit> BodyColourEdit(
    std::string_view page, const MarkupStartTag &body, ColourElement element, COLORREF colour);
