// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/page_check_report.h"

#include "core/contrast.h"
#include "core/file_name_text.h"

#include <charconv>
#include <cstdio>

namespace {

std::string hexColour(COLORREF colour)
{
    return '#' + FormatColourValue(colour);
}

std::string elementName(ColourElement element)
{
    return std::string(attributeName(element));
}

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
        if (length == 0) {
            out += "\\uFFFD";
            text.remove_prefix(1);
            continue;
        }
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
    char digits[400];
    const auto result
        = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    out.append(digits, result.ptr);
}

void appendField(std::string &out, std::string_view key)
{
    if (out.back() != '{')
        out += ',';
    appendJsonString(out, key);
    out += ':';
}

std::string visionWord(Vision vision)
{
    const std::string_view name = VisionName(vision);
    return name.empty() ? std::string("normal") : std::string(name);
}

std::string countPhrase(int count, const char *one, const char *other)
{
    return SubstituteArguments(count == 1 ? one : other, {std::to_string(count)});
}

} // namespace

void PageCheckTexts::translateAll(const std::function<std::string(const std::string &)> &translate)
{
    for (std::string *text : {&backgroundPasses, &backgroundFails, &textPasses, &textFails,
             &seenBackgroundPasses, &seenBackgroundFails, &seenTextPasses, &seenTextFails,
             &noSuchFile, &directory, &notRegularFile, &cannotOpen, &readError, &noTag,
             &tagNotClosed, &tagTooLong, &noColours, &summary, &summaryWithUnchecked})
        *text = translate(*text);
    for (std::string &name : visionNames) {
        if (!name.empty())
            name = translate(name);
    }
}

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
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - percent <= 2) {
            number = number * 10 + std::size_t(text[end] - '0');
            ++end;
        }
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
    std::snprintf(text, sizeof text, "%g:1", ratio);
    return text;
}

std::string FormatCheckLine(std::string_view fileName, const ContrastCheck &check,
    const PageCheckOptions &options, const PageCheckTexts &texts)
{
    const bool seen = options.vision != Vision::Normal;
    std::vector<std::string> arguments {
        std::string(fileName),
        elementName(check.element),
        hexColour(check.colour),
        elementName(check.against),
        hexColour(check.againstColour),
        texts.formatRatio ? texts.formatRatio(ShownContrastRatio(check.ratio, check.needed))
                          : FormatContrastRatio(check.ratio, check.needed),
        std::string(CheckLevelName(options.level)),
        texts.formatNeededRatio ? texts.formatNeededRatio(check.needed)
                                : FormatNeededRatio(check.needed),
    };
    if (seen) {
        arguments.push_back(texts.visionNames[std::size_t(options.vision)]);
        arguments.push_back(hexColour(check.seen));
        arguments.push_back(hexColour(check.seenAgainst));
    }
    return SubstituteArguments(lineTemplate(check, seen, texts), arguments);
}

std::string FormatCheckLines(std::string_view fileName, const PageCheck &page,
    const PageCheckOptions &options, bool all, const PageCheckTexts &texts)
{
    std::string lines;
    for (const ContrastCheck &check : page.checks) {
        if (all || !check.passes) {
            lines += FormatCheckLine(fileName, check, options, texts);
            lines += '\n';
        }
    }
    return lines;
}

std::string FormatFileError(std::string_view fileName, const FileCheck &check,
    std::string_view systemErrorText, const PageCheckTexts &texts)
{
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
    return SubstituteArguments(*text, {std::string(fileName), std::string(systemErrorText)});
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
    return countPhrase(unchecked, "%1 could not be checked", "%1 could not be checked");
}

std::string FormatCheckSummary(std::string_view files, std::string_view failing,
    std::string_view unchecked, int uncheckedCount, const PageCheckTexts &texts)
{
    return SubstituteArguments(uncheckedCount > 0 ? texts.summaryWithUnchecked : texts.summary,
        {std::string(files), std::string(failing), std::string(unchecked)});
}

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
    return check.hasColours ? std::string_view() : "no-colours";
}

std::string FormatCheckJson(
    std::string_view fileName, const FileCheck &check, const PageCheckOptions &options)
{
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

    const PageCheck &page = check.page;
    appendField(out, "passes");
    out += page.passes() ? "true" : "false";
    appendField(out, "failures");
    out += std::to_string(page.failures());
    appendField(out, "colours");
    out += '{';
    for (int e = 0; e < kColourElementCount; ++e) {
        const auto element = static_cast<ColourElement>(e);
        appendField(out, attributeName(element));
        appendJsonString(out, hexColour(page.colours[element] & 0x00FFFFFF));
    }
    out += '}';
    appendField(out, "defaults");
    out += '[';
    bool first = true;
    for (int e = 0; e < kColourElementCount; ++e) {
        if (page.fromPage[std::size_t(e)])
            continue;
        if (!first)
            out += ',';
        first = false;
        appendJsonString(out, attributeName(static_cast<ColourElement>(e)));
    }
    out += ']';
    appendField(out, "checks");
    out += '[';
    for (std::size_t i = 0; i < page.checks.size(); ++i) {
        const ContrastCheck &c = page.checks[i];
        if (i > 0)
            out += ',';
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
        appendJsonNumber(out, c.ratio);
        appendField(out, "needed");
        appendJsonNumber(out, c.needed);
        appendField(out, "passes");
        out += c.passes ? "true" : "false";
        out += '}';
    }
    out += "]}\n";
    return out;
}
