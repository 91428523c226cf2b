// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_report.h"

#include "core/contrast.h"
#include "core/css/css_colour_value.h"
#include "core/file_name_text.h"

#include <charconv>
#include <cstdio>

namespace {

// The text lines and the JSON both write colours through here, so a colour is spelt the same in
// either output.
std::string hexColour(COLORREF colour)
{
    return '#' + FormatColourValue(colour);
}

std::string elementName(ColourElement element)
{
    return std::string(attributeName(element));
}

// Picks one of eight templates from three answers: simulated or not, against the background or
// not, passed or not. A failed LINK against TEXT with a vision simulated gives seenTextFails.
// Whatever is not compared with BGCOLOR counts as compared with the text. The result refers into
// texts, which must outlive it.
const std::string &lineTemplate(const ContrastCheck &check, bool seen, const PageCheckTexts &texts)
{
    const bool onBackground = check.against == ColourElement::BGCOLOR;
    if (seen) {
        if (onBackground)
            return check.passes ? texts.seenBackgroundPasses : texts.seenBackgroundFails;
        return check.passes ? texts.seenTextPasses : texts.seenTextFails;
    }
    if (onBackground)
        return check.passes ? texts.backgroundPasses : texts.backgroundFails;
    return check.passes ? texts.textPasses : texts.textFails;
}

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        // A length of 0 marks a byte that starts no valid sequence. Exactly one byte is dropped
        // for it, so the loop moves on and the valid text after it is kept.
        if (length == 0) {
            out += "\\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        // Looking at the first byte is enough: the quote, the backslash and the control characters
        // are single bytes in UTF-8, and no byte of a longer sequence has such a value.
        const char c = text[0];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
            out += escape;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out += '"';
}

// The shortest digits that read back as the same double, never in the
// exponent form and never with the locale's decimal comma.
void appendJsonNumber(std::string &out, double value)
{
    // The fixed form has no exponent to shorten it: the largest double takes 309 digits and the
    // tiniest ones well over 300 characters, nearly all zeros. 400 leaves room for any finite
    // value and its sign.
    char digits[400];
    const auto result
        = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    // to_chars() writes no terminating zero, so the end it returns sets the length.
    out.append(digits, result.ptr);
}

// Writes the comma, the key and the colon; the caller must write the value straight after. The
// last character of out tells whether a comma is due: after '{' the field is the object's first,
// after anything else another field came before it. So out must not be empty, and each object must
// be opened with '{' before its first field. Array elements get no comma from here; their loops
// write their own.
void appendField(std::string &out, std::string_view key)
{
    if (out.back() != '{')
        out += ',';
    appendJsonString(out, key);
    out += ':';
}

// "colours": the five as shown; null for one not computed here.
void appendColours(std::string &out, const PageCheck &page, const SchemeColours &colours)
{
    appendField(out, "colours");
    out += '{';
    // page and colours must be of the same reading: the state comes from colours, the value from
    // page, both by the element's number. The mask keeps the three colour bytes of the COLORREF
    // and drops the top one.
    for (int e = 0; e < kColourElementCount; ++e) {
        const auto element = static_cast<ColourElement>(e);
        appendField(out, attributeName(element));
        if (colours.colours[std::size_t(e)].state == PageColour::State::NotComputed)
            out += "null";
        else
            appendJsonString(out, hexColour(page.colours[element] & 0x00FFFFFF));
    }
    out += '}';
}

// Normal vision may have an empty name; the JSON then says "normal", so that scripts do not meet
// an empty string.
std::string visionWord(Vision vision)
{
    const std::string_view name = VisionName(vision);
    return name.empty() ? std::string("normal") : std::string(name);
}

// "checks": those of a page that sets colours, each with both colours known.
void appendChecks(std::string &out, const FileCheck &check, const PageCheck &page)
{
    // page is the reading to write, light or dark, while check tells whether the page sets colours
    // at all.
    appendField(out, "checks");
    out += '[';
    bool first = true;
    for (const ContrastCheck &c : page.checks) {
        // CheckPageStyle() runs the checks on the browser's defaults even for a page that sets no
        // colours. They are held back here, so such a page gets an empty array.
        if (check.setsNoColours || !c.checked)
            continue;
        // The comma depends on what has been written, not on the index, since the first checks may
        // have been skipped.
        if (!first)
            out += ',';
        first = false;
        out += '{';
        appendField(out, "element");
        appendJsonString(out, attributeName(c.element));
        appendField(out, "against");
        appendJsonString(out, attributeName(c.against));
        appendField(out, "colour");
        appendJsonString(out, hexColour(c.colour));
        appendField(out, "against_colour");
        appendJsonString(out, hexColour(c.againstColour));
        appendField(out, "seen");
        appendJsonString(out, hexColour(c.seen));
        appendField(out, "seen_against");
        appendJsonString(out, hexColour(c.seenAgainst));
        appendField(out, "luminance");
        appendJsonNumber(out, c.luminance);
        appendField(out, "against_luminance");
        appendJsonNumber(out, c.againstLuminance);
        appendField(out, "ratio");
        // The ratio goes out unrounded, so it agrees with "passes": 4.499 with 4.5 needed is seen
        // to fail, where a rounded 4.50 would seem to contradict it.
        appendJsonNumber(out, c.ratio);
        appendField(out, "needed");
        appendJsonNumber(out, c.needed);
        appendField(out, "passes");
        out += c.passes ? "true" : "false";
        out += '}';
    }
    out += ']';
}

// Exactly 1 takes the first form and every other count the second, 0 included: "0 files", "1
// file", "2 files".
std::string countPhrase(int count, const char *one, const char *other)
{
    return SubstituteArguments(count == 1 ? one : other, {std::to_string(count)});
}

} // namespace

