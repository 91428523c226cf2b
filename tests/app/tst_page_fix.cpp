// SPDX-License-Identifier: GPL-3.0-or-later
// swatchling --fix as a user runs it: pages mended and written, --check
// passing on them afterwards, --dry-run writing nothing, the exit status,
// and a run killed at any moment leaving each page as it was or mended.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Starts the program as a separate process in a temporary folder and judges it by exit status,
// printed lines and the bytes left on disk. Most tests write their pages, call run() and compare
// the Run it returns; the kill test also starts a process of its own, since it has to stop it
// midway. Both ways take their variables from environment(), which points at one configuration
// folder shared by the whole test object. Pages live in folders made afresh by each test, so no
// test sees another's files.
struct Run
{
    // Stays -1 when the program did not start, timed out or crashed. The tests expect 0, 1 or 2,
    // so such a run fails the comparison.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Puts the byte order mark FF FE before the text. The code units are copied as they lie in memory,
// so the mark is true on a little-endian host. Each unit takes two bytes, hence size() * 2.
QByteArray utf16le(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A marker rather than empty bytes, so that a page that vanished is not mistaken for one that
    // was emptied.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

using Files = QList<QPair<QString, QByteArray>>;

} // namespace

class TestPageFix : public QObject
{
    Q_OBJECT

    QTemporaryDir m_configHome;

    // Keeps the desktop and the user's own settings out of the result. Without the display
    // variables the program has to work with no screen, and HOME and XDG_CONFIG_HOME lead to a
    // temporary folder. The UTF-8 locale matters because the expected lines hold an arrow as the
    // bytes E2 86 92.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configHome.path());
        env.insert(QStringLiteral("HOME"), m_configHome.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    Run run(const QString &dir, const QStringList &arguments)
    {
        QProcess program;
        program.setProcessEnvironment(environment());
        // Files are passed by bare name relative to this folder, which is why expected lines can
        // begin with "a.html:2:" and hold no temporary path.
        program.setWorkingDirectory(dir);
        program.start(QStringLiteral(SWATCHLING_PROGRAM), arguments);
        Run result;
        // A failed start also ends here, as waitForFinished() then returns false. After two
        // minutes without an end the result is returned unfilled, and the QProcess destructor
        // kills what is still running.
        if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = program.exitCode();
        result.out = program.readAllStandardOutput();
        result.err = program.readAllStandardError();
        return result;
    }

private slots:
    void mendedPagesPassTheCheck_data();
    void mendedPagesPassTheCheck();
    void dryRunWritesNothing();
    void sharedSheetIsCounted();
    void exitStatus_data();
    void exitStatus();
    void killedRunLeavesEachPageWhole();
    void helpNamesTheFix();
};

void TestPageFix::mendedPagesPassTheCheck_data()
{
    // The page to be mended must be the last file of a row, since the test passes that one to the
    // program; a sheet it links goes before it.
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("firstLine");
    // The file that changes, and its bytes afterwards; empty where the
    // test only asks --check.
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QByteArray>("expected");

    // The links are dark enough to pass against the mended text as well,
    // except in the first page, whose links then move too.
    QTest::newRow("attributes, the links' missing")
        << Files {{QStringLiteral("a.html"),
               "<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#999999\">\r\n</BODY>\r\n</HTML>\r\n"}}
        << QStringList() << QByteArray("a.html:2: TEXT #999999 \xE2\x86\x92 #767676 (4.54:1)")
        << QStringLiteral("a.html")
        << QByteArray("<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#767676\" ALINK=\"#630000\" "
                      "VLINK=\"#460079\" LINK=\"#001A8E\">\r\n</BODY>\r\n</HTML>\r\n");
    // #767676 is the lightest grey that reaches 4.5:1 on white: it gives 4.54, while #777777 gives
    // 4.48. The short #aaa is reported in its long form, and the rule stands on the fourth line of
    // the page.
    QTest::newRow("a <style> page")
        << Files {{QStringLiteral("s.html"),
               "<!DOCTYPE html>\n<html><head>\n<style>\nbody { color: #aaa; background: white }\n"
               "a { color: navy }\n</style>\n</head><body></body></html>\n"}}
        << QStringList() << QByteArray("s.html:4: TEXT #AAAAAA \xE2\x86\x92 #767676 (4.54:1)")
        << QStringLiteral("s.html")
        << QByteArray("<!DOCTYPE html>\n<html><head>\n<style>\nbody { color: #767676; background: "
                      "white }\na { color: navy }\n</style>\n</head><body></body></html>\n");
    const QByteArray linking = "<!DOCTYPE html>\n<html><head><link rel=\"stylesheet\" "
                               "href=\"site.css\"></head><body></body></html>\n";
    const QByteArray sheet = "body { color: #aaaaaa }\na { color: navy }\n";
    // The new style element has to follow the link, because between rules of equal weight the
    // later one wins. The reported line is 3, where the new rule stands in the mended page; the
    // page as read names no colour there.
    QTest::newRow("a linked sheet, the page overrides it")
        << Files {{QStringLiteral("site.css"), sheet}, {QStringLiteral("l.html"), linking}}
        << QStringList() << QByteArray("l.html:3: TEXT #AAAAAA \xE2\x86\x92 #767676 (4.54:1)")
        << QStringLiteral("l.html")
        << QByteArray("<!DOCTYPE html>\n<html><head><link rel=\"stylesheet\" "
                      "href=\"site.css\"><style>\nbody { color: #767676 }\n</style>\n</head><body>"
                      "</body></html>\n");
    // The same two files as in the row above, but now the sheet's own rule is rewritten and the
    // report names the sheet and its line.
    QTest::newRow("a linked sheet, --in-sheets")
        << Files {{QStringLiteral("site.css"), sheet}, {QStringLiteral("l.html"), linking}}
        << QStringList {QStringLiteral("--in-sheets")}
        << QByteArray("site.css:1: TEXT #AAAAAA \xE2\x86\x92 #767676 (4.54:1)")
        << QStringLiteral("site.css") << QByteArray("body { color: #767676 }\na { color: navy }\n");
    // The failing colour applies in the dark scheme alone. With no first line and no changed file
    // given, the row asks that --check fails before the fix and passes after it.
    QTest::newRow("a dark scheme") << Files {{QStringLiteral("d.html"),
        "<!DOCTYPE html>\n<html><head><meta name=\"color-scheme\" content=\"light dark\">\n"
        "<style>\n@media (prefers-color-scheme: dark) {\n  a:link { color: #1a237e }\n}\n"
        "</style></head><body></body></html>\n"}}
                                   << QStringList() << QByteArray() << QString() << QByteArray();
    // All three link colours are given and dark enough, so no attribute is added and the text
    // colour is the sole difference in the expected bytes.
    const QByteArray links = " LINK=#000080 VLINK=#000080 ALINK=#000080";
    // The mended page must come back in UTF-16 with its byte order mark, its CRLF line ends and
    // its non-ASCII letters intact.
    QTest::newRow("UTF-16") << Files {{QStringLiteral("u.html"),
        utf16le("<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#999999\"" + links
            + ">\r\n<P>Grüße</P>\r\n</BODY>\r\n</HTML>\r\n")}}
                            << QStringList()
                            << QByteArray("u.html:2: TEXT #999999 \xE2\x86\x92 #767676 (4.54:1)")
                            << QStringLiteral("u.html")
                            << utf16le("<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#767676\""
                                   + links + ">\r\n<P>Grüße</P>\r\n</BODY>\r\n</HTML>\r\n");
}

void TestPageFix::mendedPagesPassTheCheck()
{
    QFETCH(Files, files);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, firstLine);
    QFETCH(QString, changed);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    for (const auto &[name, bytes] : files)
        QVERIFY(writeAll(dir.filePath(name), bytes));
    const QString page = files.last().first;

