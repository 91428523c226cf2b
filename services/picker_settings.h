// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/colour.h"
#include "core/page_text.h"

class SettingsStore;

// What the main window keeps in the settings store, read afresh at each call
// (another running copy may have written meanwhile). Each read has its own
// fallback for a missing value, and they differ on purpose: a store without
// "Italic" shows the preview's links in italics but opens the options dialog
// with the box clear. The table of reads is in picker_settings.cpp.
class PickerSettings
{
public:
    explicit PickerSettings(SettingsStore &store)
        : m_store(store)
    { }

    // The five colours of "Colour Values".
    BodyColours colours() const;
    // "Netscape Palette" holds exactly 1.
    bool webSafe() const;

    // The preview's face, 0..2 by "Font"; any other value is the first face.
    int previewFont() const;
    bool boldLinks() const;
    int underlinedLinks() const;
    int italicLinks() const;
    // "Lowercase Tags" as stored now; a missing value means lower case, as
    // any value but 0 does.
    bool lowercaseTags() const;
    // "Vision", as core/vision.h reads it.
    int vision() const;
    // "Show Contrast": the preview lines' verdicts; any value but 0 shows them.
    bool showsContrast() const;
    // "Page Format": 1 is HTML5, anything else (a missing value too) the
    // HTML 4 page.
    PageFormat pageFormat() const;

    // The values that the options dialog shows and gives back.
    struct Options
    {
        int bold = 0;
        int italic = 0;
        int underline = 1;
        int font = 0;
        int saveColours = 1;
        int lowercaseTags = 0;
        int vision = 0;
        int showContrast = 1;
        int pageFormat = 0; // a PageFormat
    };
    Options options() const;
    void setOptions(const Options &options);

    // "Exit": the mode, and the colours when "Save Colours" holds exactly 1,
    // in one locked write, so that a copy that exits at the same moment never
    // leaves a mix of its colours and these. Whether it reached the store.
    bool saveOnExit(bool webSafe, const BodyColours &colours);

    // One read of the table, with its entry and its fallback.
    enum class Read;

private:
    int read(Read value) const;

    SettingsStore &m_store;
};