// Replaces each text in place through a list of pointers. A text added to the struct must be added
// here too, or it stays English. Calling this twice would hand the translations themselves to
// translate, so it belongs once on a fresh object.
void PageCheckTexts::translateAll(const std::function<std::string(const std::string &)> &translate)
{
    for (std::string *text : {&backgroundPasses, &backgroundFails, &textPasses, &textFails,
             &seenBackgroundPasses, &seenBackgroundFails, &seenTextPasses, &seenTextFails,
             &browserDefault, &source, &sourceNotComputed, &setsNoColours, &remoteSheet,
             &missingSheet, &unreadableSheet, &importTooLate, &importLoop, &nestedRule,
             &backgroundImage, &tooDeep, &tooMany, &notComputed, &translucent, &reasonColourSpace,
             &reasonMix, &reasonRelative, &reasonLightDark, &reasonSystem, &noSuchFile, &directory,
             &notRegularFile, &cannotOpen, &readError, &noTag, &tagNotClosed, &tagTooLong,
             &noColours, &summary, &summaryWithUnchecked})
        *text = translate(*text);
    for (std::string &name : visionNames) {
        if (!name.empty())
            name = translate(name);
    }
}

// Goes through the template once, from left to right, and never looks again at what it has put in.
// A file name or selector that itself holds "%2" therefore comes out unchanged. A translation may
// use the arguments in any order, repeat them or leave some out.
std::string SubstituteArguments(std::string_view text, const std::vector<std::string> &arguments)
{
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t percent = text.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, percent - i));
        std::size_t end = percent + 1;
        std::size_t number = 0;
        // Reads at most two digits after the percent sign, so "%100" is the tenth argument
        // followed by a 0.
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - percent <= 2) {
            number = number * 10 + std::size_t(text[end] - '0');
            ++end;
        }
        // The numbers count from 1. A number of 0 stands for "%0" as well as for a % without
        // digits, and both are copied as written. With seven arguments "%10" also stays whole; it
        // does not become the first argument and a 0.
        if (number >= 1 && number <= arguments.size()) {
            out += arguments[number - 1];
        } else {
            out.append(text.substr(percent, end - percent));
        }
        i = end;
    }
    return out;
}

