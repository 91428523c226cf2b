// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing and reading the <BODY> tag that carries the five colours.

#include "core/colour.h"

#include <string>
#include <string_view>

// The 86-character upper-case tag, attributes in ColourElement order:
// <BODY BGCOLOR="#CCCCCC" TEXT="#000000" LINK="#0000FF" VLINK="#990099" ALINK="#FF0000">
std::string FormatBodyTag(const BodyColours &colours);

// Reads the five colours from tag text of any case. False when the text is no
// <BODY ...> tag (colours untouched) or carries no readable colour (colours
// all at their defaults). Any text, also an empty one, is safe input.
bool ParseBodyTag(std::string_view tag, BodyColours &colours) noexcept;

// Reads one attribute from the upper-cased, trimmed tag text. On false the
// colour is left as it was.
bool FindColourAttribute(std::string_view text, std::string_view name, COLORREF &colour) noexcept;
