// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/settings_store.h"
#include "tests/support/temp_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>
#endif

using namespace SettingsNames;

namespace {

// The config folder of this process (XDG_CONFIG_HOME), made by main().
QString g_configHome;

// QLatin1String does not own its characters, so an Entry may refer only to text that lasts for the
// whole run, such as literals.
struct Entry
{
    QLatin1String section;
    QLatin1String entry;
};

// The values in the order start-up visits them.
const Entry kEntries[13] = {
    {kColourValues, QLatin1String("BGCOLOR")},
    {kColourValues, QLatin1String("TEXT")},
    {kColourValues, QLatin1String("LINK")},
    {kColourValues, QLatin1String("VLINK")},
    {kColourValues, QLatin1String("ALINK")},
    {kSettings, kSaveColours},
    {kSettings, kFont},
    {kSettings, kUnderline},
    {kSettings, kBold},
    {kSettings, kItalic},
    {kSettings, kNetscapePalette},
    {kSettings, kLowercaseTags},
    {kSettings, kVision},
};

// Runs parallel to kEntries: text i belongs to entry i, so index 5 is Save Colours with "1" and
// index 6 is Font with "0". Colours are the decimal form of red + 256 * green + 65536 * blue;
// 10027161 is 153 + 65536 * 153, equal parts of red and blue. A change of order has to be made in
// both lists and in the indexes used by the tests.
const QStringList kDefaultTexts = {QStringLiteral("13421772"), QStringLiteral("0"),
    QStringLiteral("16711680"), QStringLiteral("10027161"), QStringLiteral("255"),
    QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

// The defaults with value `index` as `text`.
QStringList defaultsWith(int index, const QString &text)
{
    // The copy detaches when it is changed, so kDefaultTexts keeps its values. defaultsWith(6,
    // "2") gives the defaults with Font as 2.
    QStringList texts = kDefaultTexts;
    texts[index] = text;
    return texts;
}

// The checks return from this helper only. After a failure the test is marked as failed, but its
// function carries on with the next statement. The file is closed, and so flushed, when the helper
// ends.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array both for an empty file and for one that is missing or cannot be opened.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What tells one version of the file from the next: QSettings replaces the
// file with a new one on every write, so the inode changes even when the
// bytes and the time stamp come out the same.
struct FileIdentity
{
    QByteArray bytes;
    qint64 inode = 0;
    qint64 mtimeNs = 0;
    // Compares all three members, and a member added later takes part without further work.
    bool operator==(const FileIdentity &) const = default;
};

// A missing file gives empty bytes and zeros, so two looks at a file that stays missing compare as
// equal.
FileIdentity identityOf(const QString &path)
{
    FileIdentity id;
    id.bytes = readFile(path);
#ifdef Q_OS_UNIX
    // The word struct is needed because a function named stat exists beside the type. The empty
    // braces set all fields to zero.
    struct stat st
    {
    };
    // Follows symbolic links, unlike nodeOf() below: here the contents behind the path matter.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        id.inode = qint64(st.st_ino);
        // Seconds and nanoseconds in one number: 2 s and 5 ns become 2000000005. The conversion to
        // qint64 comes before the multiplication, so that it is done in 64 bits.
        id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
#else
    // Milliseconds scaled to nanoseconds. The inode stays 0 here, leaving the bytes and the time
    // to tell two versions apart.
    id.mtimeNs = QFileInfo(path).lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return id;
}

// Runs another copy of the store's user, see settings_writer.cpp.
bool runWriter(const QStringList &arguments)
{
    // The arguments are the file, the section, the entry and the value, with a count after them
    // when a whole series is to be written. False covers a writer that did not start, did not
    // finish within a minute, crashed or reported a failure.
    QProcess writer;
    writer.start(QStringLiteral(SETTINGS_WRITER), arguments);
    // The order counts: an exit code says something only once the process has finished, and
    // finished normally.
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::NormalExit
        && writer.exitCode() == 0;
}

#ifdef Q_OS_UNIX
// The exit code of another copy writing one value, or nothing when it was
// still waiting after ten seconds (then it is killed). As a user other than
// root when asked, for whom permissions count; that user may not reach the
// build tree, so it runs a copy of the writer put where it can.
std::optional<int> writerExitCode(const QString &path, bool asNobody = false,
    const QString &program = QStringLiteral(SETTINGS_WRITER))
{
    QProcess writer;
    if (asNobody) {
        // Runs in the child between fork and exec, so the test process keeps its own rights. The
        // group is changed first, because after setuid() has given up root setgid() would be
        // refused. Exit code 3 is one that no test expects, so a failed change of user cannot pass
        // for a refused write.
        writer.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
        });
    }
    // Writes Font = 2. The lock test relies on that value when it looks for a 2 in the file after
    // a success.
    writer.start(program, {path, kSettings, kFont, QStringLiteral("2")});
    // Ten seconds is well above the two or so after which a write is meant to give up, so running
    // out of time means that the writer hangs. A writer that could not be started comes out as no
    // value too.
    if (!writer.waitForFinished(10000)) {
        writer.kill();
        // Waits for the killed process to be gone, so that it cannot touch the files while the
        // test goes on.
        writer.waitForFinished();
        return std::nullopt;
    }
    // A crash becomes -1, which differs from the 0 and 1 that the tests expect.
    if (writer.exitStatus() != QProcess::NormalExit)
        return -1;
    return writer.exitCode();
}

