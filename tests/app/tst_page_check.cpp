// SPDX-License-Identifier: GPL-3.0-or-later
// swatchling --check, run as the real program with no display, no Qt
// platform and an empty settings folder; every figure it prints is worked out
// again here from the WCAG definition.
#include "tests/core/wcag_reference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <csignal>
#include <functional>
#include <utility>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Writes small HTML pages into a temporary folder, runs the real program on them as a child
// process and compares its exit status, standard output and standard error with text built here.
// The helpers above the class produce the expected lines from five colours, and run() starts the
// program for most tests; two tests start their own process because they need a shell or a
// redirected output. The colours travel as a list whose positions match kNames, so names, enum
// values and colour lists must keep one order. The tests share one page folder, whose files
// outlive the test that wrote them, and one settings folder that has to stay empty.
constexpr const char *kNames[] = {"BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK"};
// These values index kNames and a Colours list alike: LINK is 2, so kNames[LINK] is "LINK" and
// colours[LINK] is the third colour of a row. A reordering here has to be made in the names and in
// each colour list of the rows too.
enum { BG, TEXT, LINK, VLINK, ALINK };

// The seven checks in the order they are printed: the four lines on the
// background, then the three links against the text.
constexpr std::array<std::pair<int, int>, 7> kChecks {
    {{TEXT, BG}, {LINK, BG}, {VLINK, BG}, {ALINK, BG}, {LINK, TEXT}, {VLINK, TEXT}, {ALINK, TEXT}}};

using Colours = QList<uint>; // five 0xRRGGBB, defaults filled in

// What one start of the program left behind. The defaults describe a run that gave no usable
// result: run() fills in the status and both outputs only after a normal exit, so after a crash or
// a timeout the outputs are empty and the status matches no expected one.
struct Run
{
    int exitCode = -1; // also when the program did not end by itself
    // Tells a program that could not be started from one that started and then ended badly, as
    // exitCode is -1 for both. noThreadsToSpare() uses it to skip where the system refuses the
    // start.
    bool started = true;
    QByteArray out;
    QByteArray err;
};

