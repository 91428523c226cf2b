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
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

using namespace SettingsNames;

namespace {

const QByteArray kUpperPage
    = "<HTML>\r\n<HEAD>\r\n<TITLE>Your title here!</TITLE>\r\n</HEAD>\r\n\r\n"
      "<BODY BGCOLOR=\"#CCCCCC\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#990099\" "
      "ALINK=\"#FF0000\">\r\n\r\nYour content here!\r\n\r\n</BODY>\r\n</HTML>";
const QByteArray kLowerPage
    = "<html>\r\n<head>\r\n<title>Your title here!</title>\r\n</head>\r\n\r\n"
      "<body bgcolor=\"#cccccc\" text=\"#000000\" link=\"#0000ff\" vlink=\"#990099\" "
      "alink=\"#ff0000\">\r\n\r\nYour content here!\r\n\r\n</body>\r\n</html>";
const QByteArray kOldContent = QByteArray("the user's own page, which must survive\n").repeated(40);

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Picker
{
    // lowercase: the stored "Lowercase Tags", or nothing for no value at all.
    explicit Picker(std::optional<int> lowercase = 0)
    {
        store.store().EnsureDefaultSettings();
        if (lowercase)
            store.store().WriteProfileInt(kSettings, kLowercaseTags, *lowercase);
        else
            QSettings(store.path(), QSettings::IniFormat)
                .remove(QStringLiteral("Settings/Lowercase Tags"));
        window = std::make_unique<CPickerDlg>(store.store());
        window->show();
    }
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
    explicit WithoutDacOverride(std::initializer_list<int> capabilities = {CAP_DAC_OVERRIDE})
    {
        if (geteuid() != 0)
            return;
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (int capability : capabilities)
            reduced[0].effective &= ~(1u << capability);
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutDacOverride()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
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
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// Written over in place (the page has a second name) and stopped by the
// hook at one step.
InPlaceStep g_stopAt = InPlaceStep::CopyKept;
void stopHere(InPlaceStep step)
{
    if (step == g_stopAt)
        ::raise(SIGKILL);
}

QByteArray attribute(const QString &path, const char *name)
{
    const QByteArray file = QFile::encodeName(path);
    const ssize_t size = getxattr(file.constData(), name, nullptr, 0);
    if (size < 0)
        return "(none)";
    QByteArray value(size, '\0');
    return getxattr(file.constData(), name, value.data(), std::size_t(value.size())) == size
        ? value
        : QByteArray("(none)");
}

// The access list "user::rw-, user:nobody:rw-, group::r--, mask::rw-,
// other::r--" as the system keeps it: a version, then tag, permissions and id
// for each entry, in the order of the tags.
QByteArray accessListWithNobody()
{
    const auto entry = [](quint16 tag, quint16 permissions, quint32 id) {
        QByteArray bytes(8, '\0');
        qToLittleEndian(tag, bytes.data());
        qToLittleEndian(permissions, bytes.data() + 2);
        qToLittleEndian(id, bytes.data() + 4);
        return bytes;
    };
    QByteArray list(4, '\0');
    qToLittleEndian(quint32(2), list.data());
    const quint32 none = 0xFFFFFFFF;
    return list + entry(0x01, 6, none) + entry(0x02, 6, 65534) + entry(0x04, 4, none)
        + entry(0x10, 6, none) + entry(0x20, 4, none);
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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList folderContents() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // reason: the system's word, on a line of its own under the fixed text.
    static void checkError(const ScriptedUi &ui, const QString &path, int reason = 0)
    {
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].text,
            QStringLiteral("There was an error creating the following file:\n") + path
                + (reason ? QLatin1Char('\n') + QString::fromLocal8Bit(strerror(reason))
                          : QString()));
        QCOMPARE(ui.messages[0].caption, QStringLiteral("Error creating file"));
        QCOMPARE(ui.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(ui.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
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
    m_dir.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPageWriter::saveDialogRequest()
{
    Picker p;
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
    QTest::newRow("Lowercase Tags 2: lower case") << std::optional<int>(2) << kLowerPage;
    QTest::newRow("no Lowercase Tags: lower case") << std::optional<int>() << kLowerPage;
}

void TestPageWriter::pageBytes()
{
    QFETCH(std::optional<int>, lowercase);
    QFETCH(QByteArray, page);
    QCOMPARE(page.size(), 188);

    Picker p(lowercase);
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    p.createPage(path);
    QCOMPARE(readAll(path), page);
    checkSuccess(p.ui, path);
    QCOMPARE(folderContents(), QStringList({"index.html"}));
}

void TestPageWriter::replacesALongerFileWhole()
{
    const QString path = m_dir->filePath(QStringLiteral("index.html"));
    QVERIFY(writeFile(path, kOldContent));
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
    const QStringList devBefore
        = QDir(QStringLiteral("/dev")).entryList(QDir::AllEntries | QDir::System);

    Picker p;
    p.createPage(path);
    checkError(p.ui, path, reason);

    if (kind == QLatin1String("missing")) {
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
}

// The page replaces the old one, and the file keeps its owner, group, mode
// and every name it had.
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
    } else {
        QCOMPARE(chmod(name.constData(), 0444), 0);
    }
    struct stat before
    {
    };
    QCOMPARE(stat(name.constData(), &before), 0);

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
    QCOMPARE(QFileInfo(path).size(), 60);
    QCOMPARE(folderContents(), QStringList({"index.html", "other-name.html"}));
}

void TestPageWriter::writesInPlaceWhereTheFolderTakesNoNewFile()
{
    const QString folder = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/index.html");
    QVERIFY(writeFile(path, kOldContent));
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
        folderRefused = asAnyUser.active() && !probe.open(QIODevice::WriteOnly);
        if (folderRefused)
            p.createPage(path);
    }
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
    QTest::addColumn<InPlaceStep>("step");
    QTest::addColumn<QByteArray>("page"); // what the file holds afterwards
    QTest::addColumn<bool>("copyLeft");
    const QByteArray halfWay = kUpperPage + kOldContent.mid(kUpperPage.size());
    QTest::newRow("old page copied") << InPlaceStep::CopyKept << kOldContent << true;
    QTest::newRow("new page written over the start") << InPlaceStep::Written << halfWay << true;
    QTest::newRow("old tail cut off") << InPlaceStep::Truncated << kUpperPage << true;
    QTest::newRow("new page flushed") << InPlaceStep::Flushed << kUpperPage << true;
    QTest::newRow("copy removed") << InPlaceStep::CopyRemoved << kUpperPage << false;
}

// A second name makes the write go over the file itself. Whichever step the
// program is killed at, the old page is whole in the file or in the copy
// beside it, or the new page is whole in the file; the next "Create Page..."
// over the file says where the copy is.
void TestPageWriter::stoppedAtAnyStepOfAnInPlaceWriteTheOldOrTheNewPageIsWhole()
{
    QFETCH(InPlaceStep, step);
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
        setInPlaceStepHook(stopHere);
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

    Picker p;
    p.createPage(path);
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].text,
        QStringLiteral("New file successfully created:\n") + path
            + (copyLeft ? QStringLiteral("\nA copy of the earlier page was left at:\n") + copy
                        : QString()));
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(readAll(other), kUpperPage);
    // That write made its own copy and removed it again.
    QCOMPARE(folderContents(), expected);
    if (copyLeft)
        QCOMPARE(readAll(copy), kOldContent);
}

// The write over the file fails after the start of the page was written
// over, and so does putting the old page back: the error says where the
// whole old page is, and so does the next write.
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
        setInPlaceStepHook([](InPlaceStep step) {
            if (step == InPlaceStep::CopyKept)
                limit.emplace(100);
        });
        p.createPage(path);
        setInPlaceStepHook(nullptr);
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