std::string FormatNeededRatio(double ratio)
{
    char text[32];
    // %g drops trailing zeros, so 7.0 gives "7:1" and 4.5 gives "4.5:1". It follows the C locale's
    // decimal sign, unlike the JSON's numbers, which go through appendJsonNumber().
    std::snprintf(text, sizeof text, "%g:1", ratio);
    return text;
}

std::string FormatCheckText(const ContrastCheck &check, const PageCheck &page,
    const PageCheckOptions &options, const PageCheckTexts &texts)
{
    const bool seen = options.vision != Vision::Normal;
    // Marks a colour that the page leaves to the browser. The simulated colours further down are
    // written without this mark, as the page's own colours already carry it on the same line.
    const auto shown = [&](ColourElement element, COLORREF colour) {
        const std::string hex = hexColour(colour);
        if (page.fromPage[std::size_t(element)])
            return hex;
        return SubstituteArguments(texts.browserDefault, {hex});
    };
    // The order here is what %1 to %7 mean in the templates, translated ones included, so a new
    // argument may only go at the end of the whole list. Both ratio callbacks are optional.
    // formatRatio receives the number already adjusted for display, while FormatContrastRatio()
    // takes the raw ratio and the needed one itself.
    std::vector<std::string> arguments {
        elementName(check.element),
        shown(check.element, check.colour),
        elementName(check.against),
        shown(check.against, check.againstColour),
        texts.formatRatio ? texts.formatRatio(ShownContrastRatio(check.ratio, check.needed))
                          : FormatContrastRatio(check.ratio, check.needed),
        std::string(CheckLevelName(options.level)),
        texts.formatNeededRatio ? texts.formatNeededRatio(check.needed)
                                : FormatNeededRatio(check.needed),
    };
    // These become %8 to %10. The templates for normal vision do not name them, and lineTemplate()
    // picks by the same flag, so arguments and template match.
    if (seen) {
        arguments.push_back(texts.visionNames[std::size_t(options.vision)]);
        arguments.push_back(hexColour(check.seen));
        arguments.push_back(hexColour(check.seenAgainst));
    }
    return SubstituteArguments(lineTemplate(check, seen, texts), arguments);
}

int CheckLine(const ContrastCheck &check, const PageCheck &page, int fallback)
{
    if (const int line = page.lines[std::size_t(check.element)]; line > 0)
        return line;
    if (const int line = page.lines[std::size_t(check.against)]; line > 0)
        return line;
    return fallback;
}

std::string LinePrefix(std::string_view fileName, int line, bool dark)
{
    std::string prefix(fileName);
    prefix += ':';
    prefix += std::to_string(line);
    prefix += ": ";
    if (dark)
        prefix += "dark: ";
    return prefix;
}

std::string FormatNoteText(const CssNote &note, const PageCheckTexts &texts)
{
    switch (note.kind) {
    case CssNoteKind::RemoteSheet:
        return SubstituteArguments(texts.remoteSheet, {note.subject});
    case CssNoteKind::MissingSheet:
        return SubstituteArguments(texts.missingSheet, {note.subject});
    case CssNoteKind::UnreadableSheet:
        return SubstituteArguments(texts.unreadableSheet, {note.subject});
    case CssNoteKind::ImportTooLate:
        return SubstituteArguments(texts.importTooLate, {note.subject});
    case CssNoteKind::ImportLoop:
        return SubstituteArguments(texts.importLoop, {note.subject});
    case CssNoteKind::NestedRule:
        return SubstituteArguments(texts.nestedRule, {note.subject});
    case CssNoteKind::BackgroundImage:
        return SubstituteArguments(texts.backgroundImage, {note.subject});
    case CssNoteKind::TooDeep:
        return texts.tooDeep;
    case CssNoteKind::TooMany:
        return texts.tooMany;
    case CssNoteKind::NotComputed: {
        // The note keeps the colour's value but not the reason, so the value is classified once
        // more to find it. A reason that is none of the four named is told as a colour space.
        const NotComputedReason why = ClassifyCssColour(note.detail, true).reason;
        const std::string &text = why == NotComputedReason::Mix ? texts.reasonMix
            : why == NotComputedReason::Relative                ? texts.reasonRelative
            : why == NotComputedReason::LightDark               ? texts.reasonLightDark
            : why == NotComputedReason::System                  ? texts.reasonSystem
                                                                : texts.reasonColourSpace;
        return SubstituteArguments(texts.notComputed, {note.subject, note.detail, text});
    }
    case CssNoteKind::Translucent:
        return SubstituteArguments(texts.translucent, {note.subject, note.detail});
    }
    // Reached only by a kind that the switch does not list. A new kind needs its own case, or its
    // line would end after the prefix.
    return {};
}