// Pads to six digits, so 0x0066CC becomes "#0066CC" and not "#66CC", and turns the digits to upper
// case, the form the program prints whatever the page used.
QString hex(uint rgb)
{
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// A passing ratio to the nearest hundredth, a failing one rounded down, so
// that 4.499 never shows as the 4.50 it misses.
QString ratioText(double ratio, bool passes)
{
    // The small addend keeps floor() from losing a hundredth to binary rounding: 4.35 * 100 comes
    // out just below 435 and would otherwise show as 4.34. A real shortfall is far larger, so
    // 4.499 gives 449.9, then 449, and shows as 4.49.
    const double shown = passes ? ratio : std::floor(ratio * 100 + 1e-9) / 100;
    return QString::number(shown, 'f', 2) + QStringLiteral(":1");
}

// The line the program prints for one check, as a user reads it: the file
// and the line where the page sets its colours, each colour the page leaves
// to the browser marked so.
QString expectedLine(const QString &file, int line, const Colours &colours,
    std::pair<int, int> check, double needed, const QStringList &defaults = {})
{
    // bg is whatever fg is measured against, so in the last three of kChecks it is TEXT and not
    // the background. The word "against", the 3:1 threshold and the shorter verdict below all hang
    // on that one comparison.
    const auto [fg, bg] = check;
    // Looks the element up by name in defaults, so a colour is marked by where it came from and
    // not by its value: a page that sets alink="#ff0000" itself gets no mark.
    const auto shown = [&](int e) {
        return defaults.contains(QLatin1String(kNames[e]))
            ? hex(colours[e]) + QStringLiteral(" (browser default)")
            : hex(colours[e]);
    };
    const double ratio = wcag::ratio(colours[fg], colours[bg]);
    // The unrounded ratio is compared, so 4.499 fails 4.5 whatever ratioText() shows. Links
    // against the text need 3:1 at either level; only the checks on the background use the level's
    // own 4.5 or 7.
    const bool passes = ratio >= (bg == TEXT ? 3.0 : needed);
    // The level is named only where it sets the threshold, so link against text reads "fails
    // (needs 3:1)" and the others "fails AA (needs 4.5:1)". QString::number() drops needless
    // decimals, which turns 7.0 into "7".
    const QString verdict = bg == TEXT
        ? QStringLiteral("%1 (needs 3:1)").arg(passes ? "passes" : "fails")
        : QStringLiteral("%1 %2 (needs %3:1)")
              .arg(passes ? "passes" : "fails", needed == 7.0 ? "AAA" : "AA",
                  QString::number(needed));
    // All nine strings go in with one arg() call, which replaces the places in a single pass, so a
    // percent sign in a file name is not taken for a place of its own. The grey.html row gives
    // "grey.html:1: TEXT #999999 on BGCOLOR #FFFFFF: 2.84:1, fails AA (needs 4.5:1)".
    return QStringLiteral("%1:%2: %3 %4 %5 %6 %7: %8, %9")
        .arg(file, QString::number(line), QLatin1String(kNames[fg]), shown(fg),
            bg == TEXT ? QStringLiteral("against") : QStringLiteral("on"),
            QLatin1String(kNames[bg]), shown(bg), ratioText(ratio, passes), verdict);
}

// The lines of --verbose that say where each of the five colours of a page
// with only <BODY> attributes comes from.
QStringList expectedSources(
    const QString &file, int line, const Colours &colours, const QStringList &defaults)
{
    QStringList lines;
    for (int e = 0; e < 5; ++e) {
        const QString name = QLatin1String(kNames[e]);
        // A colour from the page repeats file and line as its origin, as in "good.html:2: TEXT
        // #000000 from good.html:2 (<body text>)". That repetition holds because these pages have
        // just one place that sets colours.
        lines << (defaults.contains(name)
                ? QStringLiteral("%1:%2: %3 %4 (browser default)")
                      .arg(file, QString::number(line), name, hex(colours[e]))
                : QStringLiteral("%1:%2: %3 %4 from %1:%2 (<body %5>)")
                      .arg(file, QString::number(line), name, hex(colours[e]), name.toLower()));
    }
    return lines;
}

// Starts with the byte order mark FF FE, by which a reader can tell the encoding. size() counts
// 16-bit units, hence twice as many bytes are appended: "<" becomes 3C 00.
QByteArray utf16le(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

// QtTest runs the private slots in the order they are declared, calling a slot once for each row
// that its _data partner adds. The object lives through the whole run, so pages written by one row
// are still there for the next, and a test that needs a name to be free or a sheet to be empty has
// to see to it itself.
class TestPageCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stands in for both the home and the configuration folder of the program. No test writes into
    // it, so an entry that cleanup() finds there came from the program.
    QTemporaryDir m_configHome;

    // inChild runs in the child before the program starts (a limit, another
    // user); it ends the child with status 125 when it cannot do its part.
    Run run(const QStringList &arguments, const std::function<void()> &inChild = {},
        const QList<std::pair<QString, QString>> &moreEnvironment = {})
    {
        // Order matters here: the caller's additions go in first, then the display variables are
        // taken out and the folders and locale are set, so moreEnvironment cannot undo what the
        // tests rely on.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : moreEnvironment)
            environment.insert(name, value);
        // Without these the program can neither reach a display nor be told which platform plugin
        // to use, so a check that tried to open a window would fail here even on a developer's
        // desktop.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome.path());
        environment.insert(QStringLiteral("HOME"), m_configHome.path());
        // Pins the language of the system's messages, since rows compare texts such as "Permission
        // denied" word for word, and makes UTF-8 the encoding of names and output.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        // Lets the tests pass bare names such as "good.html", which are then also the names the
        // program prints, so the expected lines do not contain the random path of the temporary
        // folder.
        program.setWorkingDirectory(m_dir.path());
#ifdef Q_OS_UNIX
        if (inChild)
            program.setChildProcessModifier(inChild);
#else
        Q_UNUSED(inChild);
#endif
        program.start(QStringLiteral(SWATCHLING_PROGRAM), arguments);
        Run result;
        // Returns false after a minute and also when the program never started. A program still
        // running then is killed when the QProcess goes out of scope, so a hang costs one failed
        // row and not the whole run.
        const bool finished = program.waitForFinished(60000);
        result.started = program.error() != QProcess::FailedToStart;
        // Leaves before the outputs are read, so half the output of a killed or crashed program is
        // never compared as if it were a result.
        if (!finished || program.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = program.exitCode();
        result.out = program.readAllStandardOutput();
        result.err = program.readAllStandardError();
        return result;
    }

private slots:
    // QtTest calls this after each row and not just after each test function, so the row that
    // touched the settings folder is the one reported.
    void cleanup()
    {
        // Nothing was read from or written to the settings.
        QCOMPARE(QDir(m_configHome.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList());
    }

    void onePage_data();
    void onePage();
    void styledPages_data();
    void styledPages();
    void severalPagesInTheirOrder();
    void simulatedVision();
    void nameThatIsNoText();
    void namesThatCouldSteerTheTerminal_data();
    void namesThatCouldSteerTheTerminal();
    void noThreadsToSpare();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void wrongCommandLines_data();
    void wrongCommandLines();
};

// One row describes a file, how to make it and what the program should say about it. An empty
// colours list marks a row whose file cannot be checked: onePage() then expects status 2 and the
// row's message, and line and defaults have no effect.
void TestPageCheck::onePage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: made by the row's kind
    QTest::addColumn<QString>("kind"); // "file", "directory", "fifo", "missing", "unreadable"
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Colours>("colours"); // empty when the file cannot be checked
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("error"); // the JSON's word
    QTest::addColumn<QString>("message"); // on standard error
    QTest::addColumn<int>("line"); // where the page sets its colours

    const QByteArray good
        = R"(<body bgcolor="#ffffff" text="#000000" link="#0066cc" vlink="#9933cc" alink="#cc3300">)";
    // The colours of the tag above in the order of kNames. On white the three links reach about
    // 5.57, 5.68 and 5.20, and against black text more than 3, so the same tag passes at AA and
    // fails at AAA, where 7 is needed.
    const Colours goodColours {0xFFFFFF, 0x000000, 0x0066CC, 0x9933CC, 0xCC3300};
    const QString all = QStringLiteral("file");

    QTest::newRow("passing") << "good.html" << QByteArray("<html>\n" + good + "\n</html>\n") << all
                             << QStringList() << goodColours << QStringList() << ""
                             << "" << 2;
    // Only the three links on the background fail here. Black on white stays above 7, and the
    // three checks against the text keep their 3:1 at this level.
    QTest::newRow("passing AA, failing AAA")
        << "good.html" << good << all << QStringList {"--level=AAA"} << goodColours << QStringList()
        << ""
        << "" << 1;
    // The ratio is about 2.849, which the nearest hundredth would show as 2.85; as a failing
    // figure it is rounded down to 2.84. The black links pass on white and also against the grey
    // text, so one line is expected.
    QTest::newRow("failing text")
        << "grey.html"
        << QByteArray(
               R"(<BODY BGCOLOR="#FFFFFF" TEXT="#999999" LINK="#000000" VLINK="#000000" ALINK="#000000">)")
        << all << QStringList() << Colours {0xFFFFFF, 0x999999, 0x000000, 0x000000, 0x000000}
        << QStringList() << ""
        << "" << 1;
    // Pure blue on white reaches about 8.59, but against black text only 2.44, short of 3, so a
    // link can pass on the background and still fail beside the text. The values are unquoted,
    // which the program has to accept too.
    QTest::newRow("failing link against text")
        << "blue.html"
        << QByteArray(
               R"(<body bgcolor=#ffffff text=#000000 link=#0000ff vlink=#9933cc alink=#cc3300>)")
        << all << QStringList() << Colours {0xFFFFFF, 0x000000, 0x0000FF, 0x9933CC, 0xCC3300}
        << QStringList() << ""
        << "" << 1;
    QTest::newRow("missing attributes take the browser's defaults")
        << "dark.html" << QByteArray("<body\r\n  bgcolor=\"#223344\">\r\n") << all
        << QStringList {"--level", "AAA"}
        << Colours {0x223344, 0x000000, 0x0000EE, 0x551A8B, 0xFF0000}
        << QStringList {"TEXT", "LINK", "VLINK", "ALINK"} << ""
        << "" << 2;
    QTest::newRow("UTF-16") << "wide.html" << utf16le("<html>\n" + good + "\n") << all
                            << QStringList() << goodColours << QStringList() << ""
                            << "" << 2;
    QTest::newRow("no tag, no sheet")
        << "none.html" << QByteArray("<html><p>no body</p></html>\n") << all << QStringList()
        << Colours() << QStringList() << "no-tag"
        << "none.html: holds neither a <BODY> tag nor a style sheet" << 0;
    QTest::newRow("tag never closed")
        << "open.html" << QByteArray("<body bgcolor=#ffffff\n") << all << QStringList() << Colours()
        << QStringList() << "tag-not-closed"
        << "open.html: its <BODY> tag is not closed" << 0;
    QTest::newRow("unreadable") << "secret.html" << good << "unreadable" << QStringList()
                                << Colours() << QStringList() << "cannot-open"
                                << "secret.html: cannot be opened: Permission denied" << 0;
    QTest::newRow("a directory") << "folder.html" << QByteArray() << "directory" << QStringList()
                                 << Colours() << QStringList() << "directory"
                                 << "folder.html: is a directory" << 0;
    // Opening a FIFO for reading waits until someone opens it for writing, and nobody does here. A
    // program that opened it without looking first would hang until run() gives up, and the status
    // would be -1 instead of 2.
    QTest::newRow("a FIFO") << "pipe.html" << QByteArray() << "fifo" << QStringList() << Colours()
                            << QStringList() << "not-a-regular-file"
                            << "pipe.html: is not a regular file" << 0;
    QTest::newRow("nothing of that name")
        << "gone.html" << QByteArray() << "missing" << QStringList() << Colours() << QStringList()
        << "no-such-file"
        << "gone.html: no such file" << 0;
}

void TestPageCheck::onePage()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(QStringList, options);
    QFETCH(Colours, colours);
    QFETCH(QStringList, defaults);
    QFETCH(QString, error);
    QFETCH(QString, message);
    QFETCH(int, line);

    const QString path = m_dir.filePath(file);
    // The folder is shared by all rows, so what an earlier one left under this name has to go.
    // remove() deletes files and rmdir() folders; usually at least one of them finds nothing to
    // do, which is why neither result is looked at.
    QFile::remove(path);
    QDir(m_dir.path()).rmdir(file);
    // The file is written with normal permissions even for the unreadable row, which loses them
    // only afterwards. The inner scope closes the file, so its content is on disk before the
    // program starts.
    if (kind == QLatin1String("file") || kind == QLatin1String("unreadable")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    if (kind == QLatin1String("unreadable")) {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            QSKIP("permissions do not stop root; the folder, FIFO and missing rows stand in");
        // An empty set of permissions takes the owner's read bit away as well, which is what makes
        // opening fail for the user running the test.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
#else
        QSKIP("permission bits that keep the owner out are the POSIX systems' own");
#endif
    }
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir(m_dir.path()).mkdir(file));
    if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
        QSKIP("FIFOs are the POSIX systems' own");
#endif
    }

    // Joining the options first finds the level in either spelling, "--level=AAA" or "--level"
    // followed by "AAA".
    const double needed = options.join(u' ').contains(QLatin1String("AAA")) ? 7.0 : 4.5;
    QStringList failingLines;
    QStringList allLines;
    for (const auto &check : kChecks) {
        // Leaves both lists empty for a file that cannot be checked, so that only the summary line
        // remains to be expected on standard output.
        if (colours.isEmpty())
            break;
        const QString text = expectedLine(file, line, colours, check, needed, defaults);
        allLines << text;
        // Relies on the form expectedLine() gives its verdict, where a comma and a space come
        // before "fails". A change of that wording would silently empty this list of failing
        // lines.
        if (text.contains(QLatin1String(", fails")))
            failingLines << text;
    }
    // With --verbose the five origins come before the seven checks, so a page that can be checked
    // prints twelve lines and the summary. simulatedVision() counts on the same order when it
    // skips five lines.
    if (!colours.isEmpty())
        allLines = expectedSources(file, line, colours, defaults) + allLines;

    // The lines: failing checks only, then all of them with --verbose.
    for (const bool verbose : {false, true}) {
        QStringList arguments {QStringLiteral("--check")};
        arguments << options;
        if (verbose)
            arguments << QStringLiteral("--verbose");
        arguments << file;
        const Run result = run(arguments);
        QStringList lines = verbose ? allLines : failingLines;
        if (colours.isEmpty()) {
            // Status 2 stands for a file that could not be checked, apart from 1 for a page that
            // fails and 0 for one that passes. The reason goes to standard error, while the
            // summary still goes to standard output.
            QCOMPARE(result.exitCode, 2);
            QCOMPARE(result.err, QByteArray("swatchling: " + message.toUtf8() + '\n'));
            lines << QStringLiteral("1 file, 0 fail, 1 could not be checked");
        } else {
            QCOMPARE(result.exitCode, failingLines.isEmpty() ? 0 : 1);
            QCOMPARE(result.err, QByteArray());
            lines << (failingLines.isEmpty() ? QStringLiteral("1 file, 0 fail")
                                             : QStringLiteral("1 file, 1 fails"));
        }
        // Compares the whole output, so an extra line, a missing one or a wrong order fails. For a
        // passing page without --verbose the summary is the only line.
        QCOMPARE(QString::fromUtf8(result.out), lines.join(u'\n') + u'\n');
    }

    // The same with -c and one JSON object.
    const Run result = run(
        QStringList {QStringLiteral("-c"), QStringLiteral("--format=json")} << options << file);
    QCOMPARE(result.exitCode, colours.isEmpty() ? 2 : (failingLines.isEmpty() ? 0 : 1));
    // One file gives one object on a single line ended by a line break, which lets a reader take
    // the output apart line by line.
    QCOMPARE(result.out.count('\n'), 1);
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(result.out, &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    QCOMPARE(json.value(u"file").toString(), file);
    QCOMPARE(json.value(u"level").toString(), needed == 7.0 ? "AAA" : "AA");
    QCOMPARE(json.value(u"vision").toString(), "normal");
    if (colours.isEmpty()) {
        QCOMPARE(json.value(u"error").toString(), error);
        // The object holds either an error or the checks, never both; the counterpart for a page
        // that was checked follows below.
        QVERIFY(!json.contains(u"checks"));
        return;
    }
    QVERIFY(!json.contains(u"error"));
    QCOMPARE(json.value(u"passes").toBool(), failingLines.isEmpty());
    QCOMPARE(json.value(u"failures").toInt(), failingLines.size());
    const QJsonObject jsonColours = json.value(u"colours").toObject();
    for (int e = 0; e < 5; ++e)
        QCOMPARE(jsonColours.value(QLatin1String(kNames[e])).toString(), hex(colours[e]));
    QStringList jsonDefaults;
    for (const QJsonValue &name : json.value(u"defaults").toArray())
        jsonDefaults << name.toString();
    // Compared as lists, so the names must also come in the order of kNames.
    QCOMPARE(jsonDefaults, defaults);

    const QJsonArray checks = json.value(u"checks").toArray();
    QCOMPARE(checks.size(), qsizetype(kChecks.size()));
    // The JSON lists the checks in the order of the text lines, so position i in the array belongs
    // to kChecks[i]. The size is compared first, which keeps that index inside the array.
    for (qsizetype i = 0; i < checks.size(); ++i) {
        const QJsonObject check = checks.at(i).toObject();
        const auto [fg, bg] = kChecks[std::size_t(i)];
        const double ratio = wcag::ratio(colours[fg], colours[bg]);
        const double least = bg == TEXT ? 3.0 : needed;
        QCOMPARE(check.value(u"element").toString(), kNames[fg]);
        QCOMPARE(check.value(u"against").toString(), kNames[bg]);
        QCOMPARE(check.value(u"colour").toString(), hex(colours[fg]));
        QCOMPARE(check.value(u"against_colour").toString(), hex(colours[bg]));
        // With normal vision the colour as seen is the page's own colour. simulatedVision() covers
        // the case where the two differ.
        QCOMPARE(check.value(u"seen").toString(), hex(colours[fg]));
        QCOMPARE(check.value(u"seen_against").toString(), hex(colours[bg]));
        // The program and the reference compute the figure separately, so the last digits may
        // differ. A tolerance of 1e-9 allows for that and still catches a figure that was rounded
        // for display before it reached the JSON.
        QVERIFY(qAbs(check.value(u"luminance").toDouble() - wcag::luminance(colours[fg])) < 1e-9);
        QVERIFY(qAbs(check.value(u"against_luminance").toDouble() - wcag::luminance(colours[bg]))
            < 1e-9);
        QVERIFY(qAbs(check.value(u"ratio").toDouble() - ratio) < 1e-9);
        QCOMPARE(check.value(u"needed").toDouble(), least);
        QCOMPARE(check.value(u"passes").toBool(), ratio >= least);
    }
}

// Pages that set their colours in style sheets, as today's pages do: the
// lines point to the declaration that decides, a dark reading of its own
// is checked too, and a page that sets nothing passes.
void TestPageCheck::styledPages_data()
{
    // Each row holds a page and the sheet beside it, with the output spelled out by hand instead
    // of built by expectedLine(), as the lines here name declarations, dark readings and skipped
    // values that the helper does not know.
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("sheet"); // written as site.css beside it
    QTest::addColumn<QStringList>("lines"); // standard output, the summary left out
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a tag without colours sets none")
        << QByteArray("<body onload=\"go()\">\n") << QByteArray()
        << QStringList {"p.html:1: sets no colours"} << 0;
    // The reported line is that of the link element in the page, 3, and not a line of the sheet.
    // Red on white is about 3.998 and shows as 3.99, since a failing ratio is rounded down. The
    // default link and visited colours pass both their checks and so are not printed.
    QTest::newRow("linked sheet")
        << QByteArray("<!DOCTYPE html>\n<head>\n<link rel=\"stylesheet\" href=\"site.css\">\n")
        << QByteArray("body { background: #ffffff; color: #999999 }\n")
        << QStringList {"p.html:3: TEXT #999999 on BGCOLOR #FFFFFF: 2.84:1, fails AA (needs 4.5:1)",
               "p.html:3: ALINK #FF0000 (browser default) on BGCOLOR #FFFFFF: 3.99:1, fails AA "
               "(needs 4.5:1)",
               "p.html:3: ALINK #FF0000 (browser default) against TEXT #999999: 1.40:1, fails "
               "(needs 3:1)"}
        << 1;
    // The later "a" beats the one in the dark block at the same
    // specificity, in both readings.
    QTest::newRow("dark reading")
        << QByteArray("<!DOCTYPE html>\n<style>\nbody { background: #fff; color: #222 }\n"
                      "@media (prefers-color-scheme: dark) {\n"
                      "  body { background: #121212; color: #eee }\n"
                      "  a { color: #1A237E }\n}\na { color: #0645ad }\n</style>\n")
        << QByteArray()
        << QStringList {"p.html:8: LINK #0645AD against TEXT #222222: 1.86:1, fails (needs 3:1)",
               "p.html:8: VLINK #0645AD against TEXT #222222: 1.86:1, fails (needs 3:1)",
               "p.html:8: ALINK #0645AD against TEXT #222222: 1.86:1, fails (needs 3:1)",
               "p.html:8: dark: LINK #0645AD on BGCOLOR #121212: 2.19:1, fails AA (needs 4.5:1)",
               "p.html:8: dark: VLINK #0645AD on BGCOLOR #121212: 2.19:1, fails AA (needs 4.5:1)",
               "p.html:8: dark: ALINK #0645AD on BGCOLOR #121212: 2.19:1, fails AA (needs 4.5:1)"}
        << 1;
    // Without a text colour four of the seven checks fall away: the text on the background and the
    // three links against the text. Of the three links on white only the default red fails, so the
    // status is still 1. The skipped sheet and the skipped value are told even without --verbose.
    QTest::newRow("remote sheet and a value not computed here")
        << QByteArray("<!DOCTYPE html>\n<link rel=stylesheet href=https://cdn.example/x.css>\n"
                      "<body style=\"background: white; color: oklch(40% 0.1 250)\">\n")
        << QByteArray()
        << QStringList {"p.html:2: the sheet https://cdn.example/x.css is not read: it is not a "
                        "local file",
               "p.html:3: TEXT is oklch(40% 0.1 250), which is not computed here (a colour space "
               "other than sRGB): its checks are left out",
               "p.html:3: ALINK #FF0000 (browser default) on BGCOLOR #FFFFFF: 3.99:1, fails AA "
               "(needs 4.5:1)"}
        << 1;
}

void TestPageCheck::styledPages()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, sheet);
    QFETCH(QStringList, lines);
    QFETCH(int, exitCode);
    // Both files are written for each row, also when the row has no sheet: opening for writing
    // empties the site.css of the row before, whose colours could otherwise reach this page.
    for (const auto &[name, bytes] : {std::pair {"p.html", page}, std::pair {"site.css", sheet}}) {
        QFile out(m_dir.filePath(QLatin1String(name)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const Run result = run({QStringLiteral("--check"), QStringLiteral("p.html")});
    QCOMPARE(result.err, QByteArray());
    lines << (exitCode == 0 ? QStringLiteral("1 file, 0 fail") : QStringLiteral("1 file, 1 fails"));
    QCOMPARE(QString::fromUtf8(result.out), lines.join(u'\n') + u'\n');
    QCOMPARE(result.exitCode, exitCode);
}

// Many names: one verdict per file in the order given, whatever thread read
// it, and the worst outcome decides the exit status.
void TestPageCheck::severalPagesInTheirOrder()
{
    QStringList files;
    QStringList expected;
    int failing = 0;
    for (int i = 0; i < 120; ++i) {
        // Padding to three digits gives names such as "page-007.html", so a failure message shows
        // at once which page of the sequence is meant.
        const QString name = QStringLiteral("page-%1.html").arg(i, 3, 10, QLatin1Char('0'));
        files << name;
        // Steps through greys from #000000 to #EEEEEE: 119 * 2 is 238, which still fits one byte,
        // so no channel carries into the next. Black passes each check, and the last grey on white
        // reaches only about 1.16.
        const uint text = uint(i) * 0x020202;
        QFile out(m_dir.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QStringLiteral("<body bgcolor=#ffffff text=%1 link=#0066cc vlink=#9933cc "
                                 "alink=#cc3300>")
                      .arg(hex(text))
                      .toLatin1());
        // The page sets all five colours, so expectedLine() needs no list of defaults below.
        const Colours colours {0xFFFFFF, text, 0x0066CC, 0x9933CC, 0xCC3300};
        bool fails = false;
        for (const auto &check : kChecks) {
            const QString line = expectedLine(name, 1, colours, check, 4.5);
            if (line.contains(QLatin1String(", fails"))) {
                expected << line;
                fails = true;
            }
        }
        failing += fails ? 1 : 0;
    }
    // Guards the test itself: with only passing or only failing pages, the comparison of order and
    // count would say much less.
    QVERIFY(failing > 0 && failing < files.size());
    Run result = run(QStringList {QStringLiteral("--check")} << files);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, QByteArray());
    expected << QStringLiteral("120 files, %1 fail").arg(failing);
    // The expected lines were collected in the order of the arguments, so a verdict printed as
    // soon as its thread was done, ahead of an earlier file's, would fail here.
    QCOMPARE(QString::fromUtf8(result.out), expected.join(u'\n') + u'\n');

    // A file that cannot be read among them: named on standard error, the
    // others still checked, and the status 2.
    files.insert(60, QStringLiteral("missing.html"));
    result = run(QStringList {QStringLiteral("--check"), QStringLiteral("--format=json")} << files);
    // Some pages fail as well, which alone would give 1; the file that could not be read outweighs
    // them.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, QByteArray("swatchling: missing.html: no such file\n"));
    const QList<QByteArray> objects = result.out.split('\n');
    // Splitting at line breaks leaves an empty piece after the last one, hence one more than the
    // 121 names. The missing file therefore has an object too, in its own place among the others.
    QCOMPARE(objects.size(), files.size() + 1);
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(
            QJsonDocument::fromJson(objects.at(i)).object().value(u"file").toString(), files.at(i));
}

// The colours as seen are checked and named in each line; the ratio is that
// of the simulated colours the JSON gives.
void TestPageCheck::simulatedVision()
{
    QFile out(m_dir.filePath(QStringLiteral("red-green.html")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("<body bgcolor=#008000 text=#ff0000 link=#ffffff vlink=#000000 alink=#0000ff>");
    // The file object stays in scope for the whole test, so it has to be closed here for the
    // program to find the content on disk.
    out.close();
    for (const char *vision : {"protanopia", "deuteranopia", "tritanopia", "achromatopsia"}) {
        const QString option = QStringLiteral("--vision=%1").arg(QLatin1String(vision));
        const Run json = run({QStringLiteral("-c"), QStringLiteral("--format=json"), option,
            QStringLiteral("red-green.html")});
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(object.value(u"vision").toString(), vision);
        const Run lines = run({QStringLiteral("-c"), QStringLiteral("--verbose"), option,
            QStringLiteral("red-green.html")});
        const QStringList printed = QString::fromUtf8(lines.out).split(u'\n');
        const QJsonArray checks = object.value(u"checks").toArray();
        // Must hold before the loop, which would otherwise check fewer lines than there are, or
        // none for an empty array, and still pass.
        QCOMPARE(checks.size(), 7);
        for (qsizetype i = 0; i < checks.size(); ++i) {
            const QJsonObject check = checks.at(i).toObject();
            // mid(1) drops the "#", so "#FF0000" is read back as 0xFF0000, the form that the
            // reference functions take.
            const uint seen = check.value(u"seen").toString().mid(1).toUInt(nullptr, 16);
            const uint seenAgainst
                = check.value(u"seen_against").toString().mid(1).toUInt(nullptr, 16);
            const double ratio = wcag::ratio(seen, seenAgainst);
            // Ties the ratio to the simulated pair: a ratio taken from the page's own colours
            // would be off by far more than this tolerance wherever the simulation changes them
            // noticeably.
            QVERIFY(qAbs(check.value(u"ratio").toDouble() - ratio) < 1e-9);
            // The page's own colours come first and the simulated ones after "seen with"; the word
            // "on" or "against" stands in both halves, so its place %3 is used twice. The text
            // ends at the ratio, and the verdict after it is left out of this comparison.
            const QString expected
                = QStringLiteral("red-green.html:1: %1 %2 %3 %4 %5, seen with %6 as %7 %3 %8: %9")
                      .arg(check.value(u"element").toString(), check.value(u"colour").toString(),
                          check.value(u"against").toString() == QLatin1String("TEXT")
                              ? QStringLiteral("against")
                              : QStringLiteral("on"),
                          check.value(u"against").toString(),
                          check.value(u"against_colour").toString(), QLatin1String(vision),
                          check.value(u"seen").toString(), check.value(u"seen_against").toString(),
                          ratioText(ratio, check.value(u"passes").toBool()));
            // After the five lines that say where the colours come from.
            QVERIFY2(printed.at(i + 5).startsWith(expected), qPrintable(printed.at(i + 5)));
        }
        // Red on green: no simulated dichromat tells them apart.
        QCOMPARE(checks.at(0).toObject().value(u"passes").toBool(), false);
    }
}

// swatchling -c "$(printf 'lat\351.html')": the name is no UTF-8 and reaches
// the file as the bytes of argv, and the lines print it as those bytes.
void TestPageCheck::nameThatIsNoText()
{
    // Built as bytes from the start, because a QString cannot hold a lone E9 as a file name would
    // need it. The C file functions then take those bytes unchanged.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/lat\xe9.html";
    FILE *out = std::fopen(name.constData(), "wb");
    QVERIFY(out);
    // QTemporaryDir could not name it to remove it.
    const auto removeFile = qScopeGuard([&] { ::unlink(name.constData()); });
    // White on white has a ratio of 1, so the page is sure to fail and its name appears in a line
    // even without --verbose.
    std::fputs("<body bgcolor=#ffffff text=#ffffff>\n", out);
    std::fclose(out);

    // run() passes its arguments as QStrings, which could not carry this name, so a shell makes it
    // instead: its printf turns the octal 351 into the single byte E9.
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome.path());
    // The plain C locale, unlike the UTF-8 one of run(), so the name has to come through as bytes
    // where the locale does not promise UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(m_dir.path());
    // The program's path is handed over as $0, the first argument after the script, so it needs no
    // quoting inside the script text. The echo between the two runs keeps the first status, which
    // the second run would replace.
    shell.start(QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
            QStringLiteral("\"$0\" -c \"$(printf 'lat\\351.html')\"; echo \"status $?\"; "
                           "\"$0\" -c --format=json \"$(printf 'lat\\351.html')\""),
            QStringLiteral(SWATCHLING_PROGRAM)});
    QVERIFY(shell.waitForFinished(60000));
    const QList<QByteArray> lines = shell.readAllStandardOutput().split('\n');
    // value() gives an empty array when there is no such line, so a program that printed nothing
    // fails the comparison instead of running past the end of the list.
    QCOMPARE(lines.value(0),
        QByteArray(
            "lat\xe9.html:1: TEXT #FFFFFF on BGCOLOR #FFFFFF: 1.00:1, fails AA (needs 4.5:1)"));
    QVERIFY(lines.contains("status 1"));
    // The output ends with a line break, so the last piece of the split is empty and the JSON
    // object is the one before it.
    const QJsonObject json = QJsonDocument::fromJson(lines.value(lines.size() - 2)).object();
    QCOMPARE(json.value(u"file").toString(), QStringLiteral("lat\uFFFD.html"));
    // The bytes, which "file" cannot give, tell it from "lat\350.html".
    QCOMPARE(json.value(u"name_bytes").toString(), QStringLiteral("6c6174e92e68746d6c"));
    QCOMPARE(json.value(u"passes").toBool(), false);
}

void TestPageCheck::namesThatCouldSteerTheTerminal_data()
{
    // The name is given as raw bytes and beside it the form expected in text output, where a
    // doubled backslash in the literal stands for one printed backslash.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown"); // in a line of text
    QTest::newRow("a title-setting escape sequence")
        << QByteArray("e\x1b]0;owned\x07.html") << QByteArray("e\\x1b]0;owned\\a.html");
    QTest::newRow("a colour escape sequence")
        << QByteArray("\x1b[31mred.html") << QByteArray("\\x1b[31mred.html");
    QTest::newRow("a line break") << QByteArray("two\nlines.html")
                                  << QByteArray("two\\nlines.html");
    // The name holds a backslash followed by the letter n, not a line break. Doubling the
    // backslash keeps it apart from the row above, whose real line break is printed as a single
    // backslash and n.
    QTest::newRow("a backslash") << QByteArray("back\\nslash.html")
                                 << QByteArray("back\\\\nslash.html");
    // The bytes C2 9B are the character U+009B, which a look at single bytes below 0x20 would
    // miss. The literal is split in two because the hexadecimal escape would otherwise take in the
    // digits 31 that follow.
    QTest::newRow("a C1 control in UTF-8") << QByteArray("csi\xc2\x9b"
                                                         "31m.html")
                                           << QByteArray("csi\\u009b31m.html");
    QTest::newRow("UTF-8 as it is") << QByteArray("caf\xc3\xa9 \xe6\x97\xa5.html")
                                    << QByteArray("caf\xc3\xa9 \xe6\x97\xa5.html");
}

// A name is printed with its control characters and backslashes escaped, so
// each line stays one line that starts with the whole name and no name
// reaches the terminal as a command; the JSON gives the name as it is.
void TestPageCheck::namesThatCouldSteerTheTerminal()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    const QByteArray path = QFile::encodeName(m_dir.path()) + '/' + name;
    FILE *out = std::fopen(path.constData(), "wb");
    QVERIFY(out);
    const auto removeFile = qScopeGuard([&] { ::unlink(path.constData()); });
    std::fputs("<body bgcolor=#ffffff text=#ffffff>\n", out);
    std::fclose(out);
    // The names in these rows are valid UTF-8, so they pass through a QString and back to the same
    // bytes, and run() can be used, unlike in nameThatIsNoText().
    const QString argument = QString::fromUtf8(name);

    Run result = run({QStringLiteral("--check"), argument});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, QByteArray());
    const QList<QByteArray> lines = result.out.split('\n');
    QCOMPARE(lines.value(0),
        shown + ":1: TEXT #FFFFFF on BGCOLOR #FFFFFF: 1.00:1, fails AA (needs 4.5:1)");
    QCOMPARE(lines.value(lines.size() - 2), QByteArray("1 file, 1 fails"));
    // Stops before the last two pieces, the summary and the empty one after the final line break.
    // A name whose line break got through would split its line, and the second half would not
    // start with the name.
    for (qsizetype i = 0; i + 2 < lines.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(shown + ":1: "), lines.at(i).constData());
    // Looks at the output byte by byte, whatever the escaping rules are. The cast is needed
    // because char may be signed: the C3 of the UTF-8 row would then be negative and count as a
    // control character.
    for (const char c : result.out)
        QVERIFY2(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f),
            qPrintable(QStringLiteral("byte %1").arg(int(static_cast<unsigned char>(c)))));

    // The messages on standard error escape it the same way, also when the
    // name comes back as an option it is not.
    result = run({QStringLiteral("--check"), QStringLiteral("gone-") + argument});
    // The prefix names a file that does not exist, which brings the odd name into the message
    // about a missing file.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, "swatchling: gone-" + shown + ": no such file\n");
    // With two dashes in front the whole name is taken for an option, so it comes back through the
    // message about wrong command lines, a separate path that has to escape it too.
    result = run({QStringLiteral("--check"), QStringLiteral("--") + argument});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, "swatchling: unknown option --" + shown + "\nTry 'swatchling --help'.\n");

    result = run({QStringLiteral("--check"), QStringLiteral("--format=json"), argument});
    QCOMPARE(result.exitCode, 1);
    // Holds also for the name with a line break, which JSON writes as an escape inside the string;
    // parsing then gives back the exact name.
    QCOMPARE(result.out.count('\n'), 1);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json.value(u"file").toString(), argument);
    // The bytes are given only where the name could not be told as text; nameThatIsNoText() checks
    // the opposite case.
    QVERIFY(!json.contains(u"name_bytes"));
}

