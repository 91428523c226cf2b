// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a link: the desktop first, then the program registered for HTML
// pages with the target as an argument of its own, and the failure messages.

#include "tests/support/fake_desktop.h"
#include "tests/support/scripted_ui.h"
#include "ui/hyperlink/desktop_command.h"
#include "ui/hyperlink/link_opening.h"
#include "ui/hyperlink/xdg_association_reader.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <unistd.h>

// Checks how a link is opened, from the text of the failure messages to the argument list that a
// started program receives. The parts come first, each with a table of its own: message texts, the
// splitting of a command line and the search for the HTML program. OpenLink() is then run as a
// whole against a FakeDesktop, a tree of desktop files with a recorder program that notes its
// arguments, while ScriptedUi plays the desktop and keeps the messages and URLs it was given. The
// last tests run real xdg-open scripts, and are skipped where SWATCHLING_XDG_OPEN is not defined.
class TestLinkOpening : public QObject
{
    Q_OBJECT

private slots:
    void reportsEveryCode_data();
    void reportsEveryCode();

    void splitsOpenCommands_data();
    void splitsOpenCommands();

    void findsTheHtmlProgram_data();
    void findsTheHtmlProgram();

    void shellOpensTheTarget();
    void fallbackStartsTheProgram_data();
    void fallbackStartsTheProgram();
    void fallbackFailures_data();
    void fallbackFailures();

    void xdgOpenDecides_data();
    void xdgOpenDecides();
    void lingeringXdgOpenGoesOnWithoutAZombie();
    void eventsAreServedWhileXdgOpenRuns();
    void failingXdgOpenFallsBackOnTheHtmlProgram();
};

void TestLinkOpening::reportsEveryCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // The numbers follow ShellExecute, where a result up to 32 is a failure and anything above it
    // a success. That is why the tests of OpenLink() compare with 32. The line breaks and the
    // blank at the end of the text for 26 are part of what is compared.
    QTest::newRow("0 out of resources")
        << 0 << "The operating system is out\nof memory or resources.";
    QTest::newRow("2 file not found") << 2 << "The specified file was not found.";
    QTest::newRow("3 path not found") << 3 << "The specified path was not found.";
    QTest::newRow("5 access denied")
        << 5 << "The operating system denied\naccess to the specified file.";
    QTest::newRow("8 out of memory")
        << 8 << "There was not enough memory to complete the operation.";
    QTest::newRow("11 bad format")
        << 11 << "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    QTest::newRow("26 sharing ends with a space") << 26 << "A sharing violation occurred. ";
    QTest::newRow("27 association incomplete")
        << 27 << "The filename association is\nincomplete or invalid.";
    QTest::newRow("28 DDE timeout")
        << 28 << "The DDE transaction could not\nbe completed because the request timed out.";
    QTest::newRow("29 DDE failed") << 29 << "The DDE transaction failed.";
    QTest::newRow("30 DDE busy") << 30
                                 << "The DDE transaction could not\nbe completed because other DDE "
                                    "transactions\nwere being processed.";
    QTest::newRow("31 no association")
        << 31 << "There is no application associated\nwith the given filename extension.";
    QTest::newRow("32 library not found")
        << 32 << "The specified dynamic-link library was not found.";
    // Numbers in the gaps of the table, and negative ones, get a general text with the code in it,
    // so an unexpected result can still be told from the message.
    QTest::newRow("1 has no text of its own") << 1 << "Unknown Error (1) occurred.";
    QTest::newRow("4 has no text of its own") << 4 << "Unknown Error (4) occurred.";
    QTest::newRow("25 has no text of its own") << 25 << "Unknown Error (25) occurred.";
    QTest::newRow("a negative code") << -7 << "Unknown Error (-7) occurred.";
}

