// SPDX-License-Identifier: GPL-3.0-or-later
// "Create Page...": the save dialog it asks for, the bytes of the page in
// both letter cases, and that a failed write never costs the user the file
// that was there before.
#include "res/resource.h"
#include "services/page_file_writer.h"
#include "services/settings_store.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_store.h"
#include "ui/main/picker_dlg.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

using namespace SettingsNames;

namespace {

// Exercises the window's "Create Page..." button and the page writer behind it against real files,
// comparing bytes, messages, folder contents and file metadata. Most tests build a Picker, which
// sets up a store, a scripted user interface and the window, then click the button and look at
// what is left on disk. Faults are produced by the system itself: a size limit, dropped
// capabilities, odd targets, or a child process that kills itself at a chosen step. The limits and
// capabilities belong to this process, so guard objects hold them for one block and put them back
// before the results are checked.
const QByteArray kUpperPage
    = "<HTML>\r\n<HEAD>\r\n<TITLE>Your title here!</TITLE>\r\n</HEAD>\r\n\r\n"
      "<BODY BGCOLOR=\"#CCCCCC\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#990099\" "
      "ALINK=\"#FF0000\">\r\n\r\nYour content here!\r\n\r\n</BODY>\r\n</HTML>";
const QByteArray kLowerPage
    = "<html>\r\n<head>\r\n<title>Your title here!</title>\r\n</head>\r\n\r\n"
      "<body bgcolor=\"#cccccc\" text=\"#000000\" link=\"#0000ff\" vlink=\"#990099\" "
      "alink=\"#ff0000\">\r\n\r\nYour content here!\r\n\r\n</body>\r\n</html>";
// One repeat is 40 bytes, so this is 1600 bytes against the page's 188. The difference matters: a
// write that forgets to cut the file leaves an old tail that the comparisons notice, and the old
// content does not fit under the 100-byte limit used below.
const QByteArray kOldContent = QByteArray("the user's own page, which must survive\n").repeated(40);

// A file that cannot be opened yields a marker text instead of an empty array, so a missing file
// cannot pass for an empty one in a comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Replaces whatever the file held. The QFile closes on return, which flushes its buffer, so
// callers can inspect the file straight away.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// One window with its own settings and scripted dialogs. Members are destroyed in reverse order,
// so the window goes first, while the scripted interface and the store it was built from still
// exist; keep it declared last.
struct Picker
{
    // lowercase: the stored "Lowercase Tags", or nothing for no value at all.
    explicit Picker(std::optional<int> lowercase = 0)
    {
        store.store().EnsureDefaultSettings();
        // The defaults are written first so that the value under test has the last word. Without a
        // value, the key is removed through a temporary QSettings on the same file; its destructor
        // syncs the removal at the end of the statement, before the window is built.
        if (lowercase)
            store.store().WriteProfileInt(kSettings, kLowercaseTags, *lowercase);
        else
            QSettings(store.path(), QSettings::IniFormat)
                .remove(QStringLiteral("Settings/Lowercase Tags"));
        window = std::make_unique<CPickerDlg>(store.store());
        window->show();
    }
    // Queues the path as the only answer of the save dialog, then clicks. The answer has to be in
    // place before the click, because click() runs the connected slots before it returns; for the
    // same reason callers can check messages and files right after this call.
    void createPage(const QString &answer)
    {
        ui.saveAnswers = {answer};
        window->dlgItem<QPushButton>(IDC_CREATE_PAGE)->click();
    }

    TempStore store;
    ScriptedUi ui;
    std::unique_ptr<CPickerDlg> window;
};

// The thread's effective capabilities without the ones given (by default the
// one that lets root write anywhere), so that permissions count again as for
// any user; put back on destruction.
class WithoutDacOverride
{
public:
    // For a user other than root nothing is changed, as permissions already count. For root only
    // the effective set is reduced and the permitted set stays, which is what allows the
    // destructor to raise the capabilities again.
    explicit WithoutDacOverride(std::initializer_list<int> capabilities = {CAP_DAC_OVERRIDE})
    {
        if (geteuid() != 0)
            return;
        // The header's pid stays zero from its initialiser, which means the calling thread. This
        // version of the interface passes 64 capability bits as two 32-bit structures, hence the
        // arrays of two.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Only the first word is edited, so the capabilities given must be numbered below 32, as
        // the ones used here are. CAP_DAC_OVERRIDE is 1, so the mask clears the bit 0x2.
        for (int capability : capabilities)
            reduced[0].effective &= ~(1u << capability);
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutDacOverride()
    {
        // Restores only what was really dropped; if either system call failed in the constructor,
        // m_saved may not describe the thread and nothing is written back.
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // True when permissions apply to this process, either because it is not root or because the
    // drop succeeded. Tests that rely on a refusal ask this first and skip otherwise.
    bool active() const { return geteuid() != 0 || m_dropped; }

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_dropped = false;
};

// Files may grow to limit bytes for as long as it lives; a write past it
// fails as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with EFBIG, which is the reason the tests expect in the message. It is set
        // before the limit is lowered, so there is no moment at which the default action could
        // strike.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        // Only the soft limit is lowered. The hard limit keeps its value, so the destructor can
        // raise the soft one again without any privilege.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The limit goes back up before the signal handler is restored, the reverse of the
        // constructor. The limit covers every file this process writes, a test log included, so
        // objects of this type should live only around the write under test.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// Written over in place (the page has a second name) and stopped by the
// hook at one step.
WriteStep g_stopAt = WriteStep::CopyKept;
void stopHere(WriteStep step)
{
    if (step == g_stopAt)
        ::raise(SIGKILL);
}

QByteArray attribute(const QString &path, const char *name)
{
    const QByteArray file = QFile::encodeName(path);
    // A null buffer of size 0 asks only for the length of the value. An attribute that exists but
    // is empty gives 0 and comes back as an empty array, while a missing one gives -1 and comes
    // back as "(none)".
    const ssize_t size = getxattr(file.constData(), name, nullptr, 0);
    if (size < 0)
        return "(none)";
    QByteArray value(size, '\0');
    // The second call must return the same length as the first; a value that changed size in
    // between, or vanished, is reported as "(none)" instead of being returned cut or padded.
    return getxattr(file.constData(), name, value.data(), std::size_t(value.size())) == size
        ? value
        : QByteArray("(none)");
}

// An access list as the system keeps it: a version, then tag, permissions
// and id for each entry, in the order of the tags.
struct ListEntry
{
    quint16 tag; // 0x01 owner, 0x02 a user, 0x04 group, 0x08 a group, 0x10 mask, 0x20 others
    quint16 permissions;
    quint32 id = 0xFFFFFFFF;
};
QByteArray accessList(std::initializer_list<ListEntry> entries)
{
    QByteArray list(4, '\0');
    qToLittleEndian(quint32(2), list.data());
    for (const ListEntry &entry : entries) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(entry.tag, bytes.data());
        qToLittleEndian(entry.permissions, bytes.data() + 2);
        qToLittleEndian(entry.id, bytes.data() + 4);
        list += bytes;
    }
    return list;
}

// "user::rw-, user:nobody:rw-, group::r--, mask::rw-, other::r--"
QByteArray accessListWithNobody()
{
    return accessList({{0x01, 6}, {0x02, 6, 65534}, {0x04, 4}, {0x10, 6}, {0x20, 4}});
}

// Runs action at every step of a write for as long as it lives.
class OnEveryStep
{
public:
    explicit OnEveryStep(std::function<void(WriteStep)> action)
    {
        s_action = std::move(action);
        setWriteStepHook([](WriteStep step) { s_action(step); });
    }
    ~OnEveryStep()
    {
        setWriteStepHook(nullptr);
        s_action = nullptr;
    }

private:
    static inline std::function<void(WriteStep)> s_action;
};

// Writes the page to path in a child that is killed at step; when check is
// given, it runs there first and the child exits instead when it fails.
// True when the child was killed.
bool writeKilledAt(const QString &path, WriteStep step, const std::function<bool()> &check = {})
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const OnEveryStep hook([&](WriteStep reached) {
            if (reached != step)
                return;
            if (check && !check())
                ::_exit(3);
            ::raise(SIGKILL);
        });
        QString reason;
        QStringList left;
        writePageFile(path, kUpperPage.toStdString(), reason, left);
        ::_exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status)
        && WTERMSIG(status) == SIGKILL;
}