// The type, device number and inode: what shows that nobody replaced a node.
struct NodeIdentity
{
    // All zeros stand for a path where nothing exists, as nodeOf() returns them when lstat()
    // fails.
    mode_t type = 0;
    dev_t rdev = 0;
    ino_t inode = 0;
    bool operator==(const NodeIdentity &) const = default;
};

// Uses lstat(), so a symbolic link is described itself and not its target. A link replaced by a
// regular file would otherwise go unnoticed.
NodeIdentity nodeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // Only the file type is taken from the mode; a change of the permission bits does not count as
    // a replacement.
    return {mode_t(st.st_mode & S_IFMT), st.st_rdev, st.st_ino};
}

// Sets the access and modification times one hour back, so that a lock looks abandoned to code
// that judges by age.
bool makeOld(const QString &path)
{
    const utimbuf times {::time(nullptr) - 3600, ::time(nullptr) - 3600};
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}
#endif

} // namespace

// Most tests make a store in a temporary folder of their own, so they do not depend on each other.
// registryKeyNamesTheUsersFile() is the one that uses the process-wide config folder, because the
// default path is what it checks. Where a second program's view of the file matters, the settings
// writer runs as a process of its own.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void ensureDefaults_data();
    void ensureDefaults();
    void ensureDefaultsLeavesAFullStoreUntouched_data();
    void ensureDefaultsLeavesAFullStoreUntouched();
    void firstStartFileText();
    void read_data();
    void read();
    void writeReachesTheFile_data();
    void writeReachesTheFile();
    void writeCreatesTheFolders();
    void unwritableStore();
    void readSeesAnotherCopysWrite();
    void copiesWritingAtOnceLoseNothing();
    void registryKeyNamesTheUsersFile();
    void nothingBeforeSetRegistryKey();
    void storeThatIsNoRegularFile_data();
    void storeThatIsNoRegularFile();
    void lockThatCannotBeTaken_data();
    void lockThatCannotBeTaken();
    void severalValuesInOneWrite();
};

