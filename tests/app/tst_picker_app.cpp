// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line_info.h"
#include "app/picker_app.h"
#include "res/resource.h"
#include "services/settings_store.h"
#include "tests/support/scripted_ui.h"
#include "ui/main/picker_dlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <clocale>
#include <csignal>
#include <cstdio>
#include <functional>

using namespace SettingsNames;

namespace {

// The config folder of this process (XDG_CONFIG_HOME), made by main().
QString g_configHome;

// Built from g_configHome, so it is right only after main() has set that variable. The folder and
// file names repeat the organization and application names that InitInstance sets, and must change
// along with them.
QString storePath()
{
    return g_configHome + QStringLiteral("/Marrowby Software/Swatchling.conf");
}

// A missing file, an unreadable one and an empty one all come out as an empty array. The tests
// compare with non-empty text, so a file that was never written fails the comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs InitInstance(arguments); `whileOpen` sees the main window while it
// runs modally, then the window is left with Escape.
int runStartUp(
    const QList<QByteArray> &arguments, const std::function<void(CPickerDlg *)> &whileOpen)
{
    // InitInstance blocks in the window's modal loop, so the test reaches the window through an
    // event that this loop delivers. The timer is started first and asks every 10 ms until the
    // window is there.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The cast gives null both when no modal window is up yet and when the active one is of
        // another class. In both cases the timer stays on and asks again.
        auto *dlg = qobject_cast<CPickerDlg *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        // Stopped before the callback: if whileOpen runs an event loop of its own, a timer still
        // ticking would call it a second time from inside itself.
        closer.stop();
        whileOpen(dlg);
        // Ends the modal loop. Without it InitInstance would never return and the test would hang.
        dlg->reject();
    });
    closer.start();
    // If the window never opens, whileOpen is not called and the callers' variables keep their
    // initial values. Callers therefore choose initial values that their later checks refuse.
    return CPickerApp().InitInstance(arguments);
}

} // namespace

// Qt Test runs the private slots in the order declared here, with init() before and cleanup()
// after every test function and data row; a slot named like a test plus _data supplies its rows.
// Some tests run start-up in this process through runStartUp(), others start the built program and
// look at its exit code and output, and the last one forks. They share the config folder, which is
// why init() empties it.
class TestPickerApp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandLineFileName_data();
    void commandLineFileName();
    void startUpPreparesTheStoreAndRunsTheWindow();
    void startUpWritesNothingToAFullStore();
    void withoutADisplayTheProgramSaysSoInOneLine();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void helpAndNoDisplayInTheUsersLanguage();
    void helpAndVersionReportAFailedWrite_data();
    void helpAndVersionReportAFailedWrite();
    void aFileNameThatIsNoTextIsImported_data();
    void aFileNameThatIsNoTextIsImported();
    void aFileSizeLimitFailsTheWriteNotTheProgram();
};

// Start-up writes the settings file, and several tests check that no such file came into being, so
// nothing may be left over from the test or row before.
void TestPickerApp::init()
{
    QDir(g_configHome).removeRecursively();
    // removeRecursively() deletes the folder itself along with its contents, so it has to be made
    // again.
    QDir().mkpath(g_configHome);
}

