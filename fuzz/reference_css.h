// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain reading of a style sheet's tokens for the fuzzer to hold the real
// tokenizer against: the whole text in memory, preprocessed first, each rule
// of the token grammar written out as directly as it reads, no buffer, no
// length limit. One line per token: its kind, its text, its unit, its line.

#include <string>
#include <string_view>

std::string referenceCssTokens(std::string_view text);
