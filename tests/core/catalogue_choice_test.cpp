// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue_choice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs ChooseCatalogue over a table of user language lists and available catalogues, and compares
// the name it picks. The user's order decides, not that of the catalogues. Each entry is tried
// with its region and then shortened, before the next entry gets its turn. English or the C locale
// ends the search with an empty name.
struct ChoiceCase
{
    const char *name;
    std::vector<std::string> uiLanguages;
    std::vector<std::string> catalogues;
    std::string chosen; // empty: English
};

const std::vector<std::string> kShipped {"de", "fr", "es", "it", "pt_BR"};
// Qt's own catalogues as Debian ships them: pt_BR and pt both exist.
const std::vector<std::string> kQtBase {"de", "fr", "pt_BR", "pt", "zh_TW"};

// For example, zh-Hant-TW loses TW and matches zh_Hant. Shortening never adds a region: pt-PT
// comes down to pt, which kShipped lacks, so pt_BR is not taken and the result is empty.
const ChoiceCase kCases[] = {
    {"a language as the desktop gives it", {"de-DE", "de"}, kShipped, "de"},
    {"the region's own catalogue first", {"pt-BR", "pt"}, kShipped, "pt_BR"},
    {"pt_BR falls back to pt", {"pt-BR"}, {"pt"}, "pt"},
    {"a region that has none falls back to the language", {"fr-CA"}, kShipped, "fr"},
    {"a language without a catalogue gives way to the next", {"nl-NL", "nl", "it"}, kShipped, "it"},
    {"nothing known: English", {"nl-NL", "ja"}, kShipped, ""},
    {"English before the others wins", {"en-GB", "de"}, kShipped, ""},
    {"the first language that has one wins over later ones", {"es-MX", "de"}, kShipped, "es"},
    {"Portugal does not take the Brazilian catalogue", {"pt-PT", "pt"}, kShipped, ""},
    {"Qt's pt_BR for a Brazilian user", {"pt_BR"}, kQtBase, "pt_BR"},
    {"a script part is taken off in turn", {"zh-Hant-TW"}, {"zh_Hant"}, "zh_Hant"},
    {"a locale name with its encoding", {"de_DE.UTF-8"}, kShipped, "de"},
    {"a locale name with a modifier", {"it_IT@euro"}, kShipped, "it"},
    {"an empty entry is skipped", {"", "fr"}, kShipped, "fr"},
    {"the C locale is English", {"C", "de"}, kShipped, ""},
    {"no languages at all", {}, kShipped, ""},
};

TEST(CatalogueChoice, Table)
{
    for (const ChoiceCase &c : kCases) {
        SCOPED_TRACE(c.name);
        // Matches whole names exactly, so hyphens must already have become underscores when
        // ChooseCatalogue asks.
        const auto has = [&](const std::string &name) {
            return std::find(c.catalogues.begin(), c.catalogues.end(), name) != c.catalogues.end();
        };
        EXPECT_EQ(ChooseCatalogue(c.uiLanguages, has), c.chosen);
    }
}

} // namespace