    // --check has to judge by the same level as --fix, so a --level option of the row is handed to
    // both. The other options belong to --fix and are left out of the check.
    const QStringList level = options.filter(QStringLiteral("--level"));
    // The page has to fail first; otherwise the passing check at the end would prove nothing about
    // the mending.
    QCOMPARE(run(dir.path(), QStringList {QStringLiteral("--check")} + level + QStringList {page})
                 .exitCode,
        1);
    const Run fix
        = run(dir.path(), QStringList {QStringLiteral("--fix")} + options + QStringList {page});
    QVERIFY2(fix.exitCode == 0, fix.out + fix.err);
    if (!firstLine.isEmpty())
        QCOMPARE(fix.out.split('\n').value(0), firstLine);
    // Every file written is named.
    if (!changed.isEmpty()) {
        QVERIFY2(fix.out.contains("wrote " + changed.toUtf8() + '\n'), fix.out);
        QCOMPARE(readAll(dir.filePath(changed)), expected);
    }
    const Run check
        = run(dir.path(), QStringList {QStringLiteral("--check")} + level + QStringList {page});
    QVERIFY2(check.exitCode == 0, check.out + check.err);
}

void TestPageFix::dryRunWritesNothing()
{
    QTemporaryDir dir;
    const QByteArray page = "<BODY BGCOLOR=#FFFFFF TEXT=#AAAAAA LINK=#99CCFF>\n";
    QVERIFY(writeAll(dir.filePath(QStringLiteral("p.html")), page));
    const Run fix = run(dir.path(),
        {QStringLiteral("--fix"), QStringLiteral("--dry-run"), QStringLiteral("p.html")});
    QCOMPARE(fix.exitCode, 0);
    // A dry run still reports the change it would make, in the same form as a real one.
    QVERIFY2(fix.out.startsWith("p.html:1: TEXT #AAAAAA \xE2\x86\x92 #767676 (4.54:1)\n"), fix.out);
    QVERIFY(!fix.out.contains("wrote"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("p.html"))), page);
    // Hidden entries are listed too, so a temporary file left beside the page would fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList {QStringLiteral("p.html")});
}

