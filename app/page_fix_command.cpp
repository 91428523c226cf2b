// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_fix_command.h"

#include "app/command_line_arguments.h"
#include "app/page_command_output.h"
#include "core/contrast.h"
#include "core/css/page_style.h"
#include "core/file_name_text.h"
#include "core/page_check_files.h"
#include "core/page_check_report.h"
#include "core/page_edit/contrast_mend.h"
#include "core/page_edit/linked_sheets.h"
#include "core/page_edit/page_colour_edit.h"
#include "services/native_file_name.h"
#include "services/page_colour_writer.h"
#include "services/page_file_writer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// What parse read from the command line; runPageFix keeps it alive while PageFixRun refers to it.
struct PageFixRequest
{
    CheckLevel level = CheckLevel::AA;
    bool inSheets = false;
    bool dryRun = false;
    QList<QByteArray> files;
};

std::string local(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

// A file name as the messages show it, with its control characters escaped. For display alone:
// files are opened and compared by their unescaped names.
QString shown(const std::string &name)
{
    return QString::fromLocal8Bit(EscapedFileName(name));
}

void printLine(const QString &line)
{
    std::fputs((line.toLocal8Bit() + '\n').constData(), stdout);
}

void printError(const QString &message)
{
    PrintCommandError(local(message));
}

// Fills the request, or returns the message of the first error. --level is the one option here
// with a value, given as "--level=AAA" or "--level AAA".
std::optional<QString> parse(const QList<QByteArray> &arguments, PageFixRequest &request)
{
    bool filesOnly = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        // After "--" everything is a file; a lone "-" or an empty argument is one in any place.
        if (filesOnly || argument.size() < 2 || !argument.startsWith('-')) {
            request.files.append(argument);
            continue;
        }
        if (argument == "--") {
            filesOnly = true;
        } else if (argument == "--fix") {
        } else if (argument == "--in-sheets") {
            request.inSheets = true;
        } else if (argument == "--dry-run") {
            request.dryRun = true;
        } else if (argument == "--level" || argument.startsWith("--level=")) {
            QByteArray value;
            if (argument == "--level") {
                if (i + 1 == arguments.size())
                    return QCoreApplication::translate("PageCheck", "%1 needs a value")
                        .arg(QStringLiteral("--level"));
                value = arguments.at(++i);
            } else {
                // "--level=" has 8 characters, so "--level=AAA" leaves "AAA". With nothing after
                // the "=" the value is empty and is refused below.
                value = argument.mid(8);
            }
            const std::optional<CheckLevel> level = CheckLevelFrom(value);
            if (!level)
                return QCoreApplication::translate("PageCheck", "--level is AA or AAA, not \"%1\"")
                    .arg(ShownArgument(value));
            request.level = *level;
        } else {
            return QCoreApplication::translate("PageCheck", "unknown option %1")
                .arg(ShownArgument(argument));
        }
    }
    // Asked after the loop, so that a wrong option is reported before a missing file.
    if (request.files.isEmpty())
        return QCoreApplication::translate("PageFix", "--fix needs at least one file");
    return std::nullopt;
}

// What identifies the file as read: a page that differs in any of these
// was changed by someone else meanwhile.
PageColourWriter::Stamp stampOf(const std::filesystem::path &path)
{
    return PageColourWriter::stampOf(path);
}

// Reads the file in binary, so that line endings reach the planner and the comparisons as they are
// on disk. When the file cannot be opened, error is the errno of the attempt and may be 0, for
// which a caller needs a fallback.
bool readBytes(const std::filesystem::path &path, std::string &bytes, int &error)
{
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = errno;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    error = in.bad() ? (errno ? errno : EIO) : 0;
    return !in.bad();
}

// Names an element as the page's attribute does; "dark: " marks the colours of the dark scheme and
// is not translated.
QString elementName(bool dark, ColourElement element)
{
    const QString name = QString::fromLatin1(attributeName(element));
    return dark ? QStringLiteral("dark: ") + name : name;
}

// Rounds down, so that a ratio just under a limit is not shown as reaching it: 4.499 gives
// floor(449.9) / 100 = 4.49, where ordinary rounding would print 4.50.
QString ratioText(double ratio)
{
    return QCoreApplication::translate("Contrast", "%1:1")
        .arg(QLocale().toString(std::floor(ratio * 100) / 100, 'f', 2));
}

// One object collects the results of the whole run. The flags are set and not cleared again, so a
// later page that passes does not hide an earlier failure.
struct Outcome
{
    bool unreadable = false; // read or written: 2
    bool unmended = false; // 1
};

// Mends the pages one after another. It keeps a reference to the request, which must outlive it,
// and expects paths to have one entry per file of the request, in the same order.
class PageFixRun
{
public:
    PageFixRun(const PageFixRequest &request, std::vector<std::filesystem::path> paths)
        : m_request(request)
        , m_paths(std::move(paths))
    { }