namespace {

// The line a page's lines fall back to: its <BODY> tag's, or the first.
int fallbackLine(const FileCheck &check)
{
    int line = 0;
    for (const SchemeColours *s : {&check.style.light, &check.style.dark}) {
        for (const PageColour &c : s->colours) {
            if (c.state != PageColour::State::Default && c.source.pageLine > 0
                && (line == 0 || c.source.pageLine < line))
                line = c.source.pageLine;
        }
    }
    // A page without any such line, as one that sets no colours, still gets a line number, so the
    // "FILE:LINE: " form holds.
    return line > 0 ? line : 1;
}

std::string sourceText(ColourElement element, const PageColour &colour, const PageCheckTexts &texts)
{
    const std::string name = elementName(element);
    // A default has no file, line or selector to name, so it is finished here without the source
    // templates.
    if (colour.state == PageColour::State::Default)
        return name + ' ' + SubstituteArguments(texts.browserDefault, {hexColour(colour.colour)});
    // Both templates take the same five arguments. A colour that is not computed has no usable
    // #RRGGBB, so %2 is then the value as the page wrote it.
    const std::vector<std::string> arguments {name,
        colour.state == PageColour::State::NotComputed ? colour.value : hexColour(colour.colour),
        colour.source.file, std::to_string(colour.source.line), colour.source.selector};
    return SubstituteArguments(
        colour.state == PageColour::State::NotComputed ? texts.sourceNotComputed : texts.source,
        arguments);
}

} // namespace

std::string FormatFileCheckLines(std::string_view fileName, const FileCheck &check,
    const PageCheckOptions &options, bool verbose, const PageCheckTexts &texts)
{
    std::string lines;
    const int fallback = fallbackLine(check);
    // The notes come before the early return below, so that a page that seems to set no colours
    // still shows, say, that its sheet was missing.
    for (const CssNote &note : check.style.notes) {
        lines += LinePrefix(
            fileName, note.where.pageLine > 0 ? note.where.pageLine : fallback, false);
        lines += FormatNoteText(note, texts);
        lines += '\n';
    }
    // The checks of such a page hold results for the browser's defaults; returning here keeps them
    // out of the output, even with verbose.
    if (check.setsNoColours) {
        lines += LinePrefix(fileName, fallback, false) + texts.setsNoColours + '\n';
        return lines;
    }
    // Serves both readings, so that their lines differ only in the "dark: " prefix and the data.
    // The fallback line is shared, as it belongs to the page and not to a reading.
    const auto scheme = [&](const PageCheck &page, const SchemeColours &colours, bool dark) {
        if (verbose) {
            for (int e = 0; e < kColourElementCount; ++e) {
                const auto element = static_cast<ColourElement>(e);
                const int line = page.lines[std::size_t(e)];
                lines += LinePrefix(fileName, line > 0 ? line : fallback, dark);
                lines += sourceText(element, colours[element], texts);
                lines += '\n';
            }
        }
        for (const ContrastCheck &c : page.checks) {
            // A check with a colour that is not computed is left out even with verbose. Without
            // verbose, a page that passes adds nothing here, so the whole result is empty if it
            // has no notes either.
            if (!c.checked || (!verbose && c.passes))
                continue;
            lines += LinePrefix(fileName, CheckLine(c, page, fallback), dark);
            lines += FormatCheckText(c, page, options, texts);
            lines += '\n';
        }
    };
    scheme(check.page, check.style.light, false);
    if (check.hasDark)
        scheme(check.dark, check.style.dark, true);
    return lines;
}