void TestLinkOpening::reportsEveryCode()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    ScriptedUi ui;

    ReportLinkError(code);

    // Comes before the element accesses: with no message reported, messages[0] would reach past
    // the end of the list.
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].text, QStringLiteral("Can't open link:\n\n") + message);
    QCOMPARE(ui.messages[0].caption, QStringLiteral("Swatchling"));
    QCOMPARE(ui.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(ui.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestLinkOpening::splitsOpenCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("words");

    // The expected words are the program and the arguments that stand before the placeholder. The
    // target is not among them, as splitOpenCommand() isn't given it; OpenLink() adds it as the
    // last argument.
    QTest::newRow("program and field code") << "firefox %u" << true << QStringList {"firefox"};
    // A word that consists of nothing but the placeholder disappears, quotes and all. A word
    // written as an empty pair of quotes stays, as the row with "" further down shows.
    QTest::newRow("quoted %1 goes with its quotes")
        << R"("/opt/web/browser" "%1")" << true << QStringList {"/opt/web/browser"};
    QTest::newRow("bare %1") << "browser -new %1" << true << QStringList {"browser", "-new"};
    QTest::newRow("text after the placeholder is dropped")
        << "browser --new-window %U --private" << true << QStringList {"browser", "--new-window"};
    // Any field code ends the reading, not just those for a URL: %i is cut here and the %u behind
    // it is never reached.
    QTest::newRow("first placeholder counts") << "browser %i %u" << true << QStringList {"browser"};
    QTest::newRow("deprecated field code") << "browser %d more" << true << QStringList {"browser"};
    // The cut is made inside the word, so --url=%u leaves --url= as an argument, and the target
    // would follow as a separate one.
    QTest::newRow("a word keeps what stands before the placeholder")
        << "browser --url=%u" << true << QStringList {"browser", "--url="};
    QTest::newRow("no placeholder keeps every word")
        << "browser --flag" << true << QStringList {"browser", "--flag"};
    // Inside quotes a backslash makes the next quote, backtick, dollar sign or backslash plain.
    // Quoted and bare pieces without a blank between them form one word, so x"y z"w becomes xy zw.
    QTest::newRow("quoted blanks and escapes")
        << R"("my browser" "a \"b\" \`c\` \$d \\e" x"y z"w)" << true
        << QStringList {"my browser", R"(a "b" `c` $d \e)", "xy zw"};
    // A doubled percent sign must not be taken for a placeholder, or the command would be cut at
    // 100 and the %u after it lost.
    QTest::newRow("%% is a percent sign")
        << "browser 100%% %u" << true << QStringList {"browser", "100%"};
    QTest::newRow("an empty quoted word stays")
        << R"(browser "" %u)" << true << QStringList {"browser", ""};
    QTest::newRow("blanks around words")
        << "  browser\t -x  " << true << QStringList {"browser", "-x"};
    // An empty command is valid and gives an empty list, unlike an unclosed quote, which gives no
    // list at all. OpenLink() reports the two differently: SE_ERR_FNF for the first and
    // SE_ERR_ASSOCINCOMPLETE for the second.
    QTest::newRow("empty command") << "" << true << QStringList {};
    QTest::newRow("only a placeholder") << "%u" << true << QStringList {};
    // No shell takes part, so semicolons, pipes and $( ) have no meaning and the words are parted
    // at blanks alone.
    QTest::newRow("shell characters are plain text")
        << "browser a;b $(c) |d" << true << QStringList {"browser", "a;b", "$(c)", "|d"};
    QTest::newRow("unclosed quote") << R"("browser --flag)" << false << QStringList {};
    QTest::newRow("broken quoting after the placeholder is never read")
        << R"(browser %u "broken)" << true << QStringList {"browser"};
}

void TestLinkOpening::splitsOpenCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, valid);
    QFETCH(QStringList, words);

    const std::optional<QStringList> split = splitOpenCommand(command);
    // Validity is compared first because reading the value of an empty optional is undefined; the
    // words are looked at in valid rows alone.
    QCOMPARE(split.has_value(), valid);
    if (valid)
        QCOMPARE(*split, words);
}

namespace {

// The extra lines land in the [Desktop Entry] group, the only one in the file, and have to bring
// their own line end. The result ends with a line break too, so that rows can append a MimeType
// line with a plain +.
QByteArray desktopEntry(const QString &exec, const QByteArray &extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec.toUtf8() + "\n" + extra;
}

// Takes one id or several parted by semicolons, in order of preference.
QByteArray defaults(const QByteArray &ids)
{
    return "[Default Applications]\ntext/html=" + ids + "\n";
}

} // namespace

