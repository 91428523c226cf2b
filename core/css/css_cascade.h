// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The declarations of a page's sheets that reach the modelled elements, kept
// as the cascade needs them and no more: for each reading (light, dark),
// element, property, origin tier, importance and layer, only the declaration
// that wins there so far. A sheet of any length thus leaves a store of a
// size that depends on what it sets, not on how often it sets it; the store
// of one sheet is merged into a page's where the sheet is linked or
// imported, as often as that happens.

#include "core/css/css_selectors.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

enum class CssReading : int { Light = 0, Dark = 1 };
inline constexpr unsigned kBothReadings = 3;
constexpr unsigned readingBit(CssReading r)
{
    return 1u << int(r);
}

struct CssSource
{
    std::string file;
    int line = 0;
    std::string selector;
    // The line of the page where the declaration stands or, for one in a
    // sheet of its own, the line of the page's <link> that brings it in.
    int pageLine = 0;
    // Where the declaration's value stands in the text of its sheet (for a
    // sheet in the page, and a style attribute, in the page's text): its
    // first byte and its length, blanks and "!important" outside it; 0 and
    // 0 where no declaration was read. For the writer, which changes the
    // value where it stands.
    std::size_t valueOffset = 0;
    std::size_t valueLength = 0;
    std::string property; // as written, lower case
    bool important = false;
    // The rule's selector list names more than this selector.
    bool sharedList = false;
    bool operator==(const CssSource &) const = default;
};

// Where a declaration comes from, lowest first: the <BODY> colour
// attributes, the sheets, the body's style attribute.
enum class CascadeTier : int { Hint = 0, Sheet = 1, StyleAttribute = 2 };

struct CascadeEntry
{
    // The value as written, blanks around it taken off; for a background
    // shorthand that holds a var(), the whole shorthand (shorthand set).
    std::string value;
    bool shorthand = false;
    Specificity specificity = 0;
    std::uint64_t order = 0;
    CssSource source;
};

enum class CssNoteKind {
    RemoteSheet, // subject: the address
    MissingSheet, // subject: the file
    UnreadableSheet, // subject: the file
    ImportTooLate, // subject: the address
    ImportLoop, // subject: the file
    NestedRule, // subject: the selector or at-rule
    BackgroundImage, // subject: the selector
    TooDeep,
    TooMany,
    NotComputed, // subject: the element, detail: the value
    Translucent, // subject: the element, detail: the value
};

struct CssNote
{
    CssNoteKind kind = CssNoteKind::RemoteSheet;
    CssSource where;
    std::string subject;
    std::string detail;
    bool operator==(const CssNote &) const = default;
};

class CascadeStore
{
public:
    struct GroupKey
    {
        CascadeTier tier;
        bool important;
        std::string layer; // dotted path, "" when the rule is in no layer
        // By hand, not defaulted: libc++ 14's std::string has no <=>.
        bool operator<(const GroupKey &other) const
        {
            return std::tie(tier, important, layer)
                < std::tie(other.tier, other.important, other.layer);
        }
    };
    using PropertyKey = std::tuple<int, int, std::string>; // reading, slot, property
    using Groups = std::map<GroupKey, CascadeEntry>;

    static constexpr std::size_t kMostProperties = 4096;
    static constexpr std::size_t kMostNotes = 64;
    static constexpr std::size_t kMostLayers = 1024;

    // Keeps the entry when it beats the one of its group: a higher
    // specificity, or the same and a later order.
    void add(unsigned readings, StyleSlot slot, const std::string &property, const GroupKey &group,
        CascadeEntry entry);

    // The next order number, for a declaration read now.
    std::uint64_t takeOrder() { return m_nextOrder++; }

    // A layer name (dotted path) in the order layers first appear.
    void registerLayer(const std::string &path);

    void addNote(CssNote note);

    // Everything of other, as if its declarations stood here and now: in
    // the readings given only, inside layer (its layers below it), after
    // what this store holds. A pageLine other than 0 becomes the page line
    // of every merged declaration.
    void merge(
        const CascadeStore &other, unsigned readings, const std::string &layer, int pageLine = 0);

    const std::map<PropertyKey, Groups> &entries() const { return m_entries; }
    const std::vector<std::string> &layers() const { return m_layers; }
    const std::vector<CssNote> &notes() const { return m_notes; }

    // The layers ranked for normal declarations, lowest first; the
    // unlayered ones ("") rank above every layer.
    std::map<std::string, int> layerRanks() const;

private:
    std::map<PropertyKey, Groups> m_entries;
    std::vector<std::string> m_layers;
    std::vector<CssNote> m_notes;
    std::uint64_t m_nextOrder = 0;
    bool m_tooMany = false;
};

// Reads style sheets into a store. Imports go through the importer, which
// finds, reads and merges the sheet at the address.
class CssImporter
{
public:
    virtual ~CssImporter() = default;
    virtual void import(const std::string &address, const CssSource &where, unsigned readings,
        const std::string &layer, CascadeStore &into)
        = 0;
};

struct CssSheetContext
{
    std::string file; // the name sources give
    bool quirks = false; // the page has no doctype
    CssImporter *importer = nullptr;
    // A linked sheet's declarations get the page line of their link later;
    // an inline sheet's stand in the page itself.
    bool inPage = false;
    // Where the sheet's text starts in the text that sources count in.
    std::size_t baseOffset = 0;
};

// A whole sheet, from a file or a <style> element.
void ParseStyleSheet(
    ByteSource &source, int firstLine, const CssSheetContext &context, CascadeStore &store);

// The declarations of a style attribute, for the body.
void ParseStyleAttribute(
    ByteSource &source, int line, const CssSheetContext &context, CascadeStore &store);

// Whether a value is a keyword every property takes.
bool IsCssWideKeyword(std::string_view lowerValue);

// The background shorthand, read for its colour.
struct CssBackground
{
    bool valid = false;
    std::string colour; // "" when it names none
    bool image = false;
};
CssBackground ReadCssBackground(std::span<const CssToken> tokens, bool quirks);