// Hidden windows count as well: topLevelWidgets() lists each top-level widget that still exists,
// so a test has to destroy its windows and not merely close them.
void TestPickerApp::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The rows pin one rule: after the program name, the first argument that is neither empty nor a
// flag is the file. An empty expected text stands for no file. What counts as a flag depends on
// the platform, because a leading slash marks one on Windows and an absolute path elsewhere.
void TestPickerApp::commandLineFileName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QString program = QStringLiteral("/usr/bin/swatchling");
    QTest::newRow("no argument") << QStringList {program} << QString();
    QTest::newRow("no program name either") << QStringList {} << QString();
    QTest::newRow("one file") << QStringList {program, QStringLiteral("page.html")}
                              << QStringLiteral("page.html");
    QTest::newRow("two files: the first is taken")
        << QStringList {program, QStringLiteral("first.html"), QStringLiteral("second.html")}
        << QStringLiteral("first.html");
    QTest::newRow("a dash flag is skipped") << QStringList {program, QStringLiteral("-x"),
        QStringLiteral("page.html")} << QStringLiteral("page.html");
    // Flag and value are one argument here, joined by the equals sign, so skipping a single
    // argument drops both.
    QTest::newRow("a long flag with its value is skipped")
        << QStringList {program, QStringLiteral("--style=x"), QStringLiteral("page.html")}
        << QStringLiteral("page.html");
    QTest::newRow("a lone dash is a flag") << QStringList {program, QStringLiteral("-"),
        QStringLiteral("page.html")} << QStringLiteral("page.html");
    QTest::newRow("only flags") << QStringList {program, QStringLiteral("-x"),
        QStringLiteral("--y")} << QString();
    QTest::newRow("a flag after the file changes nothing") << QStringList {program,
        QStringLiteral("page.html"), QStringLiteral("-x")} << QStringLiteral("page.html");
    QTest::newRow("a path with spaces is one argument") << QStringList {program,
        QStringLiteral("/tmp/my pages/a b.html")} << (QStringLiteral("/tmp/my pages/a b.html"));
    // A shell passes "" on as an argument of length zero. It is passed over and the search goes on
    // to page.html.
    QTest::newRow("an empty argument names no file") << QStringList {program, QString(),
        QStringLiteral("page.html")} << QStringLiteral("page.html");
#ifdef Q_OS_WIN
    QTest::newRow("a slash flag is skipped") << QStringList {program, QStringLiteral("/x"),
        QStringLiteral("C:\\pages\\a.html")} << QStringLiteral("C:\\pages\\a.html");
#else
    QTest::newRow("an absolute path is a file, not a flag")
        << QStringList {program, QStringLiteral("/tmp/a.html")} << QStringLiteral("/tmp/a.html");
    QTest::newRow("a flag before an absolute path") << QStringList {program, QStringLiteral("-x"),
        QStringLiteral("/tmp/a.html"), QStringLiteral("b.html")}
                                                    << QStringLiteral("/tmp/a.html");
#endif
}

void TestPickerApp::commandLineFileName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // The function under test takes the raw bytes of the arguments, not QStrings, so the readable
    // row data is encoded first.
    QList<QByteArray> bytes;
    for (const QString &argument : std::as_const(arguments))
        bytes.append(argument.toUtf8());
    // The leading :: is needed: inside the class the plain name finds this test slot, which hides
    // the free function of the same name.
    QCOMPARE(::commandLineFileName(bytes), expected.toUtf8());
}

void TestPickerApp::startUpPreparesTheStoreAndRunsTheWindow()
{
    QString importFile;
    QByteArray storeWhileOpen;
    // False to begin with, so that a window that never opened fails the check below.
    bool parentless = false;
    // The arguments cover three rules at once: -x is skipped, the name with spaces stays whole,
    // and second.html is ignored because a file was already found.
    const int result = runStartUp(
        {"swatchling", "-x", "/tmp/my pages/a b.html", "second.html"}, [&](CPickerDlg *dlg) {
            importFile = dlg->m_strImportFile;
            parentless = dlg->parentWidget() == nullptr;
            // Read during the modal run. Afterwards the file could no longer show whether the
            // defaults were written before the window opened or when it closed.
            storeWhileOpen = readFile(storePath());
        });

    QCOMPARE(result, 0);
    QCOMPARE(importFile, QStringLiteral("/tmp/my pages/a b.html"));
    QVERIFY(parentless);
    // main() of this test sets neither name, so both have to come from InitInstance. QSettings
    // forms the path of the user's file from such names.
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Marrowby Software"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Swatchling"));
    // The defaults are in the user's store before the window opens.
    QCOMPARE(storeWhileOpen,
        QByteArray("[Colour%20Values]\nALINK=255\nBGCOLOR=13421772\nLINK=16711680\n"
                   "TEXT=0\nVLINK=10027161\n\n"
                   "[Settings]\nBold=0\nFont=0\nItalic=0\nLowercase%20Tags=0\n"
                   "Netscape%20Palette=0\nSave%20Colours=1\nUnderline=1\nVision=0\n"));
}