void TestSettingsStore::ensureDefaults_data()
{
    QTest::addColumn<QByteArray>("before"); // the file, or null for none
    QTest::addColumn<QStringList>("after"); // the thirteen texts in the file

    // The place of Font in kEntries and kDefaultTexts. The other rows give such indexes as plain
    // numbers: 5 is Save Colours, 9 Italic, 10 Netscape Palette, 11 Lowercase Tags, 12 Vision.
    const int font = 6;
    QTest::newRow("first start writes the thirteen defaults") << QByteArray() << kDefaultTexts;
    // QByteArray("") is empty but not null, and ensureDefaults() tells the two apart: here a file
    // of zero bytes exists, while in the row above there is none.
    QTest::newRow("an empty file gets the thirteen defaults") << QByteArray("") << kDefaultTexts;
    // Font is the one value whose range is checked: 0, 1 and 2 stay, and anything else becomes 0.
    // The rows up to "Font 1 is kept" cover both sides of that range.
    QTest::newRow("Font 3 is rewritten to 0")
        << QByteArray("[Settings]\nFont=3\n") << kDefaultTexts;
    QTest::newRow("Font 255 is rewritten to 0")
        << QByteArray("[Settings]\nFont=255\n") << kDefaultTexts;
    QTest::newRow("Font -2147483648 is rewritten to 0")
        << QByteArray("[Settings]\nFont=-2147483648\n") << kDefaultTexts;
    // 2147483648 fits 32 unsigned bits and is read as the signed -2147483648, which lies outside 0
    // to 2 like the row before.
    QTest::newRow("Font 0x80000000 unsigned is rewritten to 0")
        << QByteArray("[Settings]\nFont=2147483648\n") << kDefaultTexts;
    QTest::newRow("Font -1 is rewritten to 0")
        << QByteArray("[Settings]\nFont=-1\n") << kDefaultTexts;
    QTest::newRow("Font as text is rewritten to 0")
        << QByteArray("[Settings]\nFont=Arial\n") << kDefaultTexts;
    QTest::newRow("Font 2 is kept")
        << QByteArray("[Settings]\nFont=2\n") << defaultsWith(font, QStringLiteral("2"));
    QTest::newRow("Font 1 is kept")
        << QByteArray("[Settings]\nFont=1\n") << defaultsWith(font, QStringLiteral("1"));
    // 4294967295 is read as -1, and -1 is treated as no value at all. The next row shows the same
    // for -1 written directly, and for an entry other than a colour.
    QTest::newRow("0xFFFFFFFF is replaced by the default")
        << QByteArray("[Colour%20Values]\nBGCOLOR=4294967295\n") << kDefaultTexts;
    QTest::newRow("-1 is replaced by the default")
        << QByteArray("[Settings]\nUnderline=-1\n") << kDefaultTexts;
    // Apart from Font, a number that can be read and is not -1 stays as it is, even where it makes
    // little sense. Rewriting it at start-up would change a user's file without being asked.
    QTest::newRow("Save Colours 2 is kept")
        << QByteArray("[Settings]\nSave%20Colours=2\n") << defaultsWith(5, QStringLiteral("2"));
    QTest::newRow("Netscape Palette 2 is kept") << QByteArray("[Settings]\nNetscape%20Palette=2\n")
                                                << defaultsWith(10, QStringLiteral("2"));
    QTest::newRow("Vision 4 is kept")
        << QByteArray("[Settings]\nVision=4\n") << defaultsWith(12, QStringLiteral("4"));
    QTest::newRow("Vision 7 is kept: the reader takes it as 0")
        << QByteArray("[Settings]\nVision=7\n") << defaultsWith(12, QStringLiteral("7"));
    QTest::newRow("Italic -2 is kept")
        << QByteArray("[Settings]\nItalic=-2\n") << defaultsWith(9, QStringLiteral("-2"));
    // 4278190080 is 0xFF000000, read as -16777216. That is not -1, so it counts as present, and
    // its text stays in the file unchanged.
    QTest::newRow("a colour with the high byte set is kept unvalidated") << QByteArray(
        "[Colour%20Values]\nTEXT=4278190080\n") << defaultsWith(1, QStringLiteral("4278190080"));
    QTest::newRow("text in place of a number is replaced")
        << QByteArray("[Settings]\nBold=yes\n") << kDefaultTexts;
    // Cut down to 32 bits this would be 1215752191, a plausible colour that would be kept. Being
    // replaced shows that the number is checked before it is narrowed.
    QTest::newRow("99999999999 is replaced, not narrowed")
        << QByteArray("[Colour%20Values]\nLINK=99999999999\n") << kDefaultTexts;
    // One below the smallest accepted number; narrowed, it would turn into 2147483647. The row
    // after it is one above the largest and would turn into 0.
    QTest::newRow("-2147483649 is replaced")
        << QByteArray("[Colour%20Values]\nVLINK=-2147483649\n") << kDefaultTexts;
    QTest::newRow("4294967296 is replaced")
        << QByteArray("[Colour%20Values]\nALINK=4294967296\n") << kDefaultTexts;
    QTest::newRow("a value of another program is left alone") << QByteArray(
        "[Settings]\nLowercase%20Tags=1\nWindow=7\n") << defaultsWith(11, QStringLiteral("1"));
}

void TestSettingsStore::ensureDefaults()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, after);

    TempStore temp;
    // Null means that the file is not created at all, which is the state at a first start.
    if (!before.isNull())
        writeFile(temp.path(), before);
    temp.store().EnsureDefaultSettings();

    for (int i = 0; i < 13; ++i) {
        // Compares the stored text and not a number, so a kept value that was rewritten in another
        // form, say -2 as 4294967294, would fail.
        const QVariant stored = temp.raw(kEntries[i].section, kEntries[i].entry);
        // Tells a missing entry from a wrong one, and names the entry in the failure.
        QVERIFY2(stored.isValid(), qPrintable(kEntries[i].entry));
        QCOMPARE(stored.toString(), after.at(i));
    }
    // An entry that is not among the thirteen has to survive the rewriting of the file.
    if (before.contains("Window=7"))
        QCOMPARE(temp.raw(kSettings, QStringLiteral("Window")).toString(), QStringLiteral("7"));
}