// What the user nobody (65534, with no other group) reads from path, or
// nothing when it may not read it.
std::optional<QByteArray> readAsNobody(const QString &path)
{
    QProcess cat;
    cat.start(QStringLiteral("setpriv"),
        {"--reuid", "65534", "--regid", "65534", "--clear-groups", "cat", "--", path});
    if (!cat.waitForFinished(10000) || cat.exitStatus() != QProcess::NormalExit
        || cat.exitCode() != 0)
        return std::nullopt;
    return cat.readAllStandardOutput();
}

// The names in folder, as bytes.
QList<QByteArray> namesIn(const QString &folder)
{
    QList<QByteArray> names;
    for (const QString &name : QDir(folder).entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        names.append(QFile::encodeName(name));
    std::sort(names.begin(), names.end());
    return names;
}

// The temporary files of the page named page: a dot, the page's name (or
// its shortened form), ".swatchling-tmp-" and eight letters or digits.
QList<QByteArray> temporariesIn(const QString &folder)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.swatchling-tmp-[0-9a-z]{8}$"));
    QList<QByteArray> found;
    for (const QByteArray &name : namesIn(folder))
        if (pattern.match(QString::fromUtf8(name)).hasMatch())
            found.append(name);
    return found;
}

} // namespace

class TestPageWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveDialogRequest();
    void cancelWritesNothing();
    void pageBytes_data();
    void pageBytes();
    void pageFormat_data();
    void pageFormat();
    void replacesALongerFileWhole();
    void windowIsUnchangedAfterwards();
    void failureShowsTheErrorAndKeepsWhatWasThere_data();
    void failureShowsTheErrorAndKeepsWhatWasThere();
    void diskFullHalfWayKeepsTheOldFile();
    void writesInPlaceWhereTheFolderTakesNoNewFile();
    void keepsWhatBelongsToTheFile_data();
    void keepsWhatBelongsToTheFile();
    void inPlaceFailureKeepsTheOldBytes();
    void stoppedAtAnyStepOfAnInPlaceWriteTheOldOrTheNewPageIsWhole_data();
    void stoppedAtAnyStepOfAnInPlaceWriteTheOldOrTheNewPageIsWhole();
    void aCopyThatCannotBePutBackIsNamed();
    void aFolderThatTakesNoNewFileHasTheCopyKeptElsewhere();
    void keepsAttributesAndTheAccessList_data();
    void keepsAttributesAndTheAccessList();
    void followsAChainOfLinks_data();
    void followsAChainOfLinks();
    void theKeptCopyIsNoMoreOpenThanThePage_data();
    void theKeptCopyIsNoMoreOpenThanThePage();
    void repeatedKillsLeaveOneCopyOfTheLastWholePage_data();
    void repeatedKillsLeaveOneCopyOfTheLastWholePage();
    void aFailedWriteAfterAStoppedOneLeavesThePageAndTheCopy_data();
    void aFailedWriteAfterAStoppedOneLeavesThePageAndTheCopy();
    void theMessageNamesOneCopyAndFitsTheScreen_data();
    void theMessageNamesOneCopyAndFitsTheScreen();
    void strayTemporariesGoAtTheNextWrite_data();
    void strayTemporariesGoAtTheNextWrite();
    void namesAsLongAsTheSystemTakes_data();
    void namesAsLongAsTheSystemTakes();
    void aPageChangedBetweenTheReadAndTheWriteIsLeftAlone_data();
    void aPageChangedBetweenTheReadAndTheWriteIsLeftAlone();
    void aFileThatOnlyLooksLikeACopyIsLeftAlone_data();
    void aFileThatOnlyLooksLikeACopyIsLeftAlone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The System filter is needed for links that point to nothing, which QDir otherwise leaves
    // out, and Hidden shows temporary files whose names begin with a dot. The list comes sorted by
    // name, so tests can compare it with a fixed list.
    QStringList folderContents() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // reason: the system's word, on a line of its own under the fixed text.
    static void checkError(const ScriptedUi &ui, const QString &path, int reason = 0)
    {
        // A failing QCOMPARE returns from this helper, not from the test that called it, so the
        // test is marked as failed but carries on. The size is checked first because the lines
        // after it index the first message.
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text,
            QStringLiteral("There was an error creating the following file:\n") + path
                + (reason ? QLatin1Char('\n') + QString::fromLocal8Bit(strerror(reason))
                          : QString()));
        QCOMPARE(ui.messages[0].caption, QStringLiteral("Error creating file"));
        QCOMPARE(ui.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(ui.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Demands exactly one message with nothing after the path, so it also fails when the writer
    // adds a note about a copy left behind.
    static void checkSuccess(const ScriptedUi &ui, const QString &path)
    {
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text, QStringLiteral("New file successfully created:\n") + path);
        QCOMPARE(ui.messages[0].caption, QStringLiteral("File created"));
        QCOMPARE(ui.messages[0].icon, QMessageBox::Information);
        QCOMPARE(ui.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

void TestPageWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPageWriter::cleanup()
{
    setNamelessFilesUsed(true);
    m_dir.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPageWriter::saveDialogRequest()
{
    Picker p;
    // No answer is queued, so the dialog counts as cancelled, but the request itself is still
    // recorded and can be examined.
    p.window->dlgItem<QPushButton>(IDC_CREATE_PAGE)->click();
    QCOMPARE(p.ui.saveRequests.size(), 1);
    const FileDialogRequest &r = p.ui.saveRequests[0];
    QCOMPARE(r.fileName, QStringLiteral("index.html"));
    QCOMPARE(r.defaultSuffix, QStringLiteral("html"));
    QVERIFY(r.confirmOverwrite);
    QCOMPARE(r.fileTypes.size(), 3);
    QCOMPARE(r.fileTypes[0].label, QStringLiteral("HTML Files (*.html, *.htm)"));
    QCOMPARE(r.fileTypes[0].patterns, QStringList({"*.html", "*.htm"}));
    QCOMPARE(r.fileTypes[1].label, QStringLiteral("Text Files (*.txt)"));
    QCOMPARE(r.fileTypes[1].patterns, QStringList({"*.txt"}));
    QCOMPARE(r.fileTypes[2].label, QStringLiteral("All Files (*.*)"));
    QCOMPARE(r.fileTypes[2].patterns, QStringList({"*"}));
}

void TestPageWriter::cancelWritesNothing()
{
    Picker p;
    p.window->dlgItem<QPushButton>(IDC_CREATE_PAGE)->click(); // no answer: cancelled
    QCOMPARE(p.ui.saveRequests.size(), 1);
    QVERIFY(p.ui.messages.isEmpty());
    QVERIFY(folderContents().isEmpty());
}

void TestPageWriter::pageBytes_data()
{
    QTest::addColumn<std::optional<int>>("lowercase");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("Lowercase Tags 0: upper case") << std::optional<int>(0) << kUpperPage;
    QTest::newRow("Lowercase Tags 1: lower case") << std::optional<int>(1) << kLowerPage;
    // With 0 as the only upper-case row, this shows that any non-zero value tried counts as lower
    // case, and the next row that a missing value does too.
    QTest::newRow("Lowercase Tags 2: lower case") << std::optional<int>(2) << kLowerPage;
    QTest::newRow("no Lowercase Tags: lower case") << std::optional<int>() << kLowerPage;
}

void TestPageWriter::pageBytes()
{
    QFETCH(std::optional<int>, lowercase);
    QFETCH(QByteArray, page);
    // Guards the expected texts themselves. Other tests rely on this length: a limit of 100 bytes
    // stops the page part of the way through only because the page is longer than that.
    QCOMPARE(page.size(), 188);

    Picker p(lowercase);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    p.createPage(path);
    QCOMPARE(readAll(path), page);
    checkSuccess(p.ui, path);
    QCOMPARE(folderContents(), QStringList({"index.html"}));
}

const QByteArray kHtml5Page = "<!DOCTYPE html>\n<html lang=\"fr-CA\">\n<head>\n"
                              "<meta charset=\"utf-8\">\n<title>Your title here!</title>\n"
                              "<style>\nbody { background-color: #CCCCCC; color: #000000; }\n"
                              "a:link { color: #0000FF; }\na:visited { color: #990099; }\n"
                              "a:active { color: #FF0000; }\n</style>\n</head>\n<body>\n\n"
                              "Your content here!\n\n</body>\n</html>\n";

void TestPageWriter::pageFormat_data()
{
    QTest::addColumn<std::optional<int>>("format");
    QTest::addColumn<int>("lowercase");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("no Page Format: HTML 4") << std::optional<int>() << 0 << kUpperPage;
    QTest::newRow("Page Format 0: HTML 4") << std::optional<int>(0) << 0 << kUpperPage;
    QTest::newRow("Page Format 1: HTML5") << std::optional<int>(1) << 0 << kHtml5Page;
    QTest::newRow("Page Format 1, lower case: HTML5, lower-case digits")
        << std::optional<int>(1) << 1
        << kHtml5Page.toLower()
               .replace("<!doctype", "<!DOCTYPE")
               .replace("your title here!", "Your title here!")
               .replace("your content here!", "Your content here!")
               .replace("lang=\"fr-ca\"", "lang=\"fr-CA\"");
    QTest::newRow("Page Format 2 reads as 0") << std::optional<int>(2) << 0 << kUpperPage;
    QTest::newRow("Page Format -1 reads as 0") << std::optional<int>(-1) << 0 << kUpperPage;
}

// "Page Format" decides the skeleton; the HTML5 page takes the user's
// language and '\n' line ends.
void TestPageWriter::pageFormat()
{
    QFETCH(std::optional<int>, format);
    QFETCH(int, lowercase);
    QFETCH(QByteArray, page);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    Picker p(lowercase);
    if (format)
        p.store.store().WriteProfileInt(kSettings, kPageFormat, *format);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    p.createPage(path);
    QCOMPARE(readAll(path), page);
    checkSuccess(p.ui, path);
}

void TestPageWriter::replacesALongerFileWhole()
{
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, kOldContent));
    // Mode 0640 is unlikely to be what a new file gets by default, so finding it afterwards shows
    // that the mode was carried over.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    Picker p;
    p.createPage(path);
    QCOMPARE(readAll(path), kUpperPage);
    checkSuccess(p.ui, path);
    struct stat st
    {
    };
    QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0640u); // the old file's permissions stay
    // Also shows that no temporary file stays behind after a successful replacement.
    QCOMPARE(folderContents(), QStringList({"index.html"}));
}

void TestPageWriter::windowIsUnchangedAfterwards()
{
    Picker p(1);
    const BodyColours colours = p.window->state().colours();
    const QString tag = p.window->bodyTag();
    p.createPage(m_dir->filePath(QStringLiteral("index.html")));
    QCOMPARE(p.window->state().colours(), colours);
    QCOMPARE(p.window->bodyTag(), tag);
    QVERIFY(tag.startsWith(QLatin1String("<BODY BGCOLOR=")));
}

void TestPageWriter::failureShowsTheErrorAndKeepsWhatWasThere_data()
{
    QTest::addColumn<QString>("kind");
    // A reason of 0 makes checkError expect a message that ends with the path, without a line from
    // the system.
    QTest::addColumn<int>("reason"); // errno, 0 for none
    QTest::newRow("folder missing") << "missing" << ENOENT;
    QTest::newRow("the name of a folder") << "folder" << EISDIR;
    QTest::newRow("a full device") << "device" << 0;
    QTest::newRow("a link to a device") << "link" << 0;
}

void TestPageWriter::failureShowsTheErrorAndKeepsWhatWasThere()
{
    QFETCH(QString, kind);
    QFETCH(int, reason);
    QString path;
    if (kind == QLatin1String("missing")) {
        path = m_dir->filePath(QStringLiteral("gone/index.html"));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir->filePath(QStringLiteral("index.html"));
        QVERIFY(QDir().mkdir(path));
        QVERIFY(writeFile(path + QStringLiteral("/keep.txt"), kOldContent));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/full");
    } else {
        path = m_dir->filePath(QStringLiteral("index.html"));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    }
    // Recorded before the write so that a temporary file left next to the device would show up as
    // a difference. The System filter is what makes QDir list device files.
    const QStringList devBefore
        = QDir(QStringLiteral("/dev")).entryList(QDir::AllEntries | QDir::System);

    Picker p;
    p.createPage(path);
    checkError(p.ui, path, reason);

    if (kind == QLatin1String("missing")) {
        // The missing folder must not have been created on the way to the failure.
        QVERIFY(folderContents().isEmpty());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::Files), QStringList({"keep.txt"}));
        QCOMPARE(readAll(path + QStringLiteral("/keep.txt")), kOldContent);
        QCOMPARE(folderContents(), QStringList({"index.html"}));
    } else {
        struct stat st
        {
        };
        QCOMPARE(stat("/dev/full", &st), 0);
        // The path must still lead to a character device. A writer that renames a new file over
        // its target could, when run as root, have put an ordinary file in the device's place.
        QVERIFY(S_ISCHR(st.st_mode));
        QCOMPARE(
            QDir(QStringLiteral("/dev")).entryList(QDir::AllEntries | QDir::System), devBefore);
    }
}

