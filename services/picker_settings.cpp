// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/picker_settings.h"

#include "services/settings_store.h"

#include "core/page_text.h"

#include <QList>
#include <QString>

#include <array>
#include <cstddef>

using namespace SettingsNames;

// Turns the integers of a SettingsStore into the values the window and its options dialog use, and
// writes them back. Reads of "Settings" go through the private read(), which uses a Read value as
// an index into kReads to get the entry name and the fallback. That is why one entry can have two
// rows with different fallbacks, one for the window and one for the dialog. The public getters
// then narrow the raw number to a flag, a range or a PageFormat, or hand it on as stored. Colours
// bypass the table and live in their own section under names from colourEntry(). Nothing is cached
// here.
enum class PickerSettings::Read {
    WebSafe,
    SaveOnExit,
    PreviewFont,
    BoldLinks,
    UnderlinedLinks,
    ItalicLinks,
    LowercaseTags,
    Vision,
    ShowContrast,
    PageFormat,
    OptionBold,
    OptionItalic,
    OptionUnderline,
    OptionFont,
    OptionSaveColours,
    OptionLowercaseTags,
    OptionVision,
    OptionShowContrast,
    OptionPageFormat,
};

namespace {

struct ReadEntry
{
    // Serves only the check in inReadOrder(); the lookup itself goes by position.
    PickerSettings::Read read;
    QLatin1String entry; // in "Settings"
    int fallback; // when the value is missing or no 32-bit number
};

using Read = PickerSettings::Read;

// Every read of "Settings" the window makes, in the order of Read.
constexpr std::array kReads {
    ReadEntry {Read::WebSafe, kNetscapePalette, 0},
    // Only an explicit 1 saves: a missing value saves nothing.
    ReadEntry {Read::SaveOnExit, kSaveColours, -1},
    ReadEntry {Read::PreviewFont, kFont, 0},
    ReadEntry {Read::BoldLinks, kBold, 0},
    ReadEntry {Read::UnderlinedLinks, kUnderline, 1},
    ReadEntry {Read::ItalicLinks, kItalic, 1},
    ReadEntry {Read::LowercaseTags, kLowercaseTags, -1},
    ReadEntry {Read::Vision, kVision, 0},
    ReadEntry {Read::ShowContrast, kShowContrast, 1},
    ReadEntry {Read::PageFormat, kPageFormat, 0},
    // What the options dialog opens with.
    ReadEntry {Read::OptionBold, kBold, 0},
    ReadEntry {Read::OptionItalic, kItalic, 0},
    ReadEntry {Read::OptionUnderline, kUnderline, 1},
    ReadEntry {Read::OptionFont, kFont, 0},
    ReadEntry {Read::OptionSaveColours, kSaveColours, 1},
    ReadEntry {Read::OptionLowercaseTags, kLowercaseTags, 0},
    ReadEntry {Read::OptionVision, kVision, 0},
    ReadEntry {Read::OptionShowContrast, kShowContrast, 1},
    ReadEntry {Read::OptionPageFormat, kPageFormat, 0},
};

// Proves at compile time that row i carries the Read of value i, so two swapped rows stop the
// build. The loop covers the rows present, so an enumerator added at the end needs its row added
// with it.
constexpr bool inReadOrder()
{
    for (std::size_t i = 0; i < kReads.size(); ++i) {
        if (static_cast<std::size_t>(kReads[i].read) != i)
            return false;
    }
    return true;
}
static_assert(inReadOrder(), "kReads is indexed by Read");

// The number of fonts the preview offers.
constexpr int kFaceCount = 3;

QString colourEntry(ColourElement element)
{
    // The view carries its own length, so the size is passed along rather than relying on a
    // terminating null.
    const std::string_view name = attributeName(element);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

int PickerSettings::read(Read value) const
{
    const ReadEntry &entry = kReads[static_cast<std::size_t>(value)];
    return m_store.GetProfileInt(kSettings, entry.entry, entry.fallback);
}

BodyColours PickerSettings::colours() const
{
    BodyColours colours;
    for (int i = 0; i < kColourElementCount; ++i) {
        const auto element = static_cast<ColourElement>(i);
        // A missing colour reads as black; start-up writes the defaults
        // before the window is built.
        colours[element]
            = static_cast<COLORREF>(m_store.GetProfileInt(kColourValues, colourEntry(element), 0));
    }
    return colours;
}

bool PickerSettings::webSafe() const
{
    // A stored 2 counts as off here, unlike the flags below that take any value but 0 as on.
    return read(Read::WebSafe) == 1;
}

int PickerSettings::previewFont() const
{
    const int font = read(Read::PreviewFont);
    // A stored 3 or -1 gives face 0, so the result can index kFaceCount faces.
    return font >= 0 && font < kFaceCount ? font : 0;
}

bool PickerSettings::boldLinks() const
{
    return read(Read::BoldLinks) != 0;
}

int PickerSettings::underlinedLinks() const
{
    return read(Read::UnderlinedLinks);
}

int PickerSettings::italicLinks() const
{
    return read(Read::ItalicLinks);
}

bool PickerSettings::lowercaseTags() const
{
    // The fallback of -1 is what makes a missing entry true. Once EnsureDefaultSettings() has
    // filled the gap with 0, this gives false.
    return read(Read::LowercaseTags) != 0;
}

int PickerSettings::vision() const
{
    return read(Read::Vision);
}

bool PickerSettings::showsContrast() const
{
    return read(Read::ShowContrast) != 0;
}

PageFormat PickerSettings::pageFormat() const
{
    return PageFormatFromValue(read(Read::PageFormat));
}

// Numbers go to the dialog as stored, without the range check of previewFont(): a font of 7
// arrives as 7. Only the page format is normalised.
PickerSettings::Options PickerSettings::options() const
{
    Options options;
    options.bold = read(Read::OptionBold);
    options.italic = read(Read::OptionItalic);
    options.underline = read(Read::OptionUnderline);
    options.font = read(Read::OptionFont);
    options.saveColours = read(Read::OptionSaveColours);
    options.lowercaseTags = read(Read::OptionLowercaseTags);
    options.vision = read(Read::OptionVision);
    options.showContrast = read(Read::OptionShowContrast);
    options.pageFormat = int(PageFormatFromValue(read(Read::OptionPageFormat)));
    return options;
}

// Makes nine separate writes and ignores their results. A value that found the store locked stays
// among the store's unsaved values, where later reads see it and the next write tries it again.
void PickerSettings::setOptions(const Options &options)
{
    m_store.WriteProfileInt(kSettings, kBold, options.bold);
    m_store.WriteProfileInt(kSettings, kItalic, options.italic);
    m_store.WriteProfileInt(kSettings, kUnderline, options.underline);
    m_store.WriteProfileInt(kSettings, kSaveColours, options.saveColours);
    m_store.WriteProfileInt(kSettings, kFont, options.font);
    m_store.WriteProfileInt(kSettings, kLowercaseTags, options.lowercaseTags);
    m_store.WriteProfileInt(kSettings, kVision, options.vision);
    m_store.WriteProfileInt(kSettings, kShowContrast, options.showContrast);
    m_store.WriteProfileInt(kSettings, kPageFormat, options.pageFormat);
}

bool PickerSettings::saveOnExit(bool webSafe, const BodyColours &colours)
{
    QList<SettingsStore::ProfileInt> values {{kSettings, kNetscapePalette, webSafe ? 1 : 0}};
    // The fallback here is -1 and the dialog's is 1, so with the entry missing the dialog shows
    // saving as on while exit writes the mode alone.
    if (read(Read::SaveOnExit) == 1) {
        for (int i = 0; i < kColourElementCount; ++i) {
            const auto element = static_cast<ColourElement>(i);
            values.append(
                {kColourValues, colourEntry(element), static_cast<int>(colours[element])});
        }
    }
    return m_store.WriteProfileInts(values);
}