void TestSettingsStore::ensureDefaultsLeavesAFullStoreUntouched_data()
{
    QTest::addColumn<QByteArray>("file");

    // Already in the form QSettings writes, so a needless rewrite would produce the same bytes;
    // here the inode and time in FileIdentity have to reveal it.
    QTest::newRow("the defaults") << QByteArray("[Colour%20Values]\nALINK=255\nBGCOLOR=13421772\n"
                                                "LINK=16711680\nTEXT=0\nVLINK=10027161\n\n"
                                                "[Settings]\nBold=0\nFont=0\nItalic=0\n"
                                                "Lowercase%20Tags=0\nNetscape%20Palette=0\n"
                                                "Save%20Colours=1\nUnderline=1\nVision=0\n");
    // 4294967294 is read as -2, right beside the -1 that means missing. Names with plain spaces
    // and unsorted entries are accepted as they stand and must not be tidied up.
    QTest::newRow("odd but valid values, written by hand")
        << QByteArray("[Colour Values]\nBGCOLOR=4294967294\nTEXT=-5\nLINK=1\nVLINK=2\n"
                      "ALINK=3\n[Settings]\nSave Colours=2\nFont=2\nUnderline=0\nBold=7\n"
                      "Italic=1\nNetscape Palette=2\nLowercase Tags=-2\nVision=9\n");
}

void TestSettingsStore::ensureDefaultsLeavesAFullStoreUntouched()
{
    QFETCH(QByteArray, file);

    TempStore temp;
    writeFile(temp.path(), file);
    const FileIdentity before = identityOf(temp.path());
    temp.store().EnsureDefaultSettings();
    QCOMPARE(identityOf(temp.path()), before);
    // With nothing to write, no lock file or temporary file may stay behind next to the store.
    QCOMPARE(QDir(QFileInfo(temp.path()).path()).entryList(QDir::Files),
        QStringList {QStringLiteral("Swatchling.conf")});
}

void TestSettingsStore::firstStartFileText()
{
    // The file as a user or another tool finds it: QSettings sorts the
    // entries and writes a space in a name as %20.
    TempStore temp;
    temp.store().EnsureDefaultSettings();
    QCOMPARE(readFile(temp.path()),
        QByteArray("[Colour%20Values]\nALINK=255\nBGCOLOR=13421772\nLINK=16711680\n"
                   "TEXT=0\nVLINK=10027161\n\n"
                   "[Settings]\nBold=0\nFont=0\nItalic=0\nLowercase%20Tags=0\n"
                   "Netscape%20Palette=0\nSave%20Colours=1\nUnderline=1\nVision=0\n"));
}

// Every row is read with the fallback 77, a number that no row stores, so 77 as the result can
// only mean that the value was taken as missing.
void TestSettingsStore::read_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("expected"); // with the fallback 77

    const QString settings = kSettings;
    const QString colours = kColourValues;
    const QString font = kFont;
    QTest::newRow("no file gives the fallback") << QByteArray() << settings << font << 77;
    QTest::newRow("a missing section gives the fallback")
        << QByteArray("[Colour%20Values]\nBGCOLOR=1\n") << settings << font << 77;
    QTest::newRow("a missing value gives the fallback")
        << QByteArray("[Settings]\nBold=1\n") << settings << font << 77;
    QTest::newRow("zero") << QByteArray("[Settings]\nFont=0\n") << settings << font << 0;
    QTest::newRow("2147483647") << QByteArray("[Settings]\nFont=2147483647\n") << settings << font
                                << 2147483647;
    // Written as a subtraction because C++ has no negative literals: 2147483648 alone does not fit
    // an int.
    QTest::newRow("-2147483648") << QByteArray("[Settings]\nFont=-2147483648\n") << settings << font
                                 << int(-2147483647 - 1);
    QTest::newRow("-1") << QByteArray("[Settings]\nFont=-1\n") << settings << font << -1;
    // Accepted are the numbers from -2147483648 to 4294967295. Those above 2147483647 wrap by
    // 4294967296, so this one becomes 4294967295 - 4294967296 = -1, and the next row becomes
    // -2147483648.
    QTest::newRow("4294967295 is -1")
        << QByteArray("[Settings]\nFont=4294967295\n") << settings << font << -1;
    QTest::newRow("2147483648 is -2147483648")
        << QByteArray("[Settings]\nFont=2147483648\n") << settings << font << int(-2147483647 - 1);
    // The first number below the accepted range, followed by the first one above it. Both count as
    // missing and are not wrapped.
    QTest::newRow("-2147483649 is missing")
        << QByteArray("[Settings]\nFont=-2147483649\n") << settings << font << 77;
    QTest::newRow("4294967296 is missing")
        << QByteArray("[Settings]\nFont=4294967296\n") << settings << font << 77;
    QTest::newRow("99999999999 is missing, not narrowed")
        << QByteArray("[Settings]\nFont=99999999999\n") << settings << font << 77;
    // Too long even for a 64-bit conversion, so the failure of the conversion itself has to be
    // handled too.
    QTest::newRow("a number beyond 64 bits is missing")
        << QByteArray("[Settings]\nFont=99999999999999999999999\n") << settings << font << 77;
    QTest::newRow("text is missing")
        << QByteArray("[Settings]\nFont=Arial\n") << settings << font << 77;
    QTest::newRow("a number with text after it is missing")
        << QByteArray("[Settings]\nFont=12abc\n") << settings << font << 77;
    QTest::newRow("hexadecimal text is missing")
        << QByteArray("[Settings]\nFont=0x10\n") << settings << font << 77;
    QTest::newRow("a fraction is missing")
        << QByteArray("[Settings]\nFont=1.5\n") << settings << font << 77;
    QTest::newRow("an empty value is missing")
        << QByteArray("[Settings]\nFont=\n") << settings << font << 77;
    // QSettings splits an unquoted value at commas into a list, so the store does not get a single
    // text here and must not take the first number of it.
    QTest::newRow("a list is missing")
        << QByteArray("[Settings]\nFont=1, 2\n") << settings << font << 77;
    QTest::newRow("spaces around the number are ignored")
        << QByteArray("[Settings]\nFont =  2  \n") << settings << font << 2;
    // QSettings accepts a plain space in a section or entry name as well as the %20 that it writes
    // itself. Files edited by hand therefore keep working.
    QTest::newRow("a colour in a section written with a plain space")
        << QByteArray("[Colour Values]\nBGCOLOR=65280\n") << colours << QStringLiteral("BGCOLOR")
        << 65280;
    QTest::newRow("a name written with a plain space")
        << QByteArray("[Settings]\nSave Colours=0\n") << settings << QString(kSaveColours) << 0;
    QTest::newRow("a name written with %20") << QByteArray("[Settings]\nLowercase%20Tags=1\n")
                                             << settings << QString(kLowercaseTags) << 1;
    QTest::newRow("value names are case-sensitive")
        << QByteArray("[Settings]\nfont=2\n") << settings << font << 77;
}

