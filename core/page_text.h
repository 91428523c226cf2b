// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The skeleton pages that "Create Page..." writes: the page of <BODY>
// attributes, and an HTML5 page that sets the same colours in a style sheet.

#include "core/colour.h"

#include <string>
#include <string_view>

// The eleven-line page around the tag, with '\n' line ends and none after the
// last line. With lowercase the template and the tag are lower-cased; the two
// fillers keep their capitals.
std::string BuildPageText(std::string_view tag, bool lowercase);

// The page as it goes to disk: every '\n' written as CR LF.
std::string WithCrLfLineEnds(std::string_view text);

// How new pages are written; the stored value, anything else reads as
// Html4Attributes.
enum class PageFormat : int { Html4Attributes = 0, Html5StyleSheet = 1 };
PageFormat PageFormatFromValue(long long value);

// The HTML5 page: a doctype, <html lang> in the language given (a BCP 47
// tag; "en" when it holds anything else), a UTF-8 charset, the title filler
// and a <style> element with the body's and the links' colours, their
// digits in the chosen case. '\n' line ends, one after the last line too:
// the page goes to disk as it is.
std::string BuildHtml5PageText(
    const BodyColours &colours, bool lowercase, std::string_view language);