// --in-sheets says how many other pages a change to a sheet reaches: those
// of the page's folder and those of the run that link the same file.
void TestPageFix::sharedSheetIsCounted()
{
    QTemporaryDir dir;
    const QByteArray linking = "<!DOCTYPE html>\n<html><head><link rel=\"stylesheet\" "
                               "href=\"site.css\"></head><body></body></html>\n";
    QVERIFY(writeAll(
        dir.filePath(QStringLiteral("site.css")), "body { color: #aaa }\na { color: navy }\n"));
    // Of these, a.html is named in the run, while b.html and c.htm can be found just by looking
    // through the folder. The .htm ending must count as a page as well.
    for (const char *name : {"a.html", "b.html", "c.htm"})
        QVERIFY(writeAll(dir.filePath(QString::fromLatin1(name)), linking));
    // Lies in the same folder but links no sheet, so it must not be counted.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("other.html")), "<body text=#000000>"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Reaches the sheet by another relative path and from another folder. It counts because the
    // run names it and its link leads to the same file.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("sub/d.html")),
        "<!DOCTYPE html><link rel=stylesheet href=\"../site.css\">"));
    const Run fix = run(dir.path(),
        {QStringLiteral("--fix"), QStringLiteral("--in-sheets"), QStringLiteral("--dry-run"),
            QStringLiteral("a.html"), QStringLiteral("sub/d.html")});
    QCOMPARE(fix.exitCode, 0);
    // Four pages link the sheet: a.html, b.html, c.htm and sub/d.html. Seen from any one of them,
    // three others remain.
    QVERIFY2(fix.out.contains("site.css is linked by 3 other pages\n"), fix.out);
}

void TestPageFix::exitStatus_data()
{
    // Holds whatever follows --fix on the command line, so a row can put an option such as
    // --level=AAA before its files.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("said");
    // Against mid-grey the text reaches 4.5:1 only in black, and then no link
    // can pass both against the background and against the text.
    QTest::newRow("passing already")
        << QStringList {QStringLiteral("good.html")} << 0 << QByteArray();
    // On #777777 black reaches about 4.69:1 but white just 4.48:1. A link light enough to stand
    // 3:1 apart from black text is then too close to the background, and a black one equals the
    // text.
    QTest::newRow("a link no colour mends")
        << QStringList {QStringLiteral("grey.html")} << 1
        << QByteArray("grey.html: LINK cannot be mended: no colour passes its checks");
    // At AAA the text goes to #595959, and black links stay under 3:1 against it.
    QTest::newRow("AAA, links no colour mends")
        << QStringList {QStringLiteral("--level=AAA"), QStringLiteral("aaa.html")} << 1
        << QByteArray("aaa.html:1: TEXT #767676 \xE2\x86\x92 #595959 (7.00:1)\n");
    QTest::newRow("a page that cannot be read")
        << QStringList {QStringLiteral("missing.html")} << 2 << QByteArray();
    // The unreadable file comes last, so its status has to replace the 1 already earned by
    // grey.html.
    QTest::newRow("2 wins over 1")
        << QStringList {QStringLiteral("grey.html"), QStringLiteral("missing.html")} << 2
        << QByteArray();
}

void TestPageFix::exitStatus()
{
    QFETCH(QStringList, files);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, said);
    QTemporaryDir dir;
    // All three pages are written for every row, whichever of them it names; missing.html is never
    // created, which is what makes it unreadable.
    QVERIFY(
        writeAll(dir.filePath(QStringLiteral("good.html")), "<body bgcolor=#ffffff text=#000000>"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("grey.html")),
        "<body bgcolor=#777777 text=#000000 link=#000000 vlink=#000000 alink=#000000>"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("aaa.html")),
        "<body bgcolor=#ffffff text=#767676 link=#000000 vlink=#000000 alink=#000000>\n"));
    const Run fix = run(dir.path(), QStringList {QStringLiteral("--fix")} + files);
    QCOMPARE(fix.exitCode, exitCode);
    if (!said.isEmpty())
        QVERIFY2(fix.out.contains(said), fix.out);
    if (files.contains(QStringLiteral("missing.html")))
        QVERIFY2(fix.err.contains("missing.html"), fix.err);
}