    // A page that cannot be read, mended or written does not stop the run; the pages after it
    // still get their turn.
    Outcome run()
    {
        Outcome outcome;
        for (std::size_t i = 0; i < m_paths.size(); ++i)
            fixPage(i, outcome);
        return outcome;
    }

private:
    // Reads and checks one page, works out new colours, plans the edits, prints them and then
    // writes. The steps up to the writing change no file, so a return before it leaves the page
    // and its sheets as they were.
    void fixPage(std::size_t index, Outcome &outcome)
    {
        const std::filesystem::path &path = m_paths[index];
        const QByteArray &argument = m_request.files.at(qsizetype(index));
        const std::string name = argument.toStdString();
        const QString shownName = shown(name);
        PageCheckOptions options;
        options.level = m_request.level;

        // Taken before the reading. It is compared right after it and once more before writing, so
        // a change by another program in either span is noticed.
        const PageColourWriter::Stamp before = stampOf(path);
        std::string bytes;
        int error = 0;
        if (!readBytes(path, bytes, error)) {
            // EIO stands in when the failed open left no error number.
            printError(QStringLiteral("%1: %2").arg(
                shownName, QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
            outcome.unreadable = true;
            return;
        }
        // A file changed during the reading may have given a mixture of old and new bytes, on
        // which no edit can be based.
        if (!(stampOf(path) == before)) {
            printError(
                QCoreApplication::translate("PageFix", "%1: changed while it was read; not written")
                    .arg(shownName));
            outcome.unreadable = true;
            return;
        }
        // The loader and the cache are made anew for each page, so a sheet rewritten for an
        // earlier page is not answered from that page's cache.
        FileSheetLoader loader;
        SheetCache cache(loader);
        PageStyle style;
        // The check reads this converted text, while the plan below works on the bytes as they
        // were read. It has a name of its own so that it lives as long as the source made from it.
        const std::string text = PageTextForReading(bytes);
        StringByteSource source(text);
        const FileScanStatus status = ReadPageStyle(source, name, cache, style);
        FileCheck check = CheckPageStyle(style, options);
        // The scan's status has to be in place before checked() is asked and FormatFileError words
        // the reason.
        check.scan = status;
        // Reported in the words --check uses, from the same "PageCheck" templates, and counted as
        // unreadable, which gives exit status 2.
        if (!check.checked()) {
            PageCheckTexts texts;
            texts.translateAll([](const std::string &t) {
                return local(QCoreApplication::translate("PageCheck", t.c_str()));
            });
            printError(QString::fromLocal8Bit(FormatFileError(EscapedFileName(name), check,
                status.systemError ? std::strerror(status.systemError) : "", texts)));
            outcome.unreadable = true;
            return;
        }
        // A page that passes is not planned or written and prints no line.
        if (check.passes())
            return;

        PageColourTargets targets;
        ContrastMend light = MendPageCheck(check.page, m_request.level);
        ContrastMend dark;
        if (check.hasDark)
            dark = MendPageCheck(check.dark, m_request.level);
        targets.light = light.colours;
        // Set only when the page has a dark scheme; otherwise the targets carry no dark colours
        // for the planner.
        if (check.hasDark)
            targets.dark = dark.colours;
        // Round 0 is the light scheme, round 1 the dark one, which is left out when the page has
        // none.
        for (int r = 0; r < (check.hasDark ? 2 : 1); ++r) {
            const ContrastMend &m = r == 1 ? dark : light;
            for (int e = 0; e < kColourElementCount; ++e) {
                if (!m.unmendable[std::size_t(e)])
                    continue;
                // Makes the exit status 1 but does not end the work: the colours that can be
                // mended are still planned and written.
                outcome.unmended = true;
                printLine(QCoreApplication::translate(
                    "PageFix", "%1: %2 cannot be mended: no colour passes its checks")
                              .arg(shownName, elementName(r == 1, ColourElement(e))));
            }
        }
        // Neither scheme has a colour to change, so there is nothing to plan.
        if (!light.any() && !dark.any())
            return;

        // The plan holds the changes to print, the notes and the new bytes of each file; nothing
        // reaches the disk until writePageFile below, which is what lets --dry-run print the same
        // lines.
        const PageEditPlan plan = PlanPageColours(name, bytes, targets, m_request.inSheets, loader);
        for (const PageColourChange &c : plan.changes) {
            const PageCheck &p = c.dark ? check.dark : check.page;
            // A text or link colour is measured against the background; a changed background has
            // no such partner and is measured against the text.
            const double ratio = ContrastRatio(c.to,
                c.element == ColourElement::BGCOLOR ? p.colours[ColourElement::TEXT]
                                                    : p.colours[ColourElement::BGCOLOR]);
            const std::string file = c.file == name ? name : c.file;
            printLine(QStringLiteral("%1:%2: %3 #%4 \u2192 #%5 (%6)")
                          .arg(shown(file))
                          .arg(c.line)
                          .arg(elementName(c.dark, c.element),
                              QString::fromStdString(FormatColourValue(c.from)),
                              QString::fromStdString(FormatColourValue(c.to)), ratioText(ratio)));
        }
        for (const PageEditNote &n : plan.notes) {
            // These four kinds count as a check left unmended and lead to exit status 1; the other
            // notes are printed without changing the status.
            if (n.kind == PageEditNote::Kind::ImportantElsewhere
                || n.kind == PageEditNote::Kind::NotComputed
                || n.kind == PageEditNote::Kind::NotWritten
                || n.kind == PageEditNote::Kind::BrokenBodyTag)
                outcome.unmended = true;
            printLine(pageEditNoteText(n, shownName));
        }
        for (const PageEditFile &f : plan.files) {
            if (f.path == name)
                continue;
            // Looks among the pages of this run for others that link the sheet, since a change in
            // it reaches them too. The line is also printed in a dry run.
            const int others = OtherPagesLinking(f.path, path, m_paths);
            printLine(sheetSharingText(shown(f.path), others));
        }
        // Nothing was written, so the check at the end would only see the old page; the status
        // rests on what was found so far.
        if (m_request.dryRun)
            return;

        // The page as it was read, or nothing is written.
        if (!(stampOf(path) == before)) {
            printError(QCoreApplication::translate(
                "PageFix", "%1: changed on disk since it was read; not written")
                           .arg(shownName));
            outcome.unreadable = true;
            return;
        }
        // Sheets first: a page is never left pointing at colours that are not
        // yet written.
        std::vector<const PageEditFile *> order;
        // The list holds pointers into plan.files, so that vector must stay unchanged until the
        // writing is done.
        for (const PageEditFile &f : plan.files) {
            if (f.path != name)
                order.push_back(&f);
        }
        for (const PageEditFile &f : plan.files) {
            if (f.path == name)
                order.push_back(&f);
        }
        for (const PageEditFile *f : order) {
            QString reason;
            QStringList leftCopies;
            // The page's path is decoded from the argument's own bytes, a sheet's from the name in
            // the plan.
            const QString target = f->path == name
                ? QFile::decodeName(argument)
                : QFile::decodeName(QByteArray::fromStdString(f->path));
            if (f->path != name) {
                // A sheet is written only while it holds what the plan read.
                std::string now;
                int readError = 0;
                // Compares the whole content, as no stamp was kept for the sheets.
                if (!readBytes(f->path, now, readError) || now != f->before) {
                    printError(QCoreApplication::translate(
                        "PageFix", "%1: changed on disk since it was read; not written")
                                   .arg(shown(f->path)));
                    outcome.unreadable = true;
                    // Leaves the remaining files alone. Sheets written earlier in this loop stay
                    // written; the page comes last and is untouched.
                    return;
                }
            }
            if (!writePageFile(target, f->bytes, reason, leftCopies)) {
                // writePageFile may fail without a reason, and the message then has a text of its
                // own.
                printError(QCoreApplication::translate("PageFix", "%1: cannot write: %2")
                               .arg(shown(f->path),
                                   reason.isEmpty() ? QCoreApplication::translate(
                                       "PageFix", "no place for a page")
                                                    : reason));
                const QString note = leftCopiesNote(leftCopies);
                if (!note.isEmpty())
                    printError(note);
                outcome.unreadable = true;
                return;
            }
            printLine(QCoreApplication::translate("PageFix", "wrote %1").arg(shown(f->path)));
        }
        // What the page shows now.
        const FileCheck after = CheckFile(path, options);
        if (after.checked() && !after.passes())
            outcome.unmended = true;
    }

    const PageFixRequest &m_request;
    std::vector<std::filesystem::path> m_paths;
};

} // namespace

bool pageFixRequested(int argc, const char *const argv[])
{
    return CommandOptionGiven(argc, argv, {"--fix"});
}

int runPageFix(int argc, char *argv[])
{
    // Must exist before parse, for the translated messages and the argument list on Windows, and
    // stays until the run is over.
    const PageCommandRun run(argc, argv);
    PageFixRequest request;
    if (const auto error = parse(nativeArguments(argc, argv), request))
        return CommandUsageError(local(*error));
    std::vector<std::filesystem::path> paths;
    // Built in the order of request.files, which PageFixRun relies on to pair names with paths.
    for (const QByteArray &file : request.files)
        paths.push_back(nativePath(file));
    const Outcome outcome = PageFixRun(request, paths).run();
    std::fflush(stdout);
    // Unreadable outranks unmended: a run with one page of each kind ends with 2.
    if (outcome.unreadable)
        return 2;
    return outcome.unmended ? 1 : 0;
}
