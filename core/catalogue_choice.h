// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which translation catalogue a list of preferred languages chooses, with no
// knowledge of where catalogues live: the caller says which ones exist.

#include <functional>
#include <string>
#include <vector>

// The catalogue's language ("pt_BR", "de") for the user's languages in order
// of preference, as the desktop gives them ("pt-BR", "de_DE", "en-US"), or an
// empty string for English. Each language is tried whole and then with its
// last part taken off, one at a time (pt_BR, then pt), before the next one is
// tried; English anywhere in the list stops the search, since the program's
// own texts are English. hasCatalogue answers for a name such as "pt_BR".
std::string ChooseCatalogue(const std::vector<std::string> &uiLanguages,
    const std::function<bool(const std::string &)> &hasCatalogue);
