// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_text.h"

#include "core/ascii.h"

#include <algorithm>

namespace {

// Builds two skeleton pages in memory. The older one joins fixed pieces around a tag the caller
// supplies, while the HTML5 one writes the colours into CSS rules itself. PageFormatFromValue()
// only turns a number into the choice between them; calling the matching builder, and
// WithCrLfLineEnds() where wanted, is left to the caller.
constexpr std::string_view kTitleFiller = "Your title here!";
constexpr std::string_view kContentFiller = "Your content here!";

// The page template in three pieces around its three fields.
constexpr std::string_view kBeforeTitle = "<HTML>\n<HEAD>\n<TITLE>";
// No body is opened here: the tag passed in has to do it, since kAfterContent closes one.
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
        // Only the bytes just appended are lowered, so a filler already in the page is not
        // touched.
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
    // Guesses one line end per 16 bytes: 1600 bytes reserve 1716, and a text with more just
    // reallocates.
    out.reserve(text.size() + text.size() / 16 + 16);
    for (char c : text) {
        // An existing CR is not looked for, so CR LF input would become CR CR LF; pass text with
        // bare '\n'.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

PageFormat PageFormatFromValue(long long value)
{
    return value == 1 ? PageFormat::Html5StyleSheet : PageFormat::Html4Attributes;
}

std::string BuildHtml5PageText(
    const BodyColours &colours, bool lowercase, std::string_view language)
{
    // The language enters a quoted attribute unescaped, so only letters, digits and inner hyphens
    // pass: "de-CH" is kept, "de_CH" becomes "en". Testing for empty first keeps front() and
    // back() valid.
    const bool validLanguage = !language.empty() && language.size() <= 35
        && std::all_of(language.begin(), language.end(),
            [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                    || c == '-';
            })
        && language.front() != '-' && language.back() != '-';
    const auto value = [&](ColourElement e) {
        std::string v = "#" + FormatColourValue(colours[e]);
        if (lowercase)
            ascii::makeLower(v);
        return v;
    };
    std::string page = "<!DOCTYPE html>\n<html lang=\"";
    page += validLanguage ? language : std::string_view("en");
    page += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    page += kTitleFiller;
    page += "</title>\n<style>\nbody { background-color: " + value(ColourElement::BGCOLOR)
        + "; color: " + value(ColourElement::TEXT) + "; }\n";
    page += "a:link { color: " + value(ColourElement::LINK) + "; }\n";
    page += "a:visited { color: " + value(ColourElement::VLINK) + "; }\n";
    page += "a:active { color: " + value(ColourElement::ALINK) + "; }\n";
    page += "</style>\n</head>\n<body>\n\n";
    page += kContentFiller;
    page += "\n\n</body>\n</html>\n";
    return page;
}