void TestSettingsStore::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, entry);
    QFETCH(int, expected);

    TempStore temp;
    // Without a file the store must give the fallback; an empty file would not test the same
    // thing.
    if (!file.isNull())
        writeFile(temp.path(), file);
    QCOMPARE(temp.store().GetProfileInt(section, entry, 77), expected);
}

void TestSettingsStore::writeReachesTheFile_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << QStringLiteral("0");
    // 0x99 is 153, and 153 * 65536 + 153 is 10027161: colours go into the file in decimal.
    QTest::newRow("a colour") << 0x00990099 << QStringLiteral("10027161");
    // Stored with its sign, although reading would take 4294967295 for the same number.
    QTest::newRow("-1") << -1 << QStringLiteral("-1");
    QTest::newRow("the largest") << 2147483647 << QStringLiteral("2147483647");
    QTest::newRow("the smallest") << int(-2147483647 - 1) << QStringLiteral("-2147483648");
}

void TestSettingsStore::writeReachesTheFile()
{
    QFETCH(int, value);
    QFETCH(QString, text);

    TempStore temp;
    // Another section with a value is there beforehand, to show that a write adds to the file and
    // does not replace its contents.
    writeFile(temp.path(), "[Settings]\nBold=1\n");
    QVERIFY(temp.store().WriteProfileInt(kColourValues, QStringLiteral("VLINK"), value));
    QCOMPARE(temp.raw(kColourValues, QStringLiteral("VLINK")).toString(), text);
    QCOMPARE(temp.raw(kSettings, kBold).toString(), QStringLiteral("1"));
    // Read back through the same store object, after the two checks of what really stands in the
    // file.
    QCOMPARE(temp.store().GetProfileInt(kColourValues, QStringLiteral("VLINK"), 77), value);
}

void TestSettingsStore::writeCreatesTheFolders()
{
    QTemporaryDir dir;
    // Neither of the two folders exists yet, so the write has to create both. The test builds its
    // own SettingsStore because the path is the point here.
    const QString path = dir.filePath(QStringLiteral("config/Marrowby Software/Swatchling.conf"));
    SettingsStore store(path);
    QVERIFY(store.WriteProfileInt(kSettings, kFont, 2));
    QVERIFY(readFile(path).contains("[Settings]\nFont=2\n"));
}

