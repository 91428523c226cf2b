// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's markup read from a text given a few bytes at a time, and all that
// the read found as text, so that two reads of the same page can be compared
// whole.

#include "core/css/page_markup.h"

#include <algorithm>
#include <string>
#include <string_view>

// Gives the text a few bytes at a time.
class PieceSource final : public ByteSource
{
public:
    PieceSource(std::string_view text, std::size_t piece)
        : m_text(text)
        , m_piece(piece)
    { }
    std::size_t read(char *buffer, std::size_t size) override
    {
        const std::size_t n = std::min({size, m_piece, m_text.size()});
        std::copy_n(m_text.data(), n, buffer);
        m_text.remove_prefix(n);
        return n;
    }

private:
    std::string_view m_text;
    std::size_t m_piece;
};

inline std::string DescribePageMarkup(const PageMarkup &markup)
{
    std::string out = "doctype " + std::to_string(markup.doctype) + "\nbase "
        + markup.baseHref.value_or("-") + "\nscheme " + markup.colourScheme.value_or("-")
        + "\nbody " + std::to_string(markup.bodyFound) + std::to_string(markup.bodyClosed)
        + std::to_string(markup.bodyTooLong) + " line " + std::to_string(markup.bodyLine) + ' '
        + markup.bodyTag + '\n';
    for (const PageSheet &sheet : markup.sheets) {
        out += "sheet " + std::to_string(sheet.linked) + ' ' + sheet.href + " line "
            + std::to_string(sheet.line) + " readings " + std::to_string(sheet.readings) + '\n';
        if (!sheet.inlineStore)
            continue;
        for (const auto &[key, groups] : sheet.inlineStore->entries()) {
            for (const auto &[group, entry] : groups) {
                const CssSource &s = entry.source;
                out += "  " + std::get<2>(key) + ' ' + group.layer + ": " + entry.value + " at "
                    + std::to_string(s.line) + '/' + std::to_string(s.pageLine) + ' '
                    + std::to_string(s.valueOffset) + '+' + std::to_string(s.valueLength) + ' '
                    + s.selector + '\n';
            }
        }
        for (const CssNote &note : sheet.inlineStore->notes())
            out += "  note " + std::to_string(int(note.kind)) + ' ' + note.subject + '\n';
    }
    return out;
}

// What the reader finds in the text given piece bytes at a time.
inline std::string ReadMarkupInPieces(std::string_view text, std::size_t piece)
{
    PieceSource source(text, piece);
    PageMarkup markup;
    ReadPageMarkup(source, "page.html", nullptr, markup);
    return DescribePageMarkup(markup);
}
