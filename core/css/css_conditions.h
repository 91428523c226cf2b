// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conditions of @media and @supports, worked out for the screen this
// program reads pages for: 1280 by 800 CSS pixels at one device pixel per
// CSS pixel, a fine pointer that hovers, no preference of the reader's but,
// in the dark reading, prefers-color-scheme: dark.

#include "core/css/css_tokenizer.h"

#include <span>

inline constexpr double kScreenWidth = 1280;
inline constexpr double kScreenHeight = 800;

// A media query list (the tokens after "@media" or in a media="" attribute).
// An empty list is true; a query with a syntax error, an unknown media type
// or an unknown feature is false.
bool MediaQueryListMatches(std::span<const CssToken> tokens, bool dark);

// The condition of an @supports rule or an @import's supports().
bool SupportsConditionMatches(std::span<const CssToken> tokens);

// Whether a property name (lower case) is one a browser reads.
bool IsKnownCssProperty(std::string_view name);