void TestSettingsStore::unwritableStore()
{
    // As root nothing is refused for want of permission, so the folder is
    // made impossible: its parent is a regular file.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("config"));
    writeFile(blocker, "not a folder\n");
    const QString path = blocker + QStringLiteral("/Marrowby Software/Swatchling.conf");
    SettingsStore store(path);

    // From here on a warning logged by the store fails the test: a write that cannot be done is
    // reported by the return value alone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!store.WriteProfileInt(kSettings, kFont, 2));
    // The second failed write has to replace the first in memory, which is why Font is expected to
    // be 1 below.
    QVERIFY(!store.WriteProfileInt(kSettings, kFont, 1));

    // The run goes on with what it wrote, kept in memory.
    store.EnsureDefaultSettings();
    for (int i = 0; i < 13; ++i) {
        // Index 6 is Font. It keeps the 1 from the failed write, because 1 is a valid font and so
        // not a missing value; the other twelve entries get their defaults in memory.
        const QString expected = i == 6 ? QStringLiteral("1") : kDefaultTexts.at(i);
        QCOMPARE(store.GetProfileInt(kEntries[i].section, kEntries[i].entry, 77), expected.toInt());
    }
    // Filling in the defaults must not make the store believe that the file can be written.
    QVERIFY(!store.WriteProfileInt(kSettings, kBold, 1));
    QVERIFY(!QFileInfo::exists(path));
    // The file that stands in the way belongs to somebody else and must not be replaced by a
    // folder.
    QCOMPARE(readFile(blocker), QByteArray("not a folder\n"));

    // Once the folder can be made, the next write is reported as done.
    QVERIFY(QFile::remove(blocker));
    // Uses the same store object, so a failure must not switch writing off for the rest of the
    // run.
    QVERIFY(store.WriteProfileInt(kSettings, kItalic, 1));
    QVERIFY(readFile(path).contains("Italic=1\n"));
}

void TestSettingsStore::readSeesAnotherCopysWrite()
{
    TempStore temp;
    // One store object serves the whole test. Reading through a fresh one would not show whether
    // this one notices changes made after it has read the file.
    SettingsStore &store = temp.store();
    QVERIFY(store.WriteProfileInt(kColourValues, QStringLiteral("BGCOLOR"), 255));
    QCOMPARE(store.GetProfileInt(kColourValues, QStringLiteral("BGCOLOR"), 77), 255);

    // Has to be another process: QSettings objects for the same file within one process share
    // their data, so a write from here would be seen without reading the file again.
    QVERIFY(runWriter(
        {temp.path(), kColourValues, QStringLiteral("BGCOLOR"), QStringLiteral("13421772")}));
    QCOMPARE(store.GetProfileInt(kColourValues, QStringLiteral("BGCOLOR"), 77), 13421772);

    QVERIFY(runWriter({temp.path(), kSettings, kBold, QStringLiteral("1")}));
    QCOMPARE(store.GetProfileInt(kSettings, kBold, 77), 1);

    // Our next write keeps what the other copy wrote.
    QVERIFY(store.WriteProfileInt(kSettings, kItalic, 1));
    QCOMPARE(temp.raw(kSettings, kBold).toString(), QStringLiteral("1"));
    QCOMPARE(
        temp.raw(kColourValues, QStringLiteral("BGCOLOR")).toString(), QStringLiteral("13421772"));
    QCOMPARE(temp.raw(kSettings, kItalic).toString(), QStringLiteral("1"));
}

