// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_check_command.h"

#include "app/command_line_arguments.h"
#include "app/page_command_output.h"
#include "core/file_name_text.h"
#include "core/page_check_report.h"
#include "services/native_file_name.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The context of every text of the checker, the core's templates as well.
constexpr const char *kContext = "PageCheck";

// What parse read from the command line. The file names stay the bytes they were given as, since
// they are turned into paths and put into the JSON from these bytes; only the messages show an
// escaped form.
struct PageCheckRequest
{
    PageCheckOptions options;
    bool verbose = false;
    bool json = false;
    QList<QByteArray> files;
};

// The lines go to stdio without further conversion, so they must already be in the locale's
// encoding.
std::string local(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

// The text reaches translate through a variable, where lupdate cannot see it, so callers mark the
// literal with QT_TRANSLATE_NOOP.
std::string translated(const char *text)
{
    return local(QCoreApplication::translate(kContext, text));
}

// A template of a line in the user's language. The file and line are not
// part of the templates, so that "FILE:LINE: " reads the same in every
// language.
std::string translatedTemplate(const std::string &text)
{
    return local(QCoreApplication::translate(kContext, text.c_str()));
}

// Finds the vision of a name in any letter case; an unknown name gives nullopt, which parse turns
// into an error.
std::optional<Vision> visionFrom(const QByteArray &value)
{
    const QByteArray lower = value.toLower();
    if (lower == "normal")
        return Vision::Normal;
    // The remaining values run from 1 to kVisionCount - 1. The value was lowered above, so a name
    // from VisionName matches only if it is in lower case itself.
    for (int v = 1; v < kVisionCount; ++v) {
        const std::string_view name = VisionName(static_cast<Vision>(v));
        if (lower == QByteArray(name.data(), qsizetype(name.size())))
            return static_cast<Vision>(v);
    }
    return std::nullopt;
}

// Reads the arguments after the program's name; an error text when they
// cannot be run.
std::optional<std::string> parse(const QList<QByteArray> &arguments, PageCheckRequest &request)
{
    // Set by "--"; from then on even "--check" or "--level" is taken as a file name.
    bool filesOnly = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments.at(i);
        // The size test makes a lone "-" and an empty argument file names instead of unknown
        // options.
        if (filesOnly || argument.size() < 2 || !argument.startsWith('-')) {
            request.files.append(argument);
            continue;
        }
        if (argument == "--") {
            filesOnly = true;
            continue;
        }
        // The option that chose this command; it carries nothing more and may be repeated.
        if (argument == "--check" || argument == "-c")
            continue;
        if (argument == "--verbose") {
            request.verbose = true;
            continue;
        }

        // --name=VALUE or --name VALUE
        QByteArray name = argument;
        std::optional<QByteArray> value;
        // The first "=" splits: "--level=AA" gives "--level" and "AA". "--level=" gives an empty
        // value, which is not the same as none: the next argument is not taken in its place, and
        // the empty level is refused below.
        if (const qsizetype equals = argument.indexOf('='); equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        // Tested before a value is looked for, so that an unknown option at the end of the line is
        // reported as unknown, not as lacking a value.
        if (name != "--level" && name != "--vision" && name != "--format")
            return local(QCoreApplication::translate("PageCheck", "unknown option %1")
                             .arg(ShownArgument(argument)));
        if (!value) {
            if (i + 1 == arguments.size())
                return local(QCoreApplication::translate("PageCheck", "%1 needs a value")
                                 .arg(QString::fromLatin1(name)));
            // The next argument is the value whatever it looks like: "--level --verbose" is
            // refused because "--verbose" is no level. Moving the index on keeps the value from
            // being read again as a file.
            value = arguments.at(++i);
        }
        const QString shown = ShownArgument(*value);
        // Each option overwrites what an earlier one set, so of "--level=AA --level=AAA" the last
        // counts.
        if (name == "--level") {
            const auto level = CheckLevelFrom(*value);
            if (!level)
                return local(
                    QCoreApplication::translate("PageCheck", "--level is AA or AAA, not \"%1\"")
                        .arg(shown));
            request.options.level = *level;
        } else if (name == "--vision") {
            const auto vision = visionFrom(*value);
            if (!vision)
                return local(QCoreApplication::translate("PageCheck",
                    "--vision is protanopia, deuteranopia, tritanopia, achromatopsia or normal, "
                    "not \"%1\"")
                                 .arg(shown));
            request.options.vision = *vision;
        } else {
            // Compared exactly, so "JSON" is refused, although the level and the vision are read
            // in any letter case.
            if (*value == "json")
                request.json = true;
            else if (*value == "text")
                request.json = false;
            else
                return local(
                    QCoreApplication::translate("PageCheck", "--format is text or json, not \"%1\"")
                        .arg(shown));
        }
    }
    if (request.files.isEmpty())
        return translated(QT_TRANSLATE_NOOP("PageCheck", "--check needs at least one file"));
    return std::nullopt;
}

// The phrase of a count in the user's language; English when no
// translation is installed, whose plural forms Qt would leave as "(s)".
std::string countPhrase(const char *source, int count, const std::string &english)
{
    // Without a translation Qt only puts the number in: for 3 files "%n file(s)" comes back as "3
    // file(s)". That equals the source filled in the same way, which is how a missing translation
    // is recognised.
    const QString text = QCoreApplication::translate(kContext, source, nullptr, count);
    if (text == QString::fromLatin1(source).replace(QLatin1String("%n"), QString::number(count)))
        return english;
    return local(text);
}

// Empty for 0, so that no message quotes strerror's text for "no error" as a reason.
std::string systemErrorText(int error)
{
    return error != 0 ? std::string(std::strerror(error)) : std::string();
}

// Standard output, remembering why the first write to it failed.
class ResultsOutput
{
public:
    // Output is buffered, so a write may succeed here and fail only at a later flush; a caller
    // must flush before it asks failed().
    void write(const std::string &text)
    {
        // Cleared so that note() cannot pick up a number left over from some earlier call.
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
            note();
    }
    void flush()
    {
        errno = 0;
        if (std::fflush(stdout) != 0)
            note();
    }
    // ferror also covers a failure that did not pass through this class, such as the flush of
    // standard output in PrintCommandError.
    bool failed() const { return m_error != 0 || std::ferror(stdout); }
    // The system's error number, 0 when it gave none.
    int error() const { return m_error > 0 ? m_error : 0; }

private:
    void note()
    {
        // The first failure is kept, as later ones may only follow from it. -1 marks a failure
        // without a system number, so that failed() still holds while error() gives 0.
        if (m_error == 0)
            m_error = errno != 0 ? errno : -1;
    }

    // 0 while nothing failed, a positive errno after a failure, or -1 when errno was not set.
    int m_error = 0;
};

} // namespace