    p.ui.messages.clear();
    p.createPage(path);
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].text,
        QStringLiteral("New file successfully created:\n") + path + QLatin1Char('\n') + note);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(readAll(copy), kOldContent);
}

// The page's folder takes no new file, so the copy goes to a folder of the
// program's own, named after the page's whole path; killed half-way, the old
// page is whole there, and the next write says so.
void TestPageWriter::aFolderThatTakesNoNewFileHasTheCopyKeptElsewhere()
{
    const QString folder = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/index.html");
    QVERIFY(writeFile(path, kOldContent));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QString copy = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/kept pages/")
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
        g_stopAt = InPlaceStep::Written;
        setInPlaceStepHook(stopHere);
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

    Picker p;
    {
        const WithoutDacOverride asAnyUser;
        p.createPage(path);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].text,
        QStringLiteral("New file successfully created:\n") + path
            + QStringLiteral("\nA copy of the earlier page was left at:\n") + copy);
    QCOMPARE(readAll(path), kUpperPage);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"index.html"}));
    QCOMPARE(QFileInfo(copy).dir().entryList(QDir::Files | QDir::Hidden),
        QStringList({QFileInfo(copy).fileName()}));
    QVERIFY(QFile::remove(copy));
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
    for (const QString &pattern :
        {QString(), QDir::currentPath() + QStringLiteral("/attributes-XXXXXX")}) {
        auto candidate = pattern.isEmpty() ? std::make_unique<QTemporaryDir>()
                                           : std::make_unique<QTemporaryDir>(pattern);
        const QByteArray probe = QFile::encodeName(candidate->filePath(QStringLiteral("probe")));
        writeFile(QFile::decodeName(probe), "x");
        const QByteArray list = accessListWithNobody();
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
    QCOMPARE(stat(name.constData(), &before), 0);

    Picker p;
    {
        // Without the privilege, a security attribute can be read but not
        // given to another file.
        std::optional<WithoutDacOverride> withoutAdmin;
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
        QVERIFY(!QFileInfo(m_dir->filePath(made)).isSymLink());
    }
    for (qsizetype i = 0; i < links.size(); i += 2) {
        QVERIFY(QFileInfo(m_dir->filePath(links[i])).isSymLink());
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
    QDirIterator it(m_dir->path(),
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(m_dir->path()).relativeFilePath(it.next()));
    names.sort();
    QCOMPARE(names, expected);
}

QTEST_MAIN(TestPageWriter)
#include "tst_page_writer.moc"