void TestLinkOpening::findsTheHtmlProgram_data()
{
    // files: path, content, path, content, ...
    QTest::addColumn<QStringList>("files");
    // This value goes into XDG_CURRENT_DESKTOP unless it is empty. An empty program means that no
    // association may be found, and an empty command that the program is found but has nothing to
    // run.
    QTest::addColumn<QString>("desktops");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");

    // The two entries differ in their Exec line, so the command that comes back tells which file
    // was really read, beyond the id.
    const QString a = QString::fromUtf8(desktopEntry("a %u"));
    const QString b = QString::fromUtf8(desktopEntry("b %u"));
    const QString html = QStringLiteral("MimeType=text/plain;text/html;\n");

    QTest::newRow("no association") << QStringList {} << QString() << QString() << QString();
    QTest::newRow("the user's list") << QStringList {"config/mimeapps.list", defaults("a.desktop"),
        "share/applications/a.desktop", a}
                                     << QString() << "a.desktop"
                                     << "a %u";
    QTest::newRow("the user's list before the system's") << QStringList {"etc/mimeapps.list",
        defaults("b.desktop"), "config/mimeapps.list", defaults("a.desktop"),
        "share/applications/a.desktop", a, "share/applications/b.desktop", b}
                                                         << QString() << "a.desktop"
                                                         << "a %u";
    // The names in the variable are parted by colons and matched in lower case: Other has no list
    // of its own here, so TEST decides with test-mimeapps.list, ahead of the general list in the
    // same folder.
    QTest::newRow("the desktop's own list first") << QStringList {"config/mimeapps.list",
        defaults("a.desktop"), "config/test-mimeapps.list", defaults("b.desktop"),
        "share/applications/a.desktop", a, "share/applications/b.desktop", b}
                                                  << "Other:TEST"
                                                  << "b.desktop"
                                                  << "b %u";
    // A default counts only if its desktop file exists. gone.desktop has none, so the search goes
    // on to the next id in the same line.
    QTest::newRow("an uninstalled default gives way to the next")
        << QStringList {"config/mimeapps.list", defaults("gone.desktop;b.desktop;"),
               "share/applications/b.desktop", b}
        << QString() << "b.desktop"
        << "b %u";
    QTest::newRow("a later file's default when the first names none installed")
        << QStringList {"config/mimeapps.list", defaults("gone.desktop"),
               "share/applications/mimeapps.list", defaults("b.desktop"),
               "share/applications/b.desktop", b}
        << QString() << "b.desktop"
        << "b %u";
    QTest::newRow("the deprecated list in the data home")
        << QStringList {"data/applications/mimeapps.list", defaults("a.desktop"),
               "share/applications/a.desktop", a}
        << QString() << "a.desktop"
        << "a %u";
    // Both folders hold an a.desktop. The one in the user's data folder hides the system's, hence
    // the command "mine %U" instead of "a %u".
    QTest::newRow("the user's entry before the system's") << QStringList {"config/mimeapps.list",
        defaults("a.desktop"), "share/applications/a.desktop", a, "data/applications/a.desktop",
        QString::fromUtf8(desktopEntry("mine %U"))} << QString()
                                                          << "a.desktop"
                                                          << "mine %U";
    // The dash in the id stands for a folder: vendor-web.desktop is looked for as
    // vendor/web.desktop as well.
    QTest::newRow("an id with a dash finds the entry in a subfolder")
        << QStringList {"config/mimeapps.list", defaults("vendor-web.desktop"),
               "share/applications/vendor/web.desktop", a}
        << QString() << "vendor-web.desktop"
        << "a %u";
    // The hidden entry in the user's folder also blocks the visible a.desktop of the system. If
    // the search merely passed over the hidden file, it would find the second one and give "a %u".
    QTest::newRow("a hidden entry counts as deleted") << QStringList {"config/mimeapps.list",
        defaults("a.desktop;b.desktop"), "share/applications/a.desktop", a,
        "data/applications/a.desktop", QString::fromUtf8(desktopEntry("x", "Hidden=true\n")),
        "share/applications/b.desktop", b} << QString()
                                                      << "b.desktop"
                                                      << "b %u";
    // Entry a lists the type itself and b doesn't, yet b wins, because an added association ranks
    // before the MimeType lines of the entries.
    QTest::newRow("without a default an added association") << QStringList {"config/mimeapps.list",
        "[Added Associations]\ntext/html=b.desktop;\n", "share/applications/a.desktop", a + html,
        "share/applications/b.desktop", b} << QString() << "b.desktop"
                                                            << "b %u";
    QTest::newRow("without a default an entry that lists the type")
        << QStringList {"share/applications/a.desktop", a, "share/applications/b.desktop", b + html}
        << QString() << "b.desktop"
        << "b %u";
    QTest::newRow("a removed association is passed over")
        << QStringList {"config/mimeapps.list", "[Removed Associations]\ntext/html=a.desktop;\n",
               "share/applications/a.desktop", a + html, "share/applications/b.desktop", b + html}
        << QString() << "b.desktop"
        << "b %u";
    // Only the file format's own escapes are undone here: \s becomes a blank and each doubled
    // backslash a single one. The four backslashes between c and d thus become two, and
    // splitOpenCommand() later makes one of them. Quotes and %u are left for it as well.
    QTest::newRow("the string escapes of Exec are undone") << QStringList {"config/mimeapps.list",
        defaults("a.desktop"), "share/applications/a.desktop",
        QString::fromUtf8(desktopEntry(R"(a\sb "c\\\\d" "e\\"f" %u)"))}
                                                           << QString() << "a.desktop"
                                                           << R"(a b "c\\d" "e\"f" %u)";
    QTest::newRow("an entry without Exec has no command")
        << QStringList {"config/mimeapps.list", defaults("a.desktop"),
               "share/applications/a.desktop", "[Desktop Entry]\nType=Application\nName=A\n"}
        << QString() << "a.desktop" << QString();
}

void TestLinkOpening::findsTheHtmlProgram()
{
    QFETCH(QStringList, files);
    QFETCH(QString, desktops);
    QFETCH(QString, program);
    QFETCH(QString, command);
    FakeDesktop desktop;
    // Takes the list in pairs of path and content; the bound keeps files[i + 1] inside the list.
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        desktop.write(files[i], files[i + 1].toUtf8());
    if (!desktops.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", desktops.toUtf8());

    // Made after the files are written and the variable is set, so it can't have seen the tree
    // half built.
    const XdgAssociationReader reader;
    // A value no row expects, to show that a failed search leaves the caller's string as it was.
    QString value = QStringLiteral("untouched");
    const long found = reader.ReadKeyDefaultValue(QStringLiteral(".htm"), value);
    if (program.isEmpty()) {
        QCOMPARE(found, ERROR_FILE_NOT_FOUND);
        QCOMPARE(value, QStringLiteral("untouched"));
        return;
    }
    QCOMPARE(found, ERROR_SUCCESS);
    QCOMPARE(value, program);

    // The second half of a lookup in the manner of the Windows registry: the extension has given
    // the program's id, and the id with this path gives its command.
    const long read
        = reader.ReadKeyDefaultValue(program + QStringLiteral("\\shell\\open\\command"), value);
    QCOMPARE(read, command.isEmpty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS);
    // The same string is used for both searches. If the second finds nothing, it must still hold
    // the id from the first.
    QCOMPARE(value, command.isEmpty() ? program : command);
}

void TestLinkOpening::shellOpensTheTarget()
{
    FakeDesktop desktop;
    // A working program is registered although it must not run. Without one, the check that
    // nothing was recorded would pass even if the fallback were tried.
    desktop.registerBrowser(desktop.recorder() + QStringLiteral(" %u"));
    ScriptedUi ui;
    ui.openUrlResult = true;

    const int result = OpenLink(QStringLiteral("https://swatchling.example.org/"), SW_SHOW);

    QVERIFY(result > 32);
    QCOMPARE(ui.openedUrls, QList<QUrl> {QUrl(QStringLiteral("https://swatchling.example.org/"))});
    // A program started by the fallback would run beside this process, so it gets time to leave
    // its record before its absence is taken as proof.
    QTest::qWait(300);
    QVERIFY2(!desktop.recorded(), "the fallback ran although the desktop opened the target");
    QVERIFY(ui.messages.isEmpty());
}

void TestLinkOpening::fallbackStartsTheProgram_data()
{
    // In exec, @ stands for the recorder program's path.
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("arguments");

    const QString web = QStringLiteral("https://swatchling.example.org/");
    QTest::newRow("field code placeholder") << "@ %u" << web << QStringList {web};
    QTest::newRow("quoted %1 placeholder") << R"("@" "%1")" << web << QStringList {web};
    QTest::newRow("text after the placeholder is dropped")
        << "@ --new-window %U --private" << web << QStringList {"--new-window", web};
    QTest::newRow("without a placeholder the target comes last")
        << "@ --flag" << web << QStringList {"--flag", web};
    // Two layers of escapes are undone in turn. In the file stands \\"hi\\", the reader of the
    // entry makes \"hi\" of it, and the splitting of the command makes "hi".
    QTest::newRow("quoted words and escapes")
        << R"("@" "two words" "say \\"hi\\"" 100%% %u)" << web
        << QStringList {"two words", R"(say "hi")", "100%", web};
    QTest::newRow("a mailto target goes to the HTML program too")
        << "@ %u"
        << "mailto:swatchling@example.org" << QStringList {"mailto:swatchling@example.org"};
    // Blanks, quotes, command substitution, a pipe and even a %u of its own: each would change or
    // split the text if it went through a shell or through the command parser. It has to arrive as
    // it is, in one argument.
    const QString hostile
        = QStringLiteral(R"(https://example.org/a b"c'd;e $(touch pwned) `id` |f &g %u \h)");
    QTest::newRow("a target with shell characters arrives as one argument")
        << "@ %u" << hostile << QStringList {hostile};
}

void TestLinkOpening::fallbackStartsTheProgram()
{
    QFETCH(QString, exec);
    QFETCH(QString, target);
    QFETCH(QStringList, arguments);
    FakeDesktop desktop;
    desktop.registerBrowser(QString(exec).replace(QLatin1Char('@'), desktop.recorder()));
    ScriptedUi ui;

    const int result = OpenLink(target, SW_SHOW);

    QVERIFY2(result > 32, qPrintable(QString::number(result)));
    // OpenLink() doesn't wait for the program to finish, so its record may appear some time after
    // the return.
    QTRY_VERIFY_WITH_TIMEOUT(desktop.recorded(), 10000);
    QCOMPARE(desktop.recordedArguments(), arguments);
    // The desktop has been asked exactly once and has declined, which is what led to the program.
    QCOMPARE(ui.openedUrls.size(), 1);
    QVERIFY(!QFile::exists(desktop.path(QStringLiteral("pwned"))));
}

void TestLinkOpening::fallbackFailures_data()
{
    // In exec, @ stands for the fake tree's root; an empty exec means no
    // association at all.
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("result");

    const QString web = QStringLiteral("https://swatchling.example.org/");
    QTest::newRow("no association gives the desktop's code") << QString() << web << SE_ERR_NOASSOC;
    QTest::newRow("an empty Exec runs nothing") << "" << web << SE_ERR_FNF;
    // The target is itself a program that could be run. If it were appended to the empty command,
    // it would become the first word and be started, and the check for a record would show it.
    QTest::newRow("an empty Exec does not run the target") << ""
                                                           << "@/bin/record" << SE_ERR_FNF;
    QTest::newRow("a missing program") << "@/bin/missing %u" << web << SE_ERR_FNF;
    QTest::newRow("a program not on the path")
        << "swatchling-no-such-program %u" << web << SE_ERR_FNF;
    // The folder is missing here, not just the file, which gives the path code instead of the file
    // code.
    QTest::newRow("a missing folder") << "@/nowhere/program %u" << web << SE_ERR_PNF;
    QTest::newRow("a program that may not be run")
        << "@/bin/plain %u" << web << SE_ERR_ACCESSDENIED;
    QTest::newRow("a file that is no program") << "@/bin/garbage %u" << web << ERROR_BAD_FORMAT;
    // The placeholder ends the reading while the quote is still open, so the missing quote goes
    // unnoticed. What is left is the path with a blank at its end, and there is no such file. The
    // next row has no placeholder, so its unclosed quote is found.
    QTest::newRow("broken quoting") << R"("@/bin/record %u --x)" << web << SE_ERR_FNF;
    QTest::newRow("an unclosed quote") << R"("@/bin/record --x)" << web << SE_ERR_ASSOCINCOMPLETE;
    // The command can't be read in full and isn't run cut short; the code from the desktop's
    // refusal stays as the result.
    QTest::newRow("an Exec too long to read gives the desktop's code")
        << "@/bin/record " + QString(300, QLatin1Char('x')) << web << SE_ERR_NOASSOC;
    QTest::newRow("an empty target is not handed on") << "@/bin/record %u"
                                                      << "" << SE_ERR_NOASSOC;
}

void TestLinkOpening::fallbackFailures()
{
    QFETCH(QString, exec);
    QFETCH(QString, target);
    QFETCH(int, result);
    FakeDesktop desktop;
    // Written without the executable flag that garbage gets below. So plain fails for lack of
    // permission, while garbage may be run but has no format the system knows.
    desktop.write(QStringLiteral("bin/plain"), "#!/bin/sh\ntouch ran\n");
    desktop.write(QStringLiteral("bin/garbage"), "not a program\n", true);
    // The test is for null, not for empty. A row with QString() registers nothing, while a row
    // with "" registers an entry whose Exec line is empty.
    if (!exec.isNull())
        desktop.registerBrowser(QString(exec).replace(QLatin1Char('@'), desktop.root()));
    ScriptedUi ui;

    QCOMPARE(OpenLink(QString(target).replace(QLatin1Char('@'), desktop.root()), SW_SHOW), result);
    // Leaves time for a program started by mistake to make its record.
    QTest::qWait(200);
    QVERIFY(!desktop.recorded());
}

namespace {

// Children of this process that have ended and were never reaped.
QStringList zombieChildren()
{
    QStringList zombies;
    const QByteArray self = QByteArray::number(qint64(::getpid()));
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        // A process can end between the listing and this open, and some folders in /proc belong to
        // no process; both are passed over.
        QFile stat(processes.next() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...; the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        // Cutting after the last closing parenthesis keeps a name such as "a) b" from shifting the
        // fields. From "42 (a) b) Z 17 ..." remains "Z 17 ...", so the state is field 0 and the
        // parent field 1. An empty file leaves a single field, which the size check below turns
        // away.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] == "Z" && fields[1] == self)
            zombies.append(QString::fromLatin1(line.left(line.indexOf(' '))));
    }
    return zombies;
}

} // namespace

void TestLinkOpening::xdgOpenDecides_data()
{
    // In script, @ stands for the fake tree's root; an empty script means no
    // xdg-open on PATH at all.
    QTest::addColumn<QByteArray>("script");
    // Decides whether the script may be run. It is a column of its own because a file that exists
    // but can't be started has to count as a failure, just like a bad exit status.
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("opened");

    QTest::newRow("exit status 0 opens") << QByteArray("#!/bin/sh\nexit 0\n") << true << true;
    QTest::newRow("exit status 3, no tool configured, fails")
        << QByteArray("#!/bin/sh\nexit 3\n") << true << false;
    QTest::newRow("exit status 1 fails") << QByteArray("#!/bin/sh\nexit 1\n") << true << false;
    QTest::newRow("killed by a signal fails")
        << QByteArray("#!/bin/sh\nkill -9 $$\n") << true << false;
    // The script takes 3 seconds against a limit of 300 milliseconds in the test. An xdg-open that
    // is still busy by then is taken to have opened the target. With exec the shell becomes the
    // sleep, so a single process is left over.
    QTest::newRow("still running after the limit opens")
        << QByteArray("#!/bin/sh\nexec /bin/sleep 3\n") << true << true;
    QTest::newRow("not executable fails") << QByteArray("#!/bin/sh\nexit 0\n") << false << false;
    QTest::newRow("not a program fails") << QByteArray("not a program\n") << true << false;
    QTest::newRow("missing fails") << QByteArray() << true << false;
}

void TestLinkOpening::xdgOpenDecides()
{
#ifdef SWATCHLING_XDG_OPEN
    QFETCH(QByteArray, script);
    QFETCH(bool, executable);
    QFETCH(bool, opened);
    FakeDesktop desktop;
    // It notes how it was called first: the number of arguments, then each.
    if (script.startsWith("#!"))
        script.insert(script.indexOf('\n') + 1,
            "printf '%s\\n' \"$#\" \"$@\" > '" + QFile::encodeName(desktop.path("called")) + "'\n");
    desktop.setXdgOpen(script, executable);
    const QString target = QStringLiteral("https://swatchling.example.org/a?b=c&d");

    QCOMPARE(QtPlatformUi(std::chrono::milliseconds(300)).openUrl(QUrl(target)), opened);
    // In the other rows the script never starts and there is no note to read. The note must say 1
    // and then the whole URL: its ? and & would not survive a shell without quotes.
    if (executable && script.startsWith("#!")) {
        QFile called(desktop.path(QStringLiteral("called")));
        QVERIFY(called.open(QIODevice::ReadOnly));
        QCOMPARE(called.readAll(), "1\n" + target.toUtf8() + "\n");
    }
    // Covers every row, whichever way the script ended. The one that still sleeps isn't counted,
    // since it hasn't ended.
    QVERIFY(zombieChildren().isEmpty());
#else
    QSKIP("links are opened through xdg-open only on freedesktop systems");
#endif
}

void TestLinkOpening::lingeringXdgOpenGoesOnWithoutAZombie()
{
#ifdef SWATCHLING_XDG_OPEN
    FakeDesktop desktop;
    const QByteArray done = QFile::encodeName(desktop.path(QStringLiteral("done")));
    // Sleeps for 1.5 seconds against the limit of 200 milliseconds below, so openUrl() returns
    // long before the file is written, and the file proves that the script was not killed at the
    // limit.
    desktop.setXdgOpen("#!/bin/sh\n/bin/sleep 1.5\n: > '" + done + "'\n");

    QVERIFY(QtPlatformUi(std::chrono::milliseconds(200))
                .openUrl(QUrl(QStringLiteral("https://swatchling.example.org/"))));
    // Must be checked right after the return. If the file is there already, the call has waited
    // for the script instead of for its limit.
    QVERIFY2(!QFile::exists(QString::fromLocal8Bit(done)), "xdg-open was waited for to its end");

    // It goes on by itself and ends, and nothing of it stays with this process.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QString::fromLocal8Bit(done)), 10000);
    // The file is written just before the script ends, so there has to be a moment for it to exit
    // and be reaped.
    QTest::qWait(200);
    QVERIFY(zombieChildren().isEmpty());
#else
    QSKIP("links are opened through xdg-open only on freedesktop systems");
#endif
}

void TestLinkOpening::eventsAreServedWhileXdgOpenRuns()
{
#ifdef SWATCHLING_XDG_OPEN
    FakeDesktop desktop;
    desktop.setXdgOpen("#!/bin/sh\n/bin/sleep 0.5\nexit 0\n");
    bool served = false;
    // Due after 50 milliseconds, while the script runs for 500 and the limit is 3000. The flag can
    // be set in time only if openUrl() itself handles events during its wait.
    QTimer::singleShot(50, [&] { served = true; });

    QVERIFY(QtPlatformUi(std::chrono::milliseconds(3000))
                .openUrl(QUrl(QStringLiteral("https://swatchling.example.org/"))));
    QVERIFY2(served, "the event loop stood still while xdg-open ran");
#else
    QSKIP("links are opened through xdg-open only on freedesktop systems");
#endif
}

void TestLinkOpening::failingXdgOpenFallsBackOnTheHtmlProgram()
{
#ifdef SWATCHLING_XDG_OPEN
    const QString web = QStringLiteral("https://swatchling.example.org/");
    {
        // Each half has its own scope, so the first desktop and its registered program are gone
        // before the second is built.
        FakeDesktop desktop;
        desktop.setXdgOpen("#!/bin/sh\nexit 3\n");
        desktop.registerBrowser(desktop.recorder() + QStringLiteral(" %u"));
        DesktopOpenerUi ui;

        // The script's exit status 3 is a refusal, so success here can come only from the
        // registered program.
        QVERIFY(OpenLink(web, SW_SHOW) > 32);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.recorded(), 10000);
        QCOMPARE(desktop.recordedArguments(), QStringList {web});
    }
    {
        FakeDesktop desktop;
        desktop.setXdgOpen("#!/bin/sh\nexit 3\n");
        DesktopOpenerUi ui;

        // With the same refusal and no program registered there is nothing to fall back on, and
        // the caller gets the code for a missing association.
        QCOMPARE(OpenLink(web, SW_SHOW), SE_ERR_NOASSOC);
    }
#else
    QSKIP("links are opened through xdg-open only on freedesktop systems");
#endif
}

// Creates a QCoreApplication alone, so the tests run without a display, and none of them may
// create a widget.
QTEST_GUILESS_MAIN(TestLinkOpening)
#include "tst_link_opening.moc"