void TestPickerApp::startUpWritesNothingToAFullStore()
{
    // All thirteen values are present, since a missing one would be filled in and so cause a
    // write. The names have plain spaces and the entries are unsorted, whereas QSettings writes
    // %20 and sorts, so even a rewrite with equal values would change the bytes.
    const QByteArray full("[Colour Values]\nBGCOLOR=255\nTEXT=0\nLINK=0\nVLINK=0\nALINK=0\n"
                          "[Settings]\nSave Colours=0\nFont=2\nUnderline=0\nBold=1\nItalic=1\n"
                          "Netscape Palette=0\nLowercase Tags=1\nVision=3\n");
    // init() leaves the config folder empty, and QFile does not create missing folders.
    QDir().mkpath(QFileInfo(storePath()).path());
    {
        // The block closes the file, and so flushes it, before its time stamp is taken below.
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(full), full.size());
    }
    const QDateTime modified = QFileInfo(storePath()).lastModified();

    // Not empty, so the check for an empty name below also fails when the callback never ran.
    QString importFile = QStringLiteral("unset");
    QByteArray storeWhileOpen;
    QDateTime modifiedWhileOpen;
    QCOMPARE(runStartUp({"swatchling"},
                 [&](CPickerDlg *dlg) {
                     importFile = dlg->m_strImportFile;
                     storeWhileOpen = readFile(storePath());
                     // The time stamp adds to the comparison of bytes: it can reveal a write that
                     // put back the same text.
                     modifiedWhileOpen = QFileInfo(storePath()).lastModified();
                 }),
        0);

    QCOMPARE(importFile, QString());
    QCOMPARE(storeWhileOpen, full);
    QCOMPARE(modifiedWhileOpen, modified);
}

void TestPickerApp::withoutADisplayTheProgramSaysSoInOneLine()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go too. The test run may have it set to offscreen, and a child
    // inheriting that would start without any display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_configHome);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SWATCHLING_PROGRAM), {QStringLiteral("page.html")});
    QVERIFY(program.waitForFinished(60000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The whole of standard error is compared, so a further line, for instance from Qt about a
    // platform plugin, fails the test as well.
    QCOMPARE(program.readAllStandardError(),
        QByteArray("swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not "
                   "set)\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // The program has to give up before start-up writes the default settings.
    QVERIFY(!QFileInfo::exists(storePath()));
#else
    QSKIP("Windows and macOS always have a display");
#endif
}

void TestPickerApp::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed"); // "usage", "version" or "" for none

    QTest::newRow("--help") << QStringList {"--help"} << "usage";
    QTest::newRow("-h") << QStringList {"-h"} << "usage";
    QTest::newRow("--version") << QStringList {"--version"} << "version";
    QTest::newRow("after a file") << QStringList {"page.html", "--version"} << "version";
    QTest::newRow("the first of them counts") << QStringList {"--version", "--help"} << "version";
    // Qt's -style takes the next argument as its value, so --help is a style name here and prints
    // nothing. The program then wants its window, as in the row below, and fails for lack of a
    // display.
    QTest::newRow("the value of a Qt option is none")
        << QStringList {"-style", "--help"} << QString();
    QTest::newRow("another flag is still ignored") << QStringList {"--frobnicate"} << QString();
}

// The real program, with no display at all and no Qt platform named.
void TestPickerApp::helpAndVersionNeedNoDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_configHome);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SWATCHLING_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Checked before the rows part ways: neither printing a text nor failing to open the window
    // may create the settings file.
    QVERIFY(!QFileInfo::exists(storePath()));
    if (printed.isEmpty()) {
        // Then the window is wanted, and there is no display for it.
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        return;
    }
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QByteArray out = program.readAllStandardOutput();
    // This compares with the functions that produce the text, so it shows that the output is
    // complete and has nothing added. The literal checks after it pin the wording itself, which a
    // comparison with its own source cannot do.
    QCOMPARE(out,
        QByteArray::fromStdString(printed == QLatin1String("usage") ? usageText() : versionText()));
    if (printed == QLatin1String("version")) {
        QCOMPARE(out, QByteArray("Swatchling 1.3b\nbuild " SWATCHLING_BUILD_VERSION "\n"));
    } else {
        QVERIFY(out.startsWith("Usage: swatchling [Qt-option ...] [FILE]\n"));
        QVERIFY(out.contains("~/.config/Marrowby Software/Swatchling.conf"));
        QVERIFY(out.contains("man swatchling"));
    }
#else
    QSKIP("Windows and macOS programs have no standard output here");
#endif
}

