// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which selectors reach the elements that give a page its five colours: the
// root (html), the body, a plain paragraph in the body (its text), and a
// plain link in that paragraph as unvisited, visited, and unvisited while
// pressed. Only type selectors html, body, a and *, :root, and the link
// pseudo-classes count, joined by blanks; anything else (classes, ids,
// attributes, >, +, ~, :hover, :focus, pseudo-elements) names an element
// this program does not model, so the selector reaches none of them.

#include "core/css/css_tokenizer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

enum class StyleSlot : int { Root = 0, Body, Text, Link, Visited, Active };
inline constexpr int kStyleSlotCount = 6;

// The element whose values a slot inherits; Root has none.
StyleSlot ParentSlot(StyleSlot slot);

// Ids, then classes and pseudo-classes, then types, each kept below 1024 so
// that one number compares as the three do.
using Specificity = std::uint32_t;

struct SlotMatch
{
    Specificity specificity = 0;
    // The selector of the list that reached the slot, as written.
    std::string selector;
};

struct SelectorListMatch
{
    std::array<std::optional<SlotMatch>, kStyleSlotCount> matches;
    bool any() const;
};

// A selector list (a rule's prelude). A selector of the list that cannot be
// read makes the whole list invalid: it reaches nothing.
SelectorListMatch MatchSelectorList(std::span<const CssToken> prelude);