void TestPageWriter::diskFullHalfWayKeepsTheOldFile()
{
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, kOldContent));

    Picker p;
    {
        const FileSizeLimit limit(100); // the page has 188 bytes
        // The limit lives only in this block, so the checks below run with the usual limit again.
        // The old file has 1600 bytes, so finding it complete shows that the page was not written
        // over it.
        p.createPage(path);
    }
    checkError(p.ui, path, EFBIG);
    QCOMPARE(readAll(path), kOldContent);
    QCOMPARE(folderContents(), QStringList({"index.html"}));
}

void TestPageWriter::keepsWhatBelongsToTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("root over another user's file") << "owner";
    QTest::newRow("a setgid file of another group") << "setgid";
    QTest::newRow("a file with a second name") << "hard link";
    QTest::newRow("someone else's writable file in a sticky folder") << "sticky";
    QTest::newRow("a read-only file, as root") << "read-only";
    QTest::newRow("a file without an access list in a folder whose new files get one")
        << "default list";
}

// The page replaces the old one, and the file keeps its owner, group, mode
// and every name it had, and gets no access list it did not have.
void TestPageWriter::keepsWhatBelongsToTheFile()
{
    QFETCH(QString, kind);
    if (geteuid() != 0)
        QSKIP("handing a file to another user needs root");
    QString folder = m_dir->path();
    if (kind == QLatin1String("sticky")) {
        folder = m_dir->filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 01777), 0);
        QCOMPARE(chown(QFile::encodeName(folder).constData(), 4321, 4321), 0);
    }
    const QString path = folder + QStringLiteral("/index.html");
    const QByteArray name = QFile::encodeName(path);
    const QString other = folder + QStringLiteral("/other-name.html");
    QVERIFY(writeFile(path, kOldContent));
    if (kind == QLatin1String("owner")) {
        QCOMPARE(chown(name.constData(), 1234, 1234), 0);
        QCOMPARE(chmod(name.constData(), 0640), 0);
    } else if (kind == QLatin1String("setgid")) {
        QCOMPARE(chown(name.constData(), 0, 4321), 0);
        QCOMPARE(chmod(name.constData(), 02664), 0);
    } else if (kind == QLatin1String("hard link")) {
        QCOMPARE(link(name.constData(), QFile::encodeName(other).constData()), 0);
    } else if (kind == QLatin1String("sticky")) {
        QCOMPARE(chown(name.constData(), 1234, 1234), 0);
        QCOMPARE(chmod(name.constData(), 0666), 0);
    } else if (kind == QLatin1String("default list")) {
        QCOMPARE(chmod(name.constData(), 0640), 0);
        const QByteArray list
            = accessList({{0x01, 7}, {0x02, 4, 65534}, {0x04, 5}, {0x10, 5}, {0x20, 5}});
        if (setxattr(QFile::encodeName(folder).constData(), "system.posix_acl_default",
                list.constData(), std::size_t(list.size()), 0)
            != 0)
            QSKIP("this folder takes no access lists");
    } else {
        QCOMPARE(chmod(name.constData(), 0444), 0);
    }
    struct stat before
    {
    };
    QCOMPARE(stat(name.constData(), &before), 0);
    QCOMPARE(attribute(path, "system.posix_acl_access"), QByteArray("(none)"));

    Picker p;
    {
        // In the sticky folder as a user who owns neither the folder nor the
        // file; root alone may rename over anything.
        std::optional<WithoutDacOverride> asAUser;
        if (kind == QLatin1String("sticky"))
            asAUser.emplace(
                std::initializer_list<int> {CAP_DAC_OVERRIDE, CAP_FOWNER, CAP_CHOWN, CAP_FSETID});
        p.createPage(path);
    }
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    struct stat after
    {
    };
    QCOMPARE(stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, before.st_nlink);
    QCOMPARE(attribute(path, "system.posix_acl_access"), QByteArray("(none)"));
    if (kind == QLatin1String("hard link")) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(readAll(other), kUpperPage);
    }
    QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("shared"));
    QCOMPARE(names,
        kind == QLatin1String("hard link") ? QStringList({"index.html", "other-name.html"})
                                           : QStringList({"index.html"}));
}