// Where the system starts no thread for the program (a limit on the user's
// processes, as in many containers), every file is still checked, on the
// one thread it has, with the same results.
void TestPageCheck::noThreadsToSpare()
{
#ifndef Q_OS_UNIX
    QSKIP("process limits are a POSIX system's");
#else
    // Enough files for the checker to want several threads.
    QStringList files;
    for (int i = 0; i < 160; ++i) {
        const QString name = QStringLiteral("page-%1.html").arg(i, 3, 10, QLatin1Char('0'));
        files << name;
        QFile out(m_dir.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QStringLiteral("<body bgcolor=#ffffff text=%1>")
                      .arg(hex(uint(i) * 0x010101))
                      .toLatin1());
        // Lets other users read the page, since the program runs as another user when the test
        // runs as root.
        QVERIFY(out.setPermissions(out.permissions() | QFileDevice::ReadOther));
    }
    const QStringList arguments = QStringList {QStringLiteral("--check")} << files;
    // The run without a limit is the yardstick for the limited one. Its status is 1 in any case,
    // as the pages leave the active link to the default red, which fails on white.
    const Run unlimited = run(arguments);
    QCOMPARE(unlimited.exitCode, 1);

    // The limit does not bind root: as root the child becomes nobody first,
    // who must then be able to read the pages. Another user's limit binds
    // at once, as it has more than one process already.
    const bool root = ::geteuid() == 0;
    if (root) {
        // A temporary folder is open to its owner alone. Others need the execute permission to
        // reach the files in it by name, however readable the files are.
        QVERIFY(QFile::setPermissions(m_dir.path(),
            QFile::permissions(m_dir.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }
    const Run limited = run(arguments,
        [root] {
            constexpr uid_t kNobody = 65534;
            // The groups are given up before the user, because after setuid() the process would no
            // longer have the right to change them. _exit() ends the child at once, without
            // running the exit handlers it copied from the test.
            if (root
                && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0
                    || ::setuid(kNobody) != 0))
                ::_exit(125);
            // Both the soft and the hard limit are 1, so the program cannot raise it again. Linux
            // counts threads against this limit, so starting a second one fails.
            const rlimit one {1, 1};
            if (::setrlimit(RLIMIT_NPROC, &one) != 0)
                ::_exit(125);
        },
        // A sanitizer build's leak check needs a thread of its own, which a
        // process limited to one cannot have.
        {{QStringLiteral("ASAN_OPTIONS"),
            qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0")}});
    // Status 125 comes from the child's own preparation, and a failed start from a system that
    // refuses to run the program under the limit. Neither says anything about the checker, so the
    // test is skipped.
    if (limited.exitCode == 125 || !limited.started)
        QSKIP("this system does not let the test run the program as uid 65534 with one process");
    QCOMPARE(limited.exitCode, unlimited.exitCode);
    QCOMPARE(limited.err, QByteArray());
    // Equal to the last byte, so falling back to one thread may change neither the order of the
    // verdicts nor add a notice.
    QCOMPARE(limited.out, unlimited.out);
#endif
}

void TestPageCheck::outputThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("output"); // "full": /dev/full, else a file with a size limit
    QTest::addColumn<QString>("message");
    // Two formats and two ways to fail make four rows, since text and JSON both have to report a
    // failed write.
    for (const char *format : {"text", "json"}) {
        QTest::addRow("a full disk, %s", format)
            << QString::fromLatin1(format) << "full"
            << "swatchling: cannot write the results: No space left on device\n";
        QTest::addRow("a file-size limit, %s", format)
            << QString::fromLatin1(format) << "limit"
            << "swatchling: cannot write the results: File too large\n";
    }
}

// Results that cannot be written are no pass, and the reason is told; a
// file-size limit, whose signal would end the program, fails the write like
// a full disk.
void TestPageCheck::outputThatCannotBeWritten()
{
    QFETCH(QString, format);
    QFETCH(QString, output);
    QFETCH(QString, message);
    // A page that fails its check, so there is a line of results to write in either format, and
    // more than the limit lets through.
    QFile page(m_dir.filePath(QStringLiteral("fine.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(R"(<body bgcolor="#ffffff" text="#ffffff">)");
    page.close();
    const bool full = output == QLatin1String("full");
    if (full && !QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
#ifndef Q_OS_UNIX
    if (!full)
        QSKIP("file-size limits are a POSIX system's");
#endif

    // Started here and not by run(), which reads standard output through a pipe, whereas this test
    // needs it to go to a device or a file.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir.path());
    const QString results = m_dir.filePath(QStringLiteral("results"));
    program.setStandardOutputFile(full ? QStringLiteral("/dev/full") : results);
    // Less than one line of the results.
    constexpr qint64 kLimit = 32;
#ifdef Q_OS_UNIX
    if (!full) {
        program.setChildProcessModifier([] {
            // A signal ignored by the parent stays ignored across the start of a program. Setting
            // the default makes sure that passing the limit would end the program unless it deals
            // with the signal itself.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered and the hard one is kept as read, since an ordinary
            // user could not raise that again.
            limit.rlim_cur = rlim_t(kLimit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(125);
        });
    }
#endif
    program.start(QStringLiteral(SWATCHLING_PROGRAM),
        {QStringLiteral("--check"), QStringLiteral("--format=") + format,
            QStringLiteral("fine.html")});
    QVERIFY(program.waitForFinished(60000));
    // Asked before the status, because after a death by signal exitCode() would not hold a status
    // of the program and the comparison below would mislead.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("ended by a signal: %1").arg(program.exitCode())));
    // The page alone would give 1; results that did not get out count as not checked, so the
    // caller sees 2.
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), message);
    // The system writes as much as fits before it refuses, so the file ends at exactly 32 bytes.
    // This proves that the limit was really reached and the message is not from some earlier
    // failure.
    if (!full)
        QCOMPARE(QFileInfo(results).size(), kLimit);
}

void TestPageCheck::wrongCommandLines_data()
{
    // Each message is the part between the program's name and the hint about --help, which
    // wrongCommandLines() adds around it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no file") << QStringList {"--check", "--verbose"}
                             << "--check needs at least one file";
    QTest::newRow("unknown option")
        << QStringList {"-c", "--colour", "a.html"} << "unknown option --colour";
    QTest::newRow("level") << QStringList {"-c", "--level=A", "a.html"}
                           << "--level is AA or AAA, not \"A\"";
    QTest::newRow("vision") << QStringList {"-c", "--vision=colour-blind", "a.html"}
                            << "--vision is protanopia, deuteranopia, tritanopia, achromatopsia "
                               "or normal, not \"colour-blind\"";
    QTest::newRow("format") << QStringList {"-c", "--format=xml", "a.html"}
                            << "--format is text or json, not \"xml\"";
    // The option stands last, so no argument is left to serve as its value; "a.html" before it
    // must not be taken for one.
    QTest::newRow("value missing")
        << QStringList {"-c", "a.html", "--level"} << "--level needs a value";
}

void TestPageCheck::wrongCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    // A wrong command line stops the run before a file is checked: there is no summary, and the
    // exact comparison of standard error below would also catch a message about the missing
    // a.html.
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(QString::fromUtf8(result.err),
        QStringLiteral("swatchling: %1\nTry 'swatchling --help'.\n").arg(message));
}

// Creates a QCoreApplication and no graphical one, so the test program itself runs without a
// display, like the program it starts.
QTEST_GUILESS_MAIN(TestPageCheck)

#include "tst_page_check.moc"
