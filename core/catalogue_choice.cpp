// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue_choice.h"

#include <algorithm>

namespace {

// "pt-BR" and "pt_BR" name the same language; catalogues use "_".
std::string catalogueName(std::string language)
{
    std::replace(language.begin(), language.end(), '-', '_');
    // "de_DE.UTF-8" and "sr_RS@latin" from a locale name.
    const std::size_t end = language.find_first_of(".@");
    if (end != std::string::npos)
        language.erase(end);
    return language;
}

bool isEnglish(const std::string &name)
{
    // The underscore keeps other codes that merely begin with "en" out. "C.UTF-8" arrives here
    // already cut to "C".
    return name == "en" || name.starts_with("en_") || name == "C" || name == "POSIX";
}

} // namespace

std::string ChooseCatalogue(const std::vector<std::string> &uiLanguages,
    const std::function<bool(const std::string &)> &hasCatalogue)
{
    for (const std::string &language : uiLanguages) {
        std::string name = catalogueName(language);
        // An entry such as ".UTF-8" is cut to nothing; it is passed over, not taken for English.
        if (name.empty())
            continue;
        if (isEnglish(name))
            return {};
        // "zh-Hant-TW" is asked for as zh_Hant_TW, zh_Hant, then zh. A name that starts with '_'
        // is cut to empty, which ends the loop too.
        while (!name.empty()) {
            if (hasCatalogue(name))
                return name;
            const std::size_t cut = name.rfind('_');
            if (cut == std::string::npos)
                break;
            name.erase(cut);
        }
    }
    return {};
}