// Written over in place, the file is cut off by a full disk half-way: the old
// page is put back, under both its names.
void TestPageWriter::inPlaceFailureKeepsTheOldBytes()
{
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    // The sizes are chosen for this case: the 60 old bytes fit under the limit of 100, so they can
    // be copied and put back, while the 188 bytes of the page cannot be written.
    QVERIFY(writeFile(path, kOldContent.left(60)));
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    Picker p;
    {
        const FileSizeLimit limit(100); // the page has 188 bytes
        p.createPage(path);
    }
    checkError(p.ui, path, EFBIG);
    QCOMPARE(readAll(path), kOldContent.left(60));
    QCOMPARE(readAll(other), kOldContent.left(60));
    // By the time the write fails, the file may have grown to 100 bytes, so putting back 60 is not
    // enough by itself; the rest has to be cut off.
    QCOMPARE(QFileInfo(path).size(), 60);
    QCOMPARE(folderContents(), QStringList({"index.html", "other-name.html"}));
}

void TestPageWriter::writesInPlaceWhereTheFolderTakesNoNewFile()
{
    const QString folder = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/index.html");
    QVERIFY(writeFile(path, kOldContent));
    // The folder loses its write permission only after the page is in it. The page itself stays
    // writable, so it can be written over but nothing can be created beside it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    struct stat before
    {
    };
    QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);

    Picker p;
    bool folderRefused = false;
    {
        const WithoutDacOverride asAnyUser;
        QFile probe(folder + QStringLiteral("/probe"));
        // Tries the refusal instead of assuming it, since some systems let a process write here
        // regardless. The button is clicked only if the folder really refused, and while the guard
        // still holds.
        folderRefused = asAnyUser.active() && !probe.open(QIODevice::WriteOnly);
        if (folderRefused)
            p.createPage(path);
    }
    // Comes before any check or skip, as both leave the function at once, and the temporary folder
    // can be emptied only when it is writable again.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!folderRefused)
        QSKIP("this process may write into any folder");

    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    struct stat after
    {
    };
    QCOMPARE(stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino); // the same file, written over
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"index.html"}));
}

void TestPageWriter::stoppedAtAnyStepOfAnInPlaceWriteTheOldOrTheNewPageIsWhole_data()
{
    QTest::addColumn<WriteStep>("step");
    QTest::addColumn<QByteArray>("page"); // what the file holds afterwards
    QTest::addColumn<bool>("copyLeft");
    const QByteArray halfWay = kUpperPage + kOldContent.mid(kUpperPage.size());
    QTest::newRow("old page copied") << WriteStep::CopyKept << kOldContent << true;
    QTest::newRow("new page written over the start") << WriteStep::Written << halfWay << true;
    QTest::newRow("old tail cut off") << WriteStep::Truncated << kUpperPage << true;
    QTest::newRow("new page flushed") << WriteStep::Flushed << kUpperPage << true;
    QTest::newRow("copy removed") << WriteStep::CopyRemoved << kUpperPage << false;
}

