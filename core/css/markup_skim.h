// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page reader's quick pass over markup that changes nothing it looks
// for: text, end tags, "<?...>", a '<' that starts nothing, and start tags
// other than those it keeps (body, link, style, base, meta) or whose text is
// no markup (script, title, plaintext...). Each is passed over exactly as
// the reader's own byte-at-a-time steps would pass it: a start tag ends at
// the first '>' outside a value quoted after '=', an end tag at the first
// '>'. A page of table rows has a tag every ten bytes or so, and the reader's
// general steps cost some twenty times as much per byte.

#include <cstddef>
#include <string_view>

// The elements whose start tag the reader keeps, and those whose text is no
// markup (besides style, which is both, and plaintext, which ends the page).
inline constexpr std::string_view kKeptElements[] = {"body", "link", "style", "base", "meta"};
inline constexpr std::string_view kRawTextElements[]
    = {"script", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "noscript"};
inline constexpr std::string_view kPlainTextElement = "plaintext";

struct MarkupSkim
{
    // The first byte not passed over: a '<' that the reader must look at
    // itself, or end.
    const char *stop = nullptr;
    int lines = 0; // line feeds passed over
    bool startTagSeen = false;
};

// Passes over what it can of [from, end), which begins in the reader's
// text state. It stops at a '<' whose construct does not end before end, so
// that the reader, which can read on, sees it whole.
MarkupSkim SkimMarkup(const char *from, const char *end) noexcept;

// The line feeds in [from, end).
int CountLineFeeds(const char *from, const char *end) noexcept;