std::string FormatFileError(std::string_view fileName, const FileCheck &check,
    std::string_view systemErrorText, const PageCheckTexts &texts)
{
    // This text remains when the scan found the page but checked() is still false.
    const std::string *text = &texts.noColours;
    switch (check.scan.result) {
    case FileScanResult::Found:
        break;
    case FileScanResult::NoSuchFile:
        text = &texts.noSuchFile;
        break;
    case FileScanResult::Directory:
        text = &texts.directory;
        break;
    case FileScanResult::NotRegularFile:
        text = &texts.notRegularFile;
        break;
    case FileScanResult::CannotOpen:
        text = &texts.cannotOpen;
        break;
    case FileScanResult::ReadError:
    case FileScanResult::Stopped:
        text = &texts.readError;
        break;
    case FileScanResult::NoTag:
        text = &texts.noTag;
        break;
    case FileScanResult::TagNotClosed:
        text = &texts.tagNotClosed;
        break;
    case FileScanResult::TagTooLong:
        text = &texts.tagTooLong;
        break;
    }
    // The system's words are passed to whichever template was chosen; those without %1 simply do
    // not show them.
    return std::string(fileName) + ": "
        + SubstituteArguments(*text, {std::string(systemErrorText)});
}

std::string EnglishFileCount(int files)
{
    return countPhrase(files, "%1 file", "%1 files");
}

std::string EnglishFailingCount(int failing)
{
    return countPhrase(failing, "%1 fails", "%1 fail");
}

std::string EnglishUncheckedCount(int unchecked)
{
    // Both forms are the same because "could" does not change with the number.
    return countPhrase(unchecked, "%1 could not be checked", "%1 could not be checked");
}

std::string FormatCheckSummary(std::string_view files, std::string_view failing,
    std::string_view unchecked, int uncheckedCount, const PageCheckTexts &texts)
{
    // The number decides, not the phrase. The phrase of unchecked files is passed either way, but
    // the shorter template has no %3 to show it.
    return SubstituteArguments(uncheckedCount > 0 ? texts.summaryWithUnchecked : texts.summary,
        {std::string(files), std::string(failing), std::string(unchecked)});
}

// These words are never translated, as scripts compare them. For a checked file the result is
// empty; a page that was found but not checked gives "no-colours".
std::string_view FileErrorCode(const FileCheck &check)
{
    switch (check.scan.result) {
    case FileScanResult::Found:
        break;
    case FileScanResult::NoSuchFile:
        return "no-such-file";
    case FileScanResult::Directory:
        return "directory";
    case FileScanResult::NotRegularFile:
        return "not-a-regular-file";
    case FileScanResult::CannotOpen:
        return "cannot-open";
    case FileScanResult::ReadError:
    case FileScanResult::Stopped:
        return "read-error";
    case FileScanResult::NoTag:
        return "no-tag";
    case FileScanResult::TagNotClosed:
        return "tag-not-closed";
    case FileScanResult::TagTooLong:
        return "tag-too-long";
    }
    return check.checked() ? std::string_view() : "no-colours";
}