void TestSettingsStore::copiesWritingAtOnceLoseNothing()
{
    TempStore temp;
    const int count = 30;
    // Three writers work on one file: the two processes and the loop below. Each write has to
    // read, change and replace the file under the lock, or a value written in between would
    // vanish.
    QProcess first, second;
    first.start(QStringLiteral(SETTINGS_WRITER),
        {temp.path(), kSettings, QStringLiteral("A"), QStringLiteral("1000"),
            QString::number(count)});
    second.start(QStringLiteral(SETTINGS_WRITER),
        {temp.path(), kSettings, QStringLiteral("B"), QStringLiteral("2000"),
            QString::number(count)});
    // Runs while the two processes are writing. Every single write has to succeed, so waiting for
    // a busy lock must not be taken for a failure.
    for (int i = 0; i < count; ++i)
        QVERIFY(temp.store().WriteProfileInt(kSettings, QStringLiteral("C%1").arg(i), 3000 + i));
    // The file is checked only after both processes have ended; before that entries could still be
    // missing for a good reason.
    for (QProcess *writer : {&first, &second}) {
        QVERIFY(writer->waitForFinished(60000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
    }

    for (int i = 0; i < count; ++i) {
        // For each i three entries are checked: with i = 2 these are A2 = 1002, B2 = 2002 and C2 =
        // 3002. With 30 rounds that makes 90 values, none of which may be lost.
        for (const auto &[prefix, base] : {std::pair {'A', 1000}, {'B', 2000}, {'C', 3000}}) {
            const QString entry = QLatin1Char(prefix) + QString::number(i);
            QCOMPARE(temp.raw(kSettings, entry).toString(), QString::number(base + i));
        }
    }
}

void TestSettingsStore::registryKeyNamesTheUsersFile()
{
#ifdef Q_OS_UNIX
    const QString folder = g_configHome + QStringLiteral("/Marrowby Software");
    // The config folder is shared by the whole process, so leftovers are removed first. The second
    // file is the company-wide one that the end of the test writes.
    QDir(folder).removeRecursively();
    QFile::remove(g_configHome + QStringLiteral("/Marrowby Software.conf"));

    // Built without a path: SetRegistryKey() is what leads it to the file below the config folder.
    SettingsStore store;
    store.SetRegistryKey(kCompany);
    QVERIFY(store.WriteProfileInt(kSettings, kFont, 2));
    QCOMPARE(
        readFile(folder + QStringLiteral("/Swatchling.conf")), QByteArray("[Settings]\nFont=2\n"));

    // Only this one file is the store: a company-wide file does not count.
    writeFile(g_configHome + QStringLiteral("/Marrowby Software.conf"), "[Settings]\nBold=1\n");
    // By default QSettings falls back to the organization's own file when the application's file
    // lacks a value. The store has to do without that, so Bold counts as missing.
    QCOMPARE(store.GetProfileInt(kSettings, kBold, 77), 77);
#else
    QSKIP("the store is a file only on Unix");
#endif
}

// Without a key or a path the store has no file, and nothing is kept in memory either: the value
// written and the defaults both read as the fallback. That differs from unwritableStore(), where
// the store has a path and failed writes are remembered.
void TestSettingsStore::nothingBeforeSetRegistryKey()
{
    SettingsStore store;
    QCOMPARE(store.GetProfileInt(kSettings, kFont, 77), 77);
    QVERIFY(!store.WriteProfileInt(kSettings, kFont, 2));
    store.EnsureDefaultSettings();
    QCOMPARE(store.GetProfileInt(kSettings, kFont, 77), 77);
}

void TestSettingsStore::storeThatIsNoRegularFile_data()
{
    // The test takes these texts apart: "link" at the start makes the store's path a symbolic
    // link, and the end of the text chooses the node. A new row has to follow that pattern.
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a device") << QStringLiteral("link to device");
    QTest::newRow("a device") << QStringLiteral("device");
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a link to a FIFO") << QStringLiteral("link to fifo");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a socket") << QStringLiteral("socket");
}

// The store is left alone: no open() that waits for a FIFO's writer, no file
// put in place of a device, and the run goes on with the defaults.
void TestSettingsStore::storeThatIsNoRegularFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Swatchling.conf"));
    const QString target = dir.filePath(QStringLiteral("target"));
    // The special node is made at the store's own path, or at target when the path is to be a link
    // to it.
    const QByteArray node
        = QFile::encodeName(kind.startsWith(QLatin1String("link")) ? target : path);
    int sock = -1;
    if (kind.endsWith(QLatin1String("device"))) {
        // mknod() for a device is reserved for root, so ordinary test runs skip these two rows.
        if (::geteuid() != 0)
            QSKIP("making a device node needs root");
        QCOMPARE(::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)), 0); // as /dev/null
    } else if (kind.endsWith(QLatin1String("fifo"))) {
        QCOMPARE(::mkfifo(node.constData(), 0666), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // sun_path is a short fixed array, and the comparison leaves room for the closing zero. A
        // very long temporary path fails here and is not copied past the end.
        QVERIFY(size_t(node.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, node.constData());
        // bind() is what creates the socket's node in the file system.
        QCOMPARE(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
    // The first argument is what the link points to, the second is the link itself.
    if (kind.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(target, path));
    const NodeIdentity before = nodeOf(path);
    // For the rows without a link there is no target, and the all-zero identity then checks that
    // none appears.
    const NodeIdentity targetBefore = nodeOf(target);

    // The separate process goes first: if opening a FIFO blocks, it is killed after ten seconds
    // and the comparison fails, whereas the calls below would hang the test itself. Exit code 1 is
    // the refused write.
    QCOMPARE(writerExitCode(path), std::optional<int>(1));
    QCOMPARE(nodeOf(path), before);
    QCOMPARE(nodeOf(target), targetBefore);

    SettingsStore store(path);
    // Nothing was read and nothing is in memory yet, so the fallback comes back.
    QCOMPARE(store.GetProfileInt(kSettings, kUnderline, 77), 77);
    store.EnsureDefaultSettings();
    // Now from memory: EnsureDefaultSettings() could not save the defaults, but the run has them.
    QCOMPARE(store.GetProfileInt(kSettings, kUnderline, 77), 1);
    QCOMPARE(store.GetProfileInt(kSettings, kLowercaseTags, 77), 0);
    // The write is reported as failed, and yet the next line reads 2, since the value holds for
    // this run.
    QVERIFY(!store.WriteProfileInt(kSettings, kFont, 2));
    QCOMPARE(store.GetProfileInt(kSettings, kFont, 77), 2);
    QCOMPARE(nodeOf(path), before);
    QCOMPARE(nodeOf(target), targetBefore);
    if (sock >= 0)
        ::close(sock);
#else
    QSKIP("the store is a file only on Unix");
#endif
}

void TestSettingsStore::lockThatCannotBeTaken_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("a folder as the lock") << QStringLiteral("folder") << 1;
    QTest::newRow("a FIFO as the lock") << QStringLiteral("fifo") << 1;
    // This row and the last have the same empty lock and differ in age. A fresh one may belong to
    // a copy that has created it but not yet filled it in, so it is respected; an old one is taken
    // over.
    QTest::newRow("an empty lock just left by a kill") << QStringLiteral("empty") << 1;
    QTest::newRow("a stale lock in a read-only folder") << QStringLiteral("read-only") << 1;
    QTest::newRow("an empty lock left long ago is taken over") << QStringLiteral("old empty") << 0;
}

// A write that cannot take the lock gives up after about two seconds and
// reports false, where QSettings alone would wait for ever (or 30 s).
void TestSettingsStore::lockThatCannotBeTaken()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    // A folder below the temporary one, so that it can be made read-only by itself while the copy
    // of the writer stays reachable beside it.
    const QString folder = dir.filePath(QStringLiteral("store"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/Swatchling.conf");
    // The name QSettings uses for its own lock on this file, so the store and plain QSettings
    // programs keep out of each other's way.
    const QString lock = path + QStringLiteral(".lock");
    writeFile(path, "[Settings]\nFont=1\n");
    bool asNobody = false;
    QString writer = QStringLiteral(SETTINGS_WRITER);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lock));
        // A folder with something in it cannot be removed by a simple rmdir(). It is made old as
        // well, so that its age alone would invite taking it over.
        writeFile(lock + QStringLiteral("/inside"), "x");
        QVERIFY(makeOld(lock));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a FIFO for reading waits for a writer, so looking into this lock to find its
        // owner could block for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);
    } else if (kind.endsWith(QLatin1String("empty"))) {
        writeFile(lock, "");
        // For the fresh row the time is left alone, and the lock is a moment old when the writer
        // meets it.
        if (kind.startsWith(QLatin1String("old")))
            QVERIFY(makeOld(lock));
    } else {
        if (::geteuid() != 0)
            QSKIP("the writer is run as another user, which needs root");
        // A lock whose owner is gone, in a folder this user may not change.
        writeFile(lock, "2147483646\nswatchling\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(makeOld(lock));
        // QTemporaryDir makes its folder for the owner alone. The other user needs to read and
        // enter it to reach the store and the writer.
        QVERIFY(QFile::setPermissions(dir.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                | QFile::ExeOther));
        // Without write permission on the folder no entry can be added or removed, so the stale
        // lock cannot be cleared away.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        // The settings file itself may be written by anybody, so the refusal comes from the lock
        // and the folder and not from the file's own permissions.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        asNobody = true;
        writer = dir.filePath(QStringLiteral("settings_writer"));
        QVERIFY(QFile::copy(QStringLiteral(SETTINGS_WRITER), writer));
        QVERIFY(QFile::setPermissions(writer,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                | QFile::ExeOther));
    }

    // A writer that hangs gives no value, which matches neither 0 nor 1. This checks the time
    // limit together with the result.
    QCOMPARE(writerExitCode(path, asNobody, writer), std::optional<int>(exitCode));
    // The file began with Font=1 and the writer writes 2, so the contents have to agree with the
    // exit code: a reported failure must have left the file as it was.
    QCOMPARE(readFile(path),
        exitCode == 0 ? QByteArray("[Settings]\nFont=2\n") : QByteArray("[Settings]\nFont=1\n"));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
#else
    QSKIP("the lock is a file only on Unix");
#endif
}

void TestSettingsStore::severalValuesInOneWrite()
{
    TempStore temp;
    writeFile(temp.path(), "[Settings]\nFont=1\n");
    const FileIdentity before = identityOf(temp.path());
    // The three values span two sections and go in with one call, which returns a single result
    // for all of them.
    QVERIFY(temp.store().WriteProfileInts(
        {{kSettings, kNetscapePalette, 1}, {kColourValues, QStringLiteral("BGCOLOR"), 255},
            {kColourValues, QStringLiteral("TEXT"), 16}}));
    // Font=1 from before stays, and the section that was missing is created.
    QCOMPARE(readFile(temp.path()),
        QByteArray("[Colour%20Values]\nBGCOLOR=255\nTEXT=16\n\n"
                   "[Settings]\nFont=1\nNetscape%20Palette=1\n"));
    // FileIdentity is compared here the other way round: the same check that finds nothing after
    // an idle start-up must see a real write.
    QVERIFY(!(identityOf(temp.path()) == before));
}

// QCoreApplication is enough, as no test here opens a window. configHome is declared first and so
// is deleted after the application object is gone.
int main(int argc, char *argv[])
{
    // Before the first QSettings of the process, which fixes the folder.
    QTemporaryDir configHome;
    g_configHome = configHome.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_configHome));

    QCoreApplication app(argc, argv);
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_store.moc"
