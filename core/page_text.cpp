// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_text.h"

#include "core/ascii.h"

namespace {

constexpr std::string_view kTitleFiller = "Your title here!";
constexpr std::string_view kContentFiller = "Your content here!";

// The page template in three pieces around its three fields.
constexpr std::string_view kBeforeTitle = "<HTML>\n<HEAD>\n<TITLE>";
constexpr std::string_view kBeforeTag = "</TITLE>\n</HEAD>\n\n";
constexpr std::string_view kBeforeContent = "\n\n";
constexpr std::string_view kAfterContent = "\n\n</BODY>\n</HTML>";

} // namespace

std::string BuildPageText(std::string_view tag, bool lowercase)
{
    // The fields are filled as they are, so a '%' in the tag stays a '%'.
    std::string page;
    page.reserve(kBeforeTitle.size() + kTitleFiller.size() + kBeforeTag.size() + tag.size()
        + kBeforeContent.size() + kContentFiller.size() + kAfterContent.size());
    const auto appendTemplate = [&](std::string_view piece) {
        const auto from = page.size();
        page += piece;
        if (lowercase)
            ascii::makeLower(page.data() + from, piece.size());
    };
    appendTemplate(kBeforeTitle);
    page += kTitleFiller;
    appendTemplate(kBeforeTag);
    appendTemplate(tag);
    appendTemplate(kBeforeContent);
    page += kContentFiller;
    appendTemplate(kAfterContent);
    return page;
}

std::string WithCrLfLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}