// A German desktop: the help and the message without a display in German,
// with no display needed for either.
void TestPickerApp::helpAndNoDisplayInTheUsersLanguage()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG, so an inherited one would undo the German locale set
    // below.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_configHome);
    // Set as well as LANG, because a LANGUAGE list inherited from the test run would be consulted
    // first.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess help;
    help.setProcessEnvironment(environment);
    help.start(QStringLiteral(SWATCHLING_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(60000));
    QCOMPARE(help.exitCode(), 0);
    const QString out = QString::fromUtf8(help.readAllStandardOutput());
    QVERIFY2(out.startsWith(u"Aufruf: swatchling [Qt-Option ...] [DATEI]\n"), qPrintable(out));
    // The path of the settings file is the same in each language and must come through translation
    // unchanged.
    QVERIFY(out.contains(u"~/.config/Marrowby Software/Swatchling.conf"));

    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(SWATCHLING_PROGRAM), {QStringLiteral("page.html")});
    QVERIFY(window.waitForFinished(60000));
    QCOMPARE(window.exitCode(), 1);
    // Decoded as UTF-8 because of the umlaut: the message has to leave the program in the encoding
    // that LANG names.
    QCOMPARE(QString::fromUtf8(window.readAllStandardError()),
        QStringLiteral("swatchling: Start nicht möglich: keine Anzeige (DISPLAY und "
                       "WAYLAND_DISPLAY sind nicht gesetzt)\n"));
    QVERIFY(!QFileInfo::exists(storePath()));
#else
    QSKIP("Windows and macOS always have a display");
#endif
}

void TestPickerApp::helpAndVersionReportAFailedWrite_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

// Standard output on a full disk: the text is lost, and the program says so.
void TestPickerApp::helpAndVersionReportAFailedWrite()
{
#if defined(Q_OS_LINUX)
    QFETCH(QString, argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_configHome);
    QProcess program;
    program.setProcessEnvironment(environment);
    // /dev/full opens normally and fails each write with ENOSPC, so the error shows up when the
    // text is written and not before. "No space left on device" in the expected message is the
    // system's text for that error.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(SWATCHLING_PROGRAM), {argument});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(),
        QByteArray("swatchling: cannot write to standard output: No space left on device\n"));
    QVERIFY(!QFileInfo::exists(storePath()));
#else
    QSKIP("/dev/full is Linux's");
#endif
}

// The locale decides how bytes are turned into text. Both rows need the same result, because the
// name must reach the file system without being decoded.
void TestPickerApp::aFileNameThatIsNoTextIsImported_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C locale") << QByteArray("C");
    QTest::newRow("UTF-8 locale") << QByteArray("C.UTF-8");
}

// swatchling "$(printf 'lat\xe9.html')": the Latin-1 name is no UTF-8, and
// the file is opened by the very bytes of argv.
void TestPickerApp::aFileNameThatIsNoTextIsImported()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16");
#else
    QFETCH(QByteArray, locale);
    QTemporaryDir folder;
    // The hex escape ends at the dot, so this is the single byte 0xE9. In UTF-8 that byte opens a
    // three-byte sequence, which the dot cannot continue; a round trip through QString would
    // therefore change the name.
    const QByteArray name = QFile::encodeName(folder.path()) + "/lat\xe9.html";
    // fopen() takes the bytes as they are, while QFile would need the name as a QString.
    FILE *out = std::fopen(name.constData(), "wb");
    QVERIFY(out);
    // QTemporaryDir could not name it to remove it.
    const auto removeFile = qScopeGuard([&] { ::unlink(name.constData()); });
    // The colour is the proof of the import: it can reach the dialog's state only if this very
    // file was opened and parsed.
    std::fputs("<html><body bgcolor=\"#123456\"></body></html>\n", out);
    std::fclose(out);
    // Copied into a QByteArray because the string that setlocale() returns may be overwritten by
    // the next call to it.
    const QByteArray savedLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale.constData());

    // What main() hands on: argv after Qt has taken its own options.
    QByteArray program("swatchling");
    // A copy, since argv needs writable characters. Its data() detaches from name, which stays
    // intact for the comparison at the end.
    QByteArray argument = name;
    char *argv[] = {program.data(), argument.data(), nullptr};
    QByteArray importFile;
    COLORREF background = 0;
    // The count is 2 and leaves out the closing null pointer, as argc does in main().
    runStartUp(nativeArguments(2, argv), [&](CPickerDlg *dlg) {
        importFile = dlg->m_importFileBytes;
        background = dlg->state().colours()[ColourElement::BGCOLOR];
    });
    // Put back before the checks: a failing QCOMPARE returns from the function and would leave the
    // changed locale to the tests that follow.
    std::setlocale(LC_ALL, savedLocale.constData());

    QCOMPARE(importFile, name);
    // The digits of #123456 in pairs: red 0x12, green 0x34, blue 0x56.
    QCOMPARE(background, makeColour(0x12, 0x34, 0x56));