// A second name makes the write go over the file itself. Whichever step the
// program is killed at, the old page is whole in the file or in the copy
// beside it, or the new page is whole in the file.
void TestPageWriter::stoppedAtAnyStepOfAnInPlaceWriteTheOldOrTheNewPageIsWhole()
{
    QFETCH(WriteStep, step);
    QFETCH(QByteArray, page);
    QFETCH(bool, copyLeft);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    const QString copy = m_dir->filePath(QStringLiteral("index.html.swatchling-copy"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        g_stopAt = step;
        setWriteStepHook(stopHere);
        QString reason;
        QStringList left;
        writePageFile(path, kUpperPage.toStdString(), reason, left);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    QCOMPARE(readAll(path), page);
    QCOMPARE(readAll(other), page);
    QStringList expected {"index.html", "other-name.html"};
    if (copyLeft) {
        QCOMPARE(readAll(copy), kOldContent);
        expected.insert(1, QStringLiteral("index.html.swatchling-copy"));
    }
    QCOMPARE(folderContents(), expected);

    // The next write keeps that copy, the last page known to be whole, until
    // the page is whole again, and makes no other.
    static QStringList halfWay;
    halfWay.clear();
    Picker p;
    {
        const QString folder = m_dir->path();
        const OnEveryStep look([folder](WriteStep step) {
            if (step == WriteStep::Written)
                halfWay = QDir(folder).entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        });
        p.createPage(path);
    }
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(readAll(other), kUpperPage);
    QCOMPARE(halfWay, QStringList({"index.html", "index.html.swatchling-copy", "other-name.html"}));
    QCOMPARE(folderContents(), QStringList({"index.html", "other-name.html"}));
}

// The write over the file fails after the start of the page was written
// over, and so does putting the old page back: the error says where the
// whole old page is.
void TestPageWriter::aCopyThatCannotBePutBackIsNamed()
{
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    const QString copy = m_dir->filePath(QStringLiteral("index.html.swatchling-copy"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    Picker p;
    {
        // Once the copy is made, files may no longer be longer than 100
        // bytes: neither the new page nor the old one fits.
        static std::optional<FileSizeLimit> limit;
        setWriteStepHook([](WriteStep step) {
            if (step == WriteStep::CopyKept)
                limit.emplace(100);
        });
        p.createPage(path);
        setWriteStepHook(nullptr);
        limit.reset();
    }
    const QString note = QStringLiteral("A copy of the earlier page was left at:\n") + copy;
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].text,
        QStringLiteral("There was an error creating the following file:\n") + path
            + QStringLiteral("\nFile too large\n") + note);
    QCOMPARE(p.ui.messages[0].caption, QStringLiteral("Error creating file"));
    QCOMPARE(readAll(copy), kOldContent);
    QCOMPARE(folderContents(),
        QStringList({"index.html", "index.html.swatchling-copy", "other-name.html"}));

    // The page has one name now, so the next write replaces it through a new
    // file; once that made it whole, the copy goes.
    QVERIFY(QFile::remove(other));
    struct stat before
    {
    };
    QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);
    p.ui.messages.clear();
    p.createPage(path);
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    struct stat after
    {
    };
    QCOMPARE(stat(QFile::encodeName(path).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(folderContents(), QStringList({"index.html"}));
}

// The page's folder takes no new file, so the copy goes to a folder of the
// program's own, named after the page's whole path, which only its user may
// enter; killed half-way, the old page is whole there, as private as the
// page, and the next write removes it once the page is whole.
void TestPageWriter::aFolderThatTakesNoNewFileHasTheCopyKeptElsewhere()
{
    const QString folder = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/index.html");
    QVERIFY(writeFile(path, kOldContent));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // As an earlier program left it: open to all.
    const QString keptPages = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/kept pages");
    QDir(keptPages).removeRecursively(); // what earlier runs left
    QVERIFY(QDir().mkpath(keptPages));
    QCOMPARE(chmod(QFile::encodeName(keptPages).constData(), 0755), 0);
    const QString copy = keptPages + QLatin1Char('/')
        + QString::fromLatin1(
            QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha1)
                .toHex()
                .left(16))
        + QStringLiteral("-index.html.swatchling-copy");
    {
        const WithoutDacOverride asAnyUser;
        if (!asAnyUser.active()
            || QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly)) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this process may write into any folder");
        }
    }

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const WithoutDacOverride asAnyUser;
        g_stopAt = WriteStep::Written;
        setWriteStepHook(stopHere);
        QString reason;
        QStringList left;
        writePageFile(path, kUpperPage.toStdString(), reason, left);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QCOMPARE(readAll(path), kUpperPage + kOldContent.mid(kUpperPage.size()));
    QCOMPARE(readAll(copy), kOldContent);
    struct stat kept
    {
    };
    QCOMPARE(stat(QFile::encodeName(keptPages).constData(), &kept), 0);
    QCOMPARE(kept.st_mode & 07777, 0700u);
    QCOMPARE(stat(QFile::encodeName(copy).constData(), &kept), 0);
    QCOMPARE(kept.st_mode & 07777, 0600u);
    QCOMPARE(kept.st_uid, geteuid());

    Picker p;
    {
        const WithoutDacOverride asAnyUser;
        p.createPage(path);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"index.html"}));
    QCOMPARE(QDir(keptPages).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestPageWriter::keepsAttributesAndTheAccessList_data()
{
    QTest::addColumn<bool>("uncopyable");
    QTest::newRow("replaced through a new file") << false;
    QTest::newRow("an attribute a new file cannot get: written in place") << true;
}

// A user attribute and an access list that lets one more user write the
// page are there after "Create Page..." as before.
void TestPageWriter::keepsAttributesAndTheAccessList()
{
    QFETCH(bool, uncopyable);
    // The folder of the test's temporary files, else one beside the test.
    std::unique_ptr<QTemporaryDir> folder;
    QString unsupported;
    // The usual temporary folder may be on a file system that takes no such attributes, so the
    // current directory is tried next. A rejected candidate is deleted with its probe file when
    // its unique_ptr goes out of scope.
    for (const QString &pattern :
        {QString(), QDir::currentPath() + QStringLiteral("/attributes-XXXXXX")}) {
        auto candidate = pattern.isEmpty() ? std::make_unique<QTemporaryDir>()
                                           : std::make_unique<QTemporaryDir>(pattern);
        const QByteArray probe = QFile::encodeName(candidate->filePath(QStringLiteral("probe")));
        writeFile(QFile::decodeName(probe), "x");
        const QByteArray list = accessListWithNobody();
        // Both kinds are tried for real, because a file system may take one and refuse the other.
        // The folder is kept only if both succeed.
        if (setxattr(probe.constData(), "user.probe", "x", 1, 0) == 0
            && setxattr(probe.constData(), "system.posix_acl_access", list.constData(),
                   std::size_t(list.size()), 0)
                == 0) {
            unlink(probe.constData());
            folder = std::move(candidate);
            break;
        }
        unsupported += candidate->path() + QStringLiteral(": ")
            + QString::fromLocal8Bit(strerror(errno)) + QStringLiteral("; ");
    }
    if (!folder)
        QSKIP(qPrintable(
            QStringLiteral("no folder takes user attributes and access lists: ") + unsupported));
    if (uncopyable && geteuid() != 0)
        QSKIP("setting a security attribute needs root");

    const QString path = folder->filePath(QStringLiteral("page.html"));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(writeFile(path, kOldContent));
    const QByteArray list = accessListWithNobody();
    QCOMPARE(setxattr(name.constData(), "user.origin", "kept", 4, 0), 0);
    QCOMPARE(setxattr(name.constData(), "system.posix_acl_access", list.constData(),
                 std::size_t(list.size()), 0),
        0);
    if (uncopyable)
        QCOMPARE(setxattr(name.constData(), "security.swatchling", "mark", 4, 0), 0);
    struct stat before
    {
    };
    // Read after the access list is set, because the list changes the mode: the group bits then
    // show the mask, so rw- there gives 0664.
    QCOMPARE(stat(name.constData(), &before), 0);

    Picker p;
    {
        // Without the privilege, a security attribute can be read but not
        // given to another file.
        std::optional<WithoutDacOverride> withoutAdmin;
        // The security attribute was set above with full privileges; only the write runs without
        // CAP_SYS_ADMIN. A replacement file could then not carry the attribute, so the test
        // expects the same inode to be written over.
        if (uncopyable)
            withoutAdmin.emplace(std::initializer_list<int> {CAP_SYS_ADMIN});
        p.createPage(path);
    }
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(attribute(path, "user.origin"), QByteArray("kept"));
    QCOMPARE(attribute(path, "system.posix_acl_access"), list);
    struct stat after
    {
    };
    QCOMPARE(stat(name.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    if (uncopyable) {
        QCOMPARE(attribute(path, "security.swatchling"), QByteArray("mark"));
        QCOMPARE(after.st_ino, before.st_ino);
    }
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"page.html"}));
}

void TestPageWriter::followsAChainOfLinks_data()
{
    QTest::addColumn<QStringList>("links"); // name, then where it points, in pairs
    QTest::addColumn<QString>("made"); // the file made, or empty
    QTest::addColumn<int>("reason");
    QTest::newRow("two links to nothing")
        << QStringList({"chain.html", "middle.html", "middle.html", "end.html"}) << "end.html" << 0;
    // The target of the second link counts from the folder that holds that link, so end.html means
    // sub/end.html and not a file beside chain.html.
    QTest::newRow("a link relative to its own folder")
        << QStringList({"chain.html", "sub/middle.html", "sub/middle.html", "end.html"})
        << "sub/end.html" << 0;
    QTest::newRow("two links to a page")
        << QStringList({"chain.html", "middle.html", "middle.html", "end.html"}) << "end.html"
        << -1;
    QTest::newRow("a loop") << QStringList(
        {"chain.html", "middle.html", "middle.html", "chain.html"})
                            << QString() << int(ELOOP);
}

// "Create Page..." on the first name of a chain of links writes the file at
// its end and leaves every link a link.
void TestPageWriter::followsAChainOfLinks()
{
    QFETCH(QStringList, links);
    QFETCH(QString, made);
    QFETCH(int, reason); // -1: the end exists
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    // Takes the names two at a time: the first is the link to make, the second the text stored in
    // it. That text is passed on as it stands, relative, so the writer has to resolve it against
    // the link's own folder.
    for (qsizetype i = 0; i < links.size(); i += 2)
        QCOMPARE(symlink(links[i + 1].toUtf8().constData(),
                     QFile::encodeName(m_dir->filePath(links[i])).constData()),
            0);
    if (reason == -1)
        QVERIFY(writeFile(m_dir->filePath(made), kOldContent));
    const QString path = m_dir->filePath(QStringLiteral("chain.html"));

    Picker p;
    p.createPage(path);
    if (reason > 0) {
        checkError(p.ui, path, reason);
    } else {
        checkSuccess(p.ui, path);
        QCOMPARE(readAll(m_dir->filePath(made)), kUpperPage);
        // The end of the chain must be an ordinary file, not one more link put in its place.
        QVERIFY(!QFileInfo(m_dir->filePath(made)).isSymLink());
    }
    for (qsizetype i = 0; i < links.size(); i += 2) {
        QVERIFY(QFileInfo(m_dir->filePath(links[i])).isSymLink());
        // symLinkTarget returns an absolute path, so the stored text is joined to the link's
        // folder before comparing. For sub/middle.html with end.html, both sides end in
        // sub/end.html.
        QCOMPARE(QFile::symLinkTarget(m_dir->filePath(links[i])),
            QFileInfo(QFileInfo(m_dir->filePath(links[i])).absolutePath() + QLatin1Char('/')
                + links[i + 1])
                .absoluteFilePath());
    }
    // Nothing else was made, in either folder.
    QStringList expected {QStringLiteral("sub")};
    for (qsizetype i = 0; i < links.size(); i += 2)
        expected.append(links[i]);
    if (!made.isEmpty())
        expected.append(made);
    expected.removeDuplicates();
    expected.sort();
    QStringList names;
    // Walks the folders below without following links. The System filter is needed for the loop,
    // whose links lead to no file and would otherwise be missing from the list.
    QDirIterator it(m_dir->path(),
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(m_dir->path()).relativeFilePath(it.next()));
    names.sort();
    QCOMPARE(names, expected);
}