// Killed at random moments over many pages, a run leaves each page either
// as it was or whole and mended, never a part of either.
void TestPageFix::killedRunLeavesEachPageWhole()
{
#ifndef Q_OS_UNIX
    QSKIP("the run is killed with a POSIX signal");
#else
    constexpr int kPages = 1000;
    // Mended by a run that is left to finish, this folder supplies the bytes that count as whole
    // and mended for the killed runs in the other one.
    QTemporaryDir reference;
    QTemporaryDir dir;
    QStringList names;
    QList<QByteArray> before;
    for (int i = 0; i < kPages; ++i) {
        // Padded to four digits, from p0000.html to p0999.html.
        const QString name = QStringLiteral("p%1.html").arg(i, 4, 10, QLatin1Char('0'));
        names.append(name);
        // Even pages carry attributes and odd ones a style element, so both kinds of edit get
        // interrupted. Subtracting i gives each even page its own text colour: #999999 for 0,
        // #999997 for 2.
        QByteArray page = i % 2 == 0
            ? QByteArray("<HTML>\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#")
                + QByteArray::number(0x999999 - i, 16).toUpper() + "\" LINK=\"#AACCFF\">\n"
            : QByteArray(
                "<!DOCTYPE html>\n<html><head><style>\nbody { color: #aaa }\na { color: #9cf }\n"
                "</style></head><body>\n");
        // The filler grows from 2000 bytes to 8993 on the last page, so no two pages have the same
        // length and a page cut short or mixed with another would show.
        page += QByteArray(2000 + i * 7, 'x') + "\n</BODY>\n</HTML>\n";
        before.append(page);
        QVERIFY(writeAll(reference.filePath(name), page));
    }
    QCOMPARE(run(reference.path(), QStringList {QStringLiteral("--fix")} + names).exitCode, 0);
    QList<QByteArray> mended;
    for (const QString &name : names)
        mended.append(readAll(reference.filePath(name)));
    // If a page were the same before and after, the test below could not tell the two states apart
    // and the count of mended pages would mean nothing.
    for (int i = 0; i < kPages; ++i)
        QVERIFY(mended.at(i) != before.at(i));

    // The fixed seed repeats the same delays from one test run to the next; which page is being
    // written at the kill still depends on the machine's speed.
    QRandomGenerator random(29);
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts again from unmended pages, so that the kill has work to interrupt.
        for (int i = 0; i < kPages; ++i)
            QVERIFY(writeAll(dir.filePath(names.at(i)), before.at(i)));
        QProcess program;
        program.setProcessEnvironment(environment());
        program.setWorkingDirectory(dir.path());
        // Nobody reads its lines while it runs: a full pipe would stop it.
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(
            QStringLiteral(SWATCHLING_PROGRAM), QStringList {QStringLiteral("--fix")} + names);
        // The process id is 0 until the program has started, and kill() with 0 would signal the
        // test's own process group.
        QVERIFY(program.waitForStarted());
        // From 5 to 3499 milliseconds, to reach the start of the run as well as its later pages.
        QTest::qSleep(int(random.bounded(5, 3500)));
        ::kill(pid_t(program.processId()), SIGKILL);
        // The pages are read once the process is gone, so nothing can still be writing to them.
        program.waitForFinished();
        int done = 0;
        for (int i = 0; i < kPages; ++i) {
            const QByteArray now = readAll(dir.filePath(names.at(i)));
            QVERIFY2(now == before.at(i) || now == mended.at(i),
                qPrintable(QStringLiteral("round %1: %2 is torn").arg(round).arg(names.at(i))));
            done += now == mended.at(i);
        }
        // The count is printed and not tested, since a fast machine may finish before the kill and
        // a slow one may have mended nothing.
        qInfo("round %d: %d of %d pages mended when killed", round, done, kPages);
        // Rounds 0 to 4 stop here; the sixth goes on to run the program again over the folder its
        // kill left behind.
        if (round + 1 < kRounds)
            continue;
        // A later run finishes the work.
        QCOMPARE(run(dir.path(), QStringList {QStringLiteral("--fix")} + names).exitCode, 0);
        // Equal bytes show two things: pages mended before the kill are not altered a second time,
        // and remains of the killed run do not hinder the rest.
        for (int i = 0; i < kPages; ++i)
            QCOMPARE(readAll(dir.filePath(names.at(i))), mended.at(i));
    }
#endif
}

void TestPageFix::helpNamesTheFix()
{
    QTemporaryDir dir;
    const Run help = run(dir.path(), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // The usage line is matched in full, so adding or reordering an option of --fix means changing
    // it here too.
    for (const char *text : {"swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] FILE ...",
             "--in-sheets", "--dry-run"})
        QVERIFY2(help.out.contains(text), help.out);
}

QTEST_GUILESS_MAIN(TestPageFix)
#include "tst_page_fix.moc"
