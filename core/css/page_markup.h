// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One pass over a page's markup for what its colours depend on: the doctype,
// <base href>, the style sheets in document order (<link rel="stylesheet">
// and <style>, whose text is read into a store on the way), <meta
// name="color-scheme">, and the first <body> tag. Comments, scripts and the
// other elements whose text is no markup are read past; so are alternate
// and disabled sheets. The page is pulled a piece at a time.

#include "core/css/css_cascade.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct PageSheet
{
    // A <link>: its href; a <style>: its text, read into inlineStore.
    bool linked = false;
    std::string href;
    int line = 0;
    unsigned readings = kBothReadings; // from its media attribute
    std::shared_ptr<CascadeStore> inlineStore;
};

struct PageMarkup
{
    bool doctype = false;
    std::optional<std::string> baseHref;
    std::vector<PageSheet> sheets;
    std::optional<std::string> colourScheme; // <meta name="color-scheme" content>
    // The first <body> tag as written, from '<' through '>'.
    bool bodyFound = false;
    bool bodyClosed = false;
    bool bodyTooLong = false;
    std::string bodyTag;
    int bodyLine = 0;
};

// The importer receives the @imports of <style> elements.
void ReadPageMarkup(
    ByteSource &source, const std::string &pageName, CssImporter *importer, PageMarkup &markup);

// The attributes of a start tag's text ("<link rel=stylesheet href='a.css'>"):
// names in lower case, values with character references decoded; the first
// of a name counts.
struct TagAttribute
{
    std::string name;
    std::string value;
    int line = 0; // counted from the tag's first line, 0
};
std::vector<TagAttribute> ReadTagAttributes(std::string_view tag);