void TestPageWriter::theKeptCopyIsNoMoreOpenThanThePage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("likeThePage"); // else the writer's own, 0600
    QTest::addColumn<bool>("nobodyReadsPage");
    QTest::addColumn<bool>("nobodyReadsCopy");
    QTest::newRow("a 0600 page") << "0600" << true << false << false;
    QTest::newRow("a 0644 page") << "0644" << true << true << true;
    QTest::newRow("another owner's 0640 page of the group nobody")
        << "group nobody" << true << true << true;
    QTest::newRow("a 0600 page whose access list lets nobody read")
        << "list lets nobody read" << true << true << true;
    QTest::newRow("an access list that keeps the group nobody out of a 0640 page")
        << "list keeps the group out" << true << false << false;
    QTest::newRow("a folder whose new files let nobody read")
        << "folder lets nobody read" << true << false << false;
    QTest::newRow("an owner the writer may not give the copy")
        << "owner not given" << false << true << false;
}

// While the old page is kept beside the page written in place (it has a
// second name), the copy is open to no one the page keeps out: it has the
// page's owner, group, mode and access list, or, where the owner cannot be
// given, it is the writer's alone.
void TestPageWriter::theKeptCopyIsNoMoreOpenThanThePage()
{
    QFETCH(QString, kind);
    QFETCH(bool, likeThePage);
    QFETCH(bool, nobodyReadsPage);
    QFETCH(bool, nobodyReadsCopy);
    if (geteuid() != 0)
        QSKIP("reading as a second user and giving files to other owners needs root");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv, which reads as a second user, is not installed");
    QCOMPARE(chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QByteArray name = QFile::encodeName(path);
    static QString copy;
    copy = m_dir->filePath(QStringLiteral("index.html.swatchling-copy"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(name.constData(),
                 QFile::encodeName(m_dir->filePath(QStringLiteral("other-name.html"))).constData()),
        0);

    const auto setList = [&](const QByteArray &file, const char *which, const QByteArray &list) {
        if (setxattr(file.constData(), which, list.constData(), std::size_t(list.size()), 0) == 0)
            return true;
        qWarning("%s",
            qPrintable(
                QStringLiteral("no access list here: ") + QString::fromLocal8Bit(strerror(errno))));
        return false;
    };
    QCOMPARE(chmod(name.constData(), 0600), 0);
    if (kind == QLatin1String("0644")) {
        QCOMPARE(chmod(name.constData(), 0644), 0);
    } else if (kind == QLatin1String("group nobody")) {
        QCOMPARE(chown(name.constData(), 1234, 65534), 0);
        QCOMPARE(chmod(name.constData(), 0640), 0);
    } else if (kind == QLatin1String("list lets nobody read")) {
        if (!setList(name, "system.posix_acl_access",
                accessList({{0x01, 6}, {0x02, 4, 65534}, {0x04, 0}, {0x10, 4}, {0x20, 0}})))
            QSKIP("this folder takes no access lists");
    } else if (kind == QLatin1String("list keeps the group out")) {
        // The mode shows the mask (0640); the list's group entry has nothing.
        QCOMPARE(chown(name.constData(), 0, 65534), 0);
        if (!setList(name, "system.posix_acl_access",
                accessList({{0x01, 6}, {0x02, 4, 1234}, {0x04, 0}, {0x10, 4}, {0x20, 0}})))
            QSKIP("this folder takes no access lists");
    } else if (kind == QLatin1String("folder lets nobody read")) {
        QCOMPARE(chmod(name.constData(), 0640), 0);
        if (!setList(QFile::encodeName(m_dir->path()), "system.posix_acl_default",
                accessList({{0x01, 7}, {0x02, 4, 65534}, {0x04, 5}, {0x10, 5}, {0x20, 5}})))
            QSKIP("this folder takes no access lists");
    } else if (kind == QLatin1String("owner not given")) {
        QCOMPARE(chown(name.constData(), 1234, 1234), 0);
        QCOMPARE(chmod(name.constData(), 0644), 0);
    }
    struct stat page
    {
    };
    QCOMPARE(stat(name.constData(), &page), 0);
    const QByteArray pageList = attribute(path, "system.posix_acl_access");

    static struct stat copied;
    static QByteArray copiedList;
    static std::optional<QByteArray> pageAsNobody, copyAsNobody;
    copied = {};
    copiedList = "(no copy)";
    pageAsNobody = copyAsNobody = std::nullopt;
    Picker p;
    {
        std::optional<WithoutDacOverride> withoutChown;
        if (kind == QLatin1String("owner not given"))
            withoutChown.emplace(std::initializer_list<int> {CAP_CHOWN});
        const OnEveryStep pause([path](WriteStep step) {
            if (step != WriteStep::CopyKept)
                return;
            if (lstat(QFile::encodeName(copy).constData(), &copied) != 0)
                return;
            copiedList = attribute(copy, "system.posix_acl_access");
            pageAsNobody = readAsNobody(path);
            copyAsNobody = readAsNobody(copy);
        });
        p.createPage(path);
    }
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QVERIFY2(S_ISREG(copied.st_mode), "no copy beside the page while it was written");

    QCOMPARE(pageAsNobody.has_value(), nobodyReadsPage);
    QCOMPARE(copyAsNobody.has_value(), nobodyReadsCopy);
    if (copyAsNobody)
        QCOMPARE(*copyAsNobody, kOldContent);
    if (likeThePage) {
        QCOMPARE(copied.st_uid, page.st_uid);
        QCOMPARE(copied.st_gid, page.st_gid);
        QCOMPARE(copied.st_mode & 07777, page.st_mode & 07777);
        QCOMPARE(copiedList, pageList);
    } else {
        QCOMPARE(copied.st_uid, geteuid());
        QCOMPARE(copied.st_mode & 07777, 0600u);
        QCOMPARE(copiedList, QByteArray("(none)"));
    }
    QCOMPARE(folderContents(), QStringList({"index.html", "other-name.html"}));
}

void TestPageWriter::repeatedKillsLeaveOneCopyOfTheLastWholePage_data()
{
    QTest::addColumn<bool>("nameless"); // whether the file system has nameless files
    QTest::newRow("with nameless files") << true;
    QTest::newRow("without nameless files") << false;
}

// Killed again and again while written in place, the page never has more
// than the one copy of the last page known to be whole beside it (and,
// without nameless files, the temporary file of the last write killed);
// the first write that is not stopped removes them.
void TestPageWriter::repeatedKillsLeaveOneCopyOfTheLastWholePage()
{
    QFETCH(bool, nameless);
    setNamelessFilesUsed(nameless);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    const QString copy = m_dir->filePath(QStringLiteral("index.html.swatchling-copy"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    for (const WriteStep step : {WriteStep::Written, WriteStep::CopyKept, WriteStep::Written,
             WriteStep::Flushed, WriteStep::Truncated, WriteStep::Written, WriteStep::CopyKept}) {
        QVERIFY(writeKilledAt(path, step));
        QStringList names = folderContents();
        const QList<QByteArray> temporaries = temporariesIn(m_dir->path());
        QVERIFY(temporaries.size() <= (nameless ? 0 : 1));
        for (const QByteArray &name : temporaries)
            names.removeAll(QFile::decodeName(name));
        QCOMPARE(
            names, QStringList({"index.html", "index.html.swatchling-copy", "other-name.html"}));
        QCOMPARE(readAll(copy), kOldContent);
    }

    Picker p;
    p.createPage(path);
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(readAll(other), kUpperPage);
    QCOMPARE(folderContents(), QStringList({"index.html", "other-name.html"}));
}

// A write that fails over a page that an earlier, stopped write may have
// torn loses nothing: the page is put back as it was before this write, and
// the copy of the last page known to be whole stays, named in the message.
void TestPageWriter::aFailedWriteAfterAStoppedOneLeavesThePageAndTheCopy_data()
{
    QTest::addColumn<bool>("nameless"); // whether the file system has nameless files
    QTest::newRow("with nameless files") << true;
    QTest::newRow("without nameless files") << false;
}

void TestPageWriter::aFailedWriteAfterAStoppedOneLeavesThePageAndTheCopy()
{
    QFETCH(bool, nameless);
    setNamelessFilesUsed(nameless);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    const QString copy = m_dir->filePath(QStringLiteral("index.html.swatchling-copy"));
    QVERIFY(writeFile(path, kOldContent.left(60)));
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(writeKilledAt(path, WriteStep::Written));
    QVERIFY(writeFile(path, "edited since")); // over the whole new page the kill left

    Picker p;
    {
        const FileSizeLimit limit(100); // the page has 188 bytes
        p.createPage(path);
    }
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].text,
        QStringLiteral("There was an error creating the following file:\n") + path
            + QStringLiteral("\nFile too large\nA copy of the earlier page was left at:\n") + copy);
    QCOMPARE(readAll(path), QByteArray("edited since"));
    QCOMPARE(readAll(other), QByteArray("edited since"));
    QCOMPARE(readAll(copy), kOldContent.left(60));
    QCOMPARE(folderContents(),
        QStringList({"index.html", "index.html.swatchling-copy", "other-name.html"}));
}

void TestPageWriter::theMessageNamesOneCopyAndFitsTheScreen_data()
{
    QTest::addColumn<QList<int>>("numbers"); // of the copies an earlier program left
    QTest::addColumn<int>("named");
    QTest::addColumn<QString>("others");
    QList<int> many;
    for (int n = 2; n <= 100; ++n)
        many.append(n);
    QTest::newRow("one") << QList<int>({7}) << 7 << QString();
    QTest::newRow("-10 and -2: the smaller number is named") << QList<int>(
        {10, 2}) << 2 << "There is also 1 other copy of an earlier page of this file.";
    QTest::newRow("99, -2 to -100")
        << many << 2 << "There are also 98 other copies of earlier pages of this file.";
}

// An earlier program numbered its copies; any that are left are named by
// the first of them and a count of the others, in a box that fits the
// screen. The copy of the last whole page goes as usual.
void TestPageWriter::theMessageNamesOneCopyAndFitsTheScreen()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, named);
    QFETCH(QString, others);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(QFile::encodeName(path).constData(),
                 QFile::encodeName(m_dir->filePath(QStringLiteral("other-name.html"))).constData()),
        0);
    QVERIFY(writeFile(path + QStringLiteral(".swatchling-copy"), kOldContent));
    for (int n : numbers)
        QVERIFY(writeFile(
            path + QStringLiteral(".swatchling-copy-") + QString::number(n), kOldContent));

    Picker p;
    p.createPage(path);
    QCOMPARE(p.ui.messages.size(), 1);
    const QString text = p.ui.messages[0].text;
    QCOMPARE(text,
        QStringLiteral("New file successfully created:\n") + path
            + QStringLiteral("\nA copy of the earlier page was left at:\n") + path
            + QStringLiteral(".swatchling-copy-") + QString::number(named)
            + (others.isEmpty() ? QString() : QLatin1Char('\n') + others));
    QCOMPARE(readAll(path), kUpperPage);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".swatchling-copy")));
    QCOMPARE(folderContents().size(), 2 + numbers.size());

    QMessageBox box(QMessageBox::Information, p.ui.messages[0].caption, text, QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY2(box.frameGeometry().height() <= screen.height(),
        qPrintable(QStringLiteral("%1 high on a screen of %2")
                       .arg(box.frameGeometry().height())
                       .arg(screen.height())));
}