#endif
}

// Under a file-size limit smaller than the page, "Create Page..." over a page
// fails with the system's reason, in a child that gets the signal such a
// limit sends, as any program started from a shell does; the program lives
// on, the old page stays and no temporary file is left.
void TestPickerApp::aFileSizeLimitFailsTheWriteNotTheProgram()
{
#ifndef Q_OS_UNIX
    QSKIP("file-size limits and their signal are those of Unix systems");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("page.html"));
    // 20 bytes repeated 20 times make 400, so the old page can be told from a new one of 188 bytes
    // and from one cut off at the limit of 100. It is written before the limit exists.
    const QByteArray old = QByteArray("the user's own page\n").repeated(20);
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }

    // After fork() the child's memory is its own, so the messages recorded there come back through
    // this pipe.
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    // The limit and the signal's handling apply to a whole process. In a child they cannot disturb
    // the test runner's own files.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The default action of SIGXFSZ ends the process. A child inherits an ignored signal as
        // ignored, so without this line a parent that ignores it would hide whether the program
        // deals with it.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        // Reading the limits first keeps the hard limit as it is; only the soft one is lowered.
        getrlimit(RLIMIT_FSIZE, &limit);
        // The default settings are longer than 100 bytes too, so start-up already meets the limit
        // when it saves them, before the button is clicked.
        limit.rlim_cur = 100; // the page has 188 bytes
        setrlimit(RLIMIT_FSIZE, &limit);
        ScriptedUi ui;
        ui.saveAnswers = {page};
        runStartUp({"swatchling"},
            [](CPickerDlg *dlg) { dlg->dlgItem<QPushButton>(IDC_CREATE_PAGE)->click(); });
        QByteArray said;
        // Each message becomes caption, bar, text and a zero byte, so one message too many shows
        // up in the comparison as well as a wrong one.
        for (const MessageRecord &m : std::as_const(ui.messages))
            said += m.caption.toUtf8() + '|' + m.text.toUtf8() + '\0';
        // The exit code tells the parent whether the whole report went out. The child then leaves
        // by _exit(): returning would run the destructor of dir, which deletes the folder the
        // parent still has to inspect, and would carry on with the test run twice.
        const bool sent = ::write(pipeEnds[1], said.constData(), said.size()) == said.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray said;
    char buffer[4096];
    // Ends when read() returns 0, which needs every write end closed. That is why the parent has
    // closed its own copy above; otherwise it would wait for itself.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    // Called after the pipe has been drained, so a child with much to report cannot block on a
    // full pipe while the parent waits for it to exit.
    QCOMPARE(waitpid(child, &status, 0), child);

    // Asked before the exit code, which has a meaning only for a child that exited by itself. A
    // child killed by the limit's signal is reported with the signal's number.
    QVERIFY2(!WIFSIGNALED(status),
        qPrintable(QStringLiteral("killed by signal %1").arg(WTERMSIG(status))));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // "File too large" is the system's text for EFBIG, which a write beyond the limit returns once
    // SIGXFSZ no longer ends the process.
    QCOMPARE(said,
        "Error creating file|There was an error creating the following file:\n" + page.toUtf8()
            + "\nFile too large" + '\0');
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would be
    // found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"page.html"}));
#endif
}

// The order matters: the environment variable is set before anything of Qt reads settings, and
// configHome is declared before app, so the folder outlives the application and is deleted last.
// The exit code is the one from qExec(), which is 0 when no test failed.
int main(int argc, char *argv[])
{
    // Before the first QSettings of the process, which fixes the folder.
    QTemporaryDir configHome;
    g_configHome = configHome.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_configHome));

    QApplication app(argc, argv);
    TestPickerApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picker_app.moc"
