// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The templates as each language needs them, the way localised dialog
// resources always were: where a translation is longer than the English, the
// control that shows it is widened, and what stands in its way moved, in
// dialog units. Nothing is ever cut or elided. English has no entries.

#include <span>
#include <string>

struct TemplateAdjustment
{
    const char *language; // a catalogue's language: "de", "pt_BR"
    int templateId;
    int controlId; // 0 for the dialog itself, which only grows (w, h)
    int x, y, w, h; // added to the template's values
};

std::span<const TemplateAdjustment> templateAdjustments();

// The language whose adjustments the templates get; the start-up sets it
// with the catalogue it loads, empty for English.
void setTemplateLanguage(const std::string &language);
const std::string &templateLanguage();