std::string FormatCheckJson(
    std::string_view fileName, const FileCheck &check, const PageCheckOptions &options)
{
    // The opening brace must be there before the first appendField(), which reads the last
    // character.
    std::string out = "{";
    out.reserve(2048);
    appendField(out, "file");
    appendJsonString(out, fileName);
    // Two names that differ only in bytes that are no UTF-8 read the same
    // in "file"; the bytes tell them apart.
    if (!IsUtf8(fileName)) {
        appendField(out, "name_bytes");
        appendJsonString(out, HexBytes(fileName));
    }
    appendField(out, "level");
    appendJsonString(out, CheckLevelName(options.level));
    appendField(out, "vision");
    appendJsonString(out, visionWord(options.vision));
    // An unchecked file's object ends here with its error and has no "passes", so a script must
    // look for "error" first. "errno" appears only when the scan gave an error number.
    if (!check.checked()) {
        appendField(out, "error");
        appendJsonString(out, FileErrorCode(check));
        if (check.scan.systemError != 0) {
            appendField(out, "errno");
            out += std::to_string(check.scan.systemError);
        }
        out += "}\n";
        return out;
    }

    appendField(out, "passes");
    out += check.passes() ? "true" : "false";
    appendField(out, "failures");
    // Counts both readings, so a pair that fails in the light and in the dark one counts twice.
    out += std::to_string(check.failures());
    appendField(out, "sets_no_colours");
    out += check.setsNoColours ? "true" : "false";
    appendColours(out, check.page, check.style.light);
    appendField(out, "defaults");
    out += '[';
    bool first = true;
    for (int e = 0; e < kColourElementCount; ++e) {
        if (check.page.fromPage[std::size_t(e)])
            continue;
        if (!first)
            out += ',';
        first = false;
        appendJsonString(out, attributeName(static_cast<ColourElement>(e)));
    }
    out += ']';
    appendChecks(out, check, check.page);
    appendField(out, "schemes");
    out += '{';
    const auto scheme
        = [&](std::string_view name, const PageCheck &page, const SchemeColours &colours) {
              appendField(out, name);
              out += '{';
              appendColours(out, page, colours);
              appendField(out, "sources");
              out += '{';
              for (int e = 0; e < kColourElementCount; ++e) {
                  const PageColour &c = colours.colours[std::size_t(e)];
                  appendField(out, attributeName(static_cast<ColourElement>(e)));
                  // A default has null here but a colour in "colours". A colour that is not
                  // computed is the other way round: null in "colours", and an object here with
                  // its "value".
                  if (c.state == PageColour::State::Default) {
                      out += "null";
                      continue;
                  }
                  out += '{';
                  appendField(out, "file");
                  appendJsonString(out, c.source.file);
                  appendField(out, "line");
                  // This is the line within the file just named, which may be a style sheet; the
                  // text output's prefixes use the page's own line instead.
                  out += std::to_string(c.source.line);
                  appendField(out, "selector");
                  appendJsonString(out, c.source.selector);
                  if (c.state == PageColour::State::NotComputed) {
                      appendField(out, "value");
                      appendJsonString(out, c.value);
                  }
                  // Written only for a translucent colour, so a missing "alpha" means an opaque
                  // one.
                  if (c.alpha < 1) {
                      appendField(out, "alpha");
                      appendJsonNumber(out, c.alpha);
                  }
                  out += '}';
              }
              out += '}';
              appendChecks(out, check, page);
              out += '}';
          };
    scheme("light", check.page, check.style.light);
    // Without a dark reading the key "dark" is absent, not null.
    if (check.hasDark)
        scheme("dark", check.dark, check.style.dark);
    out += '}';
    appendField(out, "notes");
    out += '[';
    // Freshly made texts are in English, so the notes read the same whatever language the program
    // gave its own.
    const PageCheckTexts english;
    for (std::size_t i = 0; i < check.style.notes.size(); ++i) {
        const CssNote &note = check.style.notes[i];
        if (i > 0)
            out += ',';
        out += '{';
        appendField(out, "file");
        appendJsonString(out, note.where.file);
        appendField(out, "line");
        out += std::to_string(note.where.line);
        appendField(out, "text");
        appendJsonString(out, FormatNoteText(note, english));
        out += '}';
    }
    out += "]}\n";
    return out;
}