void TestPageWriter::strayTemporariesGoAtTheNextWrite_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("nameless"); // whether the file system has nameless files
    QTest::newRow("a new page") << false << true;
    QTest::newRow("a page replaced") << true << true;
    QTest::newRow("a new page, without nameless files") << false << false;
    QTest::newRow("a page replaced, without nameless files") << true << false;
}

// Killed between naming its temporary file and the rename, a write leaves
// that file behind, locked for as long as it was written; the page's next
// write removes it, though not one that someone still holds, nor anything
// that only looks alike.
void TestPageWriter::strayTemporariesGoAtTheNextWrite()
{
    QFETCH(bool, exists);
    QFETCH(bool, nameless);
    setNamelessFilesUsed(nameless);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    if (exists)
        QVERIFY(writeFile(path, kOldContent));
    const QStringList unrelated {".other.html.swatchling-tmp-abcd1234",
        ".index.html.swatchling-tmp-ABCD1234", ".index.html.swatchling-tmp-abcd12345",
        "index.html.swatchling-tmp-abcd1234"};
    for (const QString &name : unrelated)
        QVERIFY(writeFile(m_dir->filePath(name), "not the program's"));
    const QString held = m_dir->filePath(QStringLiteral(".index.html.swatchling-tmp-held0000"));
    QVERIFY(writeFile(held, "being written"));
    const int heldFd = open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(heldFd >= 0);
    QCOMPARE(flock(heldFd, LOCK_EX), 0);
    const QList<QByteArray> before = namesIn(m_dir->path());

    // At each kill the file being named is locked, and the one the kill
    // before left is gone.
    const auto ownTemporary = [&]() -> QByteArray {
        QList<QByteArray> found = temporariesIn(m_dir->path());
        for (const QByteArray &name : before)
            found.removeAll(name);
        return found.size() == 1 ? found[0] : QByteArray();
    };
    for (int kill = 0; kill < 3; ++kill) {
        QVERIFY(writeKilledAt(path, WriteStep::TemporaryNamed, [&] {
            const QByteArray name = ownTemporary();
            if (name.isEmpty())
                return false;
            const int fd = open(
                QFile::encodeName(m_dir->filePath(QFile::decodeName(name))), O_RDONLY | O_CLOEXEC);
            const bool locked
                = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            close(fd);
            return locked;
        }));
        const QByteArray left = ownTemporary();
        QVERIFY2(!left.isEmpty(), "the kill left no temporary file, or more than one");
        QCOMPARE(readAll(m_dir->filePath(QFile::decodeName(left))), kUpperPage);
        QCOMPARE(readAll(path), exists ? kOldContent : QByteArray("(unreadable)"));
    }

    Picker p;
    p.createPage(path);
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QList<QByteArray> expected = before;
    if (!exists) {
        expected.append("index.html");
        std::sort(expected.begin(), expected.end());
    }
    QCOMPARE(namesIn(m_dir->path()), expected);
    for (const QString &name : unrelated)
        QCOMPARE(readAll(m_dir->filePath(name)), QByteArray("not the program's"));

    close(heldFd); // its writer is gone
    p.ui.messages.clear();
    p.createPage(path);
    checkSuccess(p.ui, path);
    expected.removeAll(QFile::encodeName(QFileInfo(held).fileName()));
    QCOMPARE(namesIn(m_dir->path()), expected);
}