bool pageCheckRequested(int argc, const char *const argv[])
{
    return CommandOptionGiven(argc, argv, {"--check", "-c"});
}

int runPageCheck(int argc, char *argv[])
{
    // Comes first: the messages of parse need the catalogues it installs, and on Windows
    // nativeArguments reads the arguments from the application object. Qt keeps a reference to
    // argc, which lives here as long as the object does.
    const PageCommandRun run(argc, argv);

    PageCheckRequest request;
    if (const auto error = parse(nativeArguments(argc, argv), request))
        return CommandUsageError(*error);

    PageCheckTexts texts;
    texts.translateAll([](const std::string &text) { return translatedTemplate(text); });
    // The figures in prose follow the locale ("2,07:1" in German); the JSON
    // keeps its own.
    const QLocale locale;
    // A measured ratio has two decimals throughout, so 3 reads "3.00:1" in English.
    texts.formatRatio = [locale](double ratio) {
        return local(
            QCoreApplication::translate("Contrast", "%1:1").arg(locale.toString(ratio, 'f', 2)));
    };
    // A required ratio takes as few digits as it needs: 4.5 gives "4.5:1" and 3 gives "3:1".
    texts.formatNeededRatio = [locale](double ratio) {
        return local(QCoreApplication::translate("Contrast", "%1:1")
                         .arg(locale.toString(ratio, 'g', QLocale::FloatingPointShortest)));
    };

    // Holds one path per name in the order of request.files; the callback below relies on it when
    // it uses the index of a result to find the name.
    std::vector<std::filesystem::path> paths;
    paths.reserve(std::size_t(request.files.size()));
    for (const QByteArray &file : request.files)
        paths.push_back(nativePath(file));

    int failing = 0;
    int unchecked = 0;
    ResultsOutput results;
    CheckFiles(paths, request.options, CheckThreadCount(paths.size()),
        [&](std::size_t index, const FileCheck &check) {
            const QByteArray &name = request.files.at(qsizetype(index));
            const std::string_view bytes(name.constData(), std::size_t(name.size()));
            // The JSON escapes the name itself; a line must, or a name could
            // split it or steer the terminal.
            const std::string shown = EscapedFileName(bytes);
            if (!check.checked()) {
                ++unchecked;
                // Flushed here so that a failure is noted with its error number; PrintCommandError
                // flushes standard output too, but does not look at the result.
                results.flush();
                PrintCommandError(
                    FormatFileError(shown, check, systemErrorText(check.scan.systemError), texts));
            } else if (!check.passes()) {
                ++failing;
            }
            // The JSON has an object for a file that could not be checked as well; in the text
            // form such a file has only its line on standard error.
            if (request.json)
                results.write(FormatCheckJson(bytes, check, request.options));
            else if (check.checked())
                results.write(
                    FormatFileCheckLines(shown, check, request.options, request.verbose, texts));
        });

    // The JSON output gets no summary, so that it holds nothing but the objects.
    if (!request.json) {
        // Counts the files that could not be checked too: with 3 files, one failing and one
        // unreadable, the figures are 3, 1 and 1.
        const int files = int(paths.size());
        const std::string summary
            = FormatCheckSummary(countPhrase(QT_TRANSLATE_N_NOOP("PageCheck", "%n file(s)"), files,
                                     EnglishFileCount(files)),
                countPhrase(QT_TRANSLATE_N_NOOP("PageCheck", "%n fail(s)"), failing,
                    EnglishFailingCount(failing)),
                countPhrase(QT_TRANSLATE_N_NOOP("PageCheck", "%n could not be checked"), unchecked,
                    EnglishUncheckedCount(unchecked)),
                unchecked, texts);
        results.write(summary + '\n');
    }
    // A verdict that never reached its reader is no pass: a full disk, a
    // file-size limit or a closed pipe makes the run fail.
    results.flush();
    // Comes before the verdicts, so lost results give 2 even when each page passed.
    if (results.failed()) {
        if (results.error() != 0)
            PrintCommandError(
                local(QCoreApplication::translate("PageCheck", "cannot write the results: %1")
                          .arg(QString::fromLocal8Bit(systemErrorText(results.error())))));
        else
            PrintCommandError(
                translated(QT_TRANSLATE_NOOP("PageCheck", "cannot write the results")));
        return 2;
    }
    // A file that could not be checked outranks a failing one: with one of each the status is 2,
    // not 1.
    if (unchecked > 0)
        return 2;
    return failing > 0 ? 1 : 0;
}