void TestPageWriter::namesAsLongAsTheSystemTakes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("255 bytes") << QString(250, QLatin1Char('a')) + QStringLiteral(".html");
    const QString japanese = QStringLiteral("色見本のページ");
    QString eightyThree;
    for (qsizetype i = 0; eightyThree.size() < 83; ++i)
        eightyThree += japanese[i % japanese.size()];
    QTest::newRow("83 Japanese characters and .html, 254 bytes")
        << eightyThree + QStringLiteral(".html");
    QTest::newRow("85 Japanese characters, 255 bytes") << eightyThree + QStringLiteral("色見");
}

// Any name the file system takes can be written, new, replaced, in place
// and killed half-way: where the page's name leaves no room, the copy's and
// the temporary file's names are shortened, keep their ends and stay whole
// characters.
void TestPageWriter::namesAsLongAsTheSystemTakes()
{
    QFETCH(QString, name);
    const long nameMax = pathconf(QFile::encodeName(m_dir->path()).constData(), _PC_NAME_MAX);
    if (QFile::encodeName(name).size() > nameMax)
        QSKIP("this file system takes shorter names");
    const QString path = m_dir->filePath(name);
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    const QByteArray pageName = QFile::encodeName(name);
    const auto fits = [nameMax](const QByteArray &made, const char *end) {
        return made.size() <= nameMax && made.endsWith(end)
            && QString::fromUtf8(made).toUtf8() == made
            && !QString::fromUtf8(made).contains(QChar::ReplacementCharacter);
    };

    Picker p;
    p.createPage(path); // new
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QVERIFY(writeFile(path, kOldContent));

    p.ui.messages.clear();
    p.createPage(path); // replaced
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(namesIn(m_dir->path()), QList<QByteArray>({pageName}));

    // Killed between naming the temporary file and the rename.
    QVERIFY(writeKilledAt(path, WriteStep::TemporaryNamed));
    const QList<QByteArray> temporaries = temporariesIn(m_dir->path());
    QCOMPARE(temporaries.size(), 1);
    QVERIFY2(fits(temporaries[0], ""), temporaries[0].constData());
    QVERIFY(temporaries[0].startsWith('.'));

    // In place, through the second name, with a look at the copy half-way.
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    QVERIFY(writeFile(path, kOldContent));
    static QList<QByteArray> halfWay;
    halfWay.clear();
    p.ui.messages.clear();
    {
        const QString folder = m_dir->path();
        const OnEveryStep look([folder](WriteStep step) {
            if (step == WriteStep::CopyKept)
                halfWay = namesIn(folder);
        });
        p.createPage(path);
    }
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(other), kUpperPage);
    QCOMPARE(halfWay.size(), 3);
    halfWay.removeAll(pageName);
    halfWay.removeAll("other-name.html");
    QCOMPARE(halfWay.size(), 1);
    QVERIFY2(fits(halfWay[0], ".swatchling-copy"), halfWay[0].constData());
    // The leftover temporary file went at that write.
    QList<QByteArray> both {pageName, "other-name.html"};
    std::sort(both.begin(), both.end());
    QCOMPARE(namesIn(m_dir->path()), both);

    // Killed in place, the shortened copy is found and named the next time.
    QVERIFY(writeFile(path, kOldContent));
    QVERIFY(writeKilledAt(path, WriteStep::Written));
    const QString copy = m_dir->filePath(QFile::decodeName(halfWay[0]));
    QCOMPARE(readAll(copy), kOldContent);
    {
        const FileSizeLimit limit(100);
        p.ui.messages.clear();
        p.createPage(path);
    }
    QCOMPARE(p.ui.messages.size(), 1);
    QVERIFY2(p.ui.messages[0].text.endsWith(
                 QStringLiteral("A copy of the earlier page was left at:\n") + copy),
        qPrintable(p.ui.messages[0].text));
}

void TestPageWriter::aPageChangedBetweenTheReadAndTheWriteIsLeftAlone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("page"); // what the page's name leads to afterwards
    QTest::addColumn<QByteArray>("otherName"); // and the old file's second name
    const QByteArray theirs = QByteArray("another program's page\n").repeated(100);
    QTest::newRow("a new file renamed over it") << "renamed" << theirs << kOldContent;
    QTest::newRow("written over, as long as before")
        << "written" << theirs.left(kOldContent.size()) << theirs.left(kOldContent.size());
    QTest::newRow("added to") << "added" << kOldContent + theirs << kOldContent + theirs;
}

// Another program changes the page while it is written in place, after the
// old page was read into the copy and before the new one goes over it: the
// user is told, and nothing of the new page is written anywhere.
void TestPageWriter::aPageChangedBetweenTheReadAndTheWriteIsLeftAlone()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, otherName);
    static QString path, theirs;
    static QByteArray theirBytes;
    static QString how;
    path = m_dir->filePath(QStringLiteral("index.html"));
    theirs = m_dir->filePath(QStringLiteral("theirs.html"));
    theirBytes = QByteArray("another program's page\n").repeated(100);
    how = change;
    const QString other = m_dir->filePath(QStringLiteral("other-name.html"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    // An old time, which any write changes.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, 0), 0);

    Picker p;
    {
        const OnEveryStep meanwhile([](WriteStep step) {
            if (step != WriteStep::CopyKept)
                return;
            if (how == QLatin1String("renamed")) {
                writeFile(theirs, theirBytes);
                rename(QFile::encodeName(theirs).constData(), QFile::encodeName(path).constData());
            } else {
                QFile file(path);
                if (file.open(
                        how == QLatin1String("added") ? QIODevice::Append : QIODevice::ReadWrite))
                    file.write(how == QLatin1String("added") ? theirBytes
                                                             : theirBytes.left(kOldContent.size()));
            }
        });
        p.createPage(path);
    }
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].caption, QStringLiteral("Error creating file"));
    QCOMPARE(p.ui.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(p.ui.messages[0].text,
        QStringLiteral("There was an error creating the following file:\n") + path
            + QStringLiteral("\nAnother program replaced or changed the file meanwhile; "
                             "nothing was written."));
    QCOMPARE(readAll(path), page);
    QCOMPARE(readAll(other), otherName);
    QCOMPARE(folderContents(), QStringList({"index.html", "other-name.html"}));
}

void TestPageWriter::aFileThatOnlyLooksLikeACopyIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another user's file") << "other user";
    QTest::newRow("a second name of another file of the page's owner") << "second name";
}

// In a folder that others may write to, the copy's name can be taken by
// anything: such a file is not taken for the copy of the last whole page
// (a failed write would put it into the page), nor named, nor removed.
void TestPageWriter::aFileThatOnlyLooksLikeACopyIsLeftAlone()
{
    QFETCH(QString, kind);
    if (geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    const QString copy = m_dir->filePath(QStringLiteral("index.html.swatchling-copy"));
    const QString secret = m_dir->filePath(QStringLiteral("secret.txt"));
    QVERIFY(writeFile(path, kOldContent));
    QCOMPARE(link(QFile::encodeName(path).constData(),
                 QFile::encodeName(m_dir->filePath(QStringLiteral("other-name.html"))).constData()),
        0);
    if (kind == QLatin1String("other user")) {
        QVERIFY(writeFile(copy, "planted"));
        QCOMPARE(chown(QFile::encodeName(copy).constData(), 4321, 4321), 0);
    } else {
        QVERIFY(writeFile(secret, "planted"));
        QCOMPARE(
            link(QFile::encodeName(secret).constData(), QFile::encodeName(copy).constData()), 0);
    }

    Picker p;
    p.createPage(path);
    checkSuccess(p.ui, path);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(readAll(copy), QByteArray("planted"));
    QStringList expected {"index.html", "index.html.swatchling-copy", "other-name.html"};
    if (kind == QLatin1String("second name"))
        expected.append(QStringLiteral("secret.txt"));
    QCOMPARE(folderContents(), expected);
}

// Creates the application object the windows need, then runs the slots. The moc include below has
// to stay, as the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestPageWriter)
#include "tst_page_writer.moc"
