// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/xdg_association_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

using KeyFileGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyFileGroup>;

// Answers two kinds of registry-like keys from freedesktop files: an extension gives the id of its
// default application, and an id with the command suffix gives that application's Exec line.
// ReadKeyDefaultValue tells the two apart; the first goes through defaultApplication, which reads
// the mimeapps.list files in order of precedence and falls back on scanning the installed entries.
// In both, an id counts only if loadDesktopEntry finds a usable entry for it. The environment and
// the files are read anew for each query, so changes on disk take effect at once.
const QString kDesktopEntry = QStringLiteral("Desktop Entry");
const QString kDefaultApplications = QStringLiteral("Default Applications");
const QString kAddedAssociations = QStringLiteral("Added Associations");
const QString kRemovedAssociations = QStringLiteral("Removed Associations");
// Must match the suffix that OpenLink appends to the id, or the second lookup fails.
const QString kCommandSuffix = QStringLiteral("\\shell\\open\\command");

// A folder variable of the base directory rules: unset, empty or relative
// means the fallback.
QString baseDir(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// Relative parts are dropped one by one, and the fallback is used only when nothing is left:
// "/a:rel:/b" gives /a and /b, while "rel" alone gives the fallback.
QStringList baseDirs(const char *name, const QStringList &fallback)
{
    QStringList dirs;
    const QStringList parts
        = qEnvironmentVariable(name).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (QDir::isAbsolutePath(part))
            dirs.append(QDir::cleanPath(part));
    }
    return dirs.isEmpty() ? fallback : dirs;
}

// The order is the precedence: the user's own folder comes first, so an entry there hides one with
// the same id in the system's folders.
QStringList applicationDirs()
{
    QStringList dirs {baseDir("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    dirs += baseDirs(
        "XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    for (QString &dir : dirs)
        dir += QStringLiteral("/applications");
    return dirs;
}

// One candidate file, which need not exist. defaultApplication takes only defaults from a
// desktop-specific one, not added or removed associations.
struct MimeAppsList
{
    QString path;
    bool desktopSpecific;
};

QList<MimeAppsList> mimeAppsLists()
{
    QStringList desktops;
    const QStringList names
        = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The file names use the lower-case form: "A:B" leads to a-mimeapps.list and then
    // b-mimeapps.list in each folder.
    for (const QString &name : names)
        desktops.append(QString::fromLatin1(name.toLatin1().toLower()));

    QStringList dirs {baseDir("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"))};
    dirs += baseDirs("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    dirs += applicationDirs();

    QList<MimeAppsList> lists;
    // With two desktop names and all folders at their fallbacks, the five folders give three files
    // each, 15 candidates in all. Their order matters, as the first usable answer wins.
    for (const QString &dir : std::as_const(dirs)) {
        for (const QString &desktop : std::as_const(desktops))
            lists.append(
                {dir + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list"), true});
        lists.append({dir + QStringLiteral("/mimeapps.list"), false});
    }
    return lists;
}

// The group and key=value lines of a desktop entry or mimeapps.list file; of
// a repeated group or key the first one counts.
std::optional<KeyFile> readKeyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    KeyFile result;
    // Points into result, where inserting another group may move the existing ones. It is
    // therefore set anew at every header and not kept across one.
    KeyFileGroup *group = nullptr;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const QString header = line.trimmed();
            const QString name
                = header.endsWith(QLatin1Char(']')) ? header.mid(1, header.size() - 2) : QString();
            // After a malformed or repeated header group is null, so the lines below it are
            // skipped until the next good header.
            group = (name.isEmpty() || result.contains(name)) ? nullptr : &result[name];
            continue;
        }
        // Skips lines without "=" and lines with nothing before it.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!group || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // Blanks after "=" are not part of the value, but those at its end are: "Exec = app %u"
        // gives the key "Exec" and the value "app %u".
        qsizetype start = equals + 1;
        while (start < line.size()
            && (line[start] == QLatin1Char(' ') || line[start] == QLatin1Char('\t')))
            ++start;
        if (!group->contains(key))
            group->insert(key, line.mid(start));
    }
    return result;
}

// The escapes of a string value: \s, \n, \t, \r and \\. Any other backslash
// stays, for the quoting rules of an Exec line to read.
QString unescapeString(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has no partner and is copied as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        switch (value[i + 1].unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default:
            out += c;
            out += value[i + 1];
            break;
        }
        // Steps over the second character of the pair, so that it is not read again as the start
        // of another escape: the three characters \\s become \s, not a backslash and a blank.
        ++i;
    }
    return out;
}

// The items of a list separated by ";", without blanks around them or empty items.
// "a.desktop;b.desktop;" gives two ids, and a missing group or key gives an empty list.
QStringList listValue(const KeyFile &file, const QString &group, const QString &key)
{
    QStringList items;
    const QStringList parts = file.value(group).value(key).split(QLatin1Char(';'));
    for (const QString &part : parts) {
        const QString item = part.trimmed();
        if (!item.isEmpty())
            items.append(item);
    }
    return items;
}

// A slash is refused because an id writes a subfolder with "-", and a leading "-" because it would
// name a subfolder without a name.
bool validDesktopId(const QString &id)
{
    return id.endsWith(QStringLiteral(".desktop")) && !id.contains(QLatin1Char('/'))
        && !id.startsWith(QLatin1Char('-'));
}

// Looks for the id as a file name first, then tries each "-" from the left as the end of a
// subfolder's name. For "a-b-c.desktop" that is b-c.desktop within a (which also tries
// b/c.desktop), then c.desktop within a-b. Only existing folders are entered, and the id gets
// shorter with each call, so the recursion ends.
QString findInDir(const QString &dir, const QString &id)
{
    const QString direct = dir + QLatin1Char('/') + id;
    if (QFileInfo(direct).isFile())
        return direct;
    // "kde-foo.desktop" may also be kde/foo.desktop.
    for (qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0;
         dash = id.indexOf(QLatin1Char('-'), dash + 1)) {
        const QString sub = dir + QLatin1Char('/') + id.left(dash);
        if (QFileInfo(sub).isDir()) {
            const QString found = findInDir(sub, id.mid(dash + 1));
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

// The [Desktop Entry] group of an installed application; an entry marked
// Hidden counts as deleted, also for the folders after its own.
std::optional<KeyFileGroup> loadDesktopEntry(const QString &id)
{
    const QString path = XdgAssociationReader::desktopEntryPath(id);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<KeyFile> file = readKeyFile(path);
    if (!file || !file->contains(kDesktopEntry))
        return std::nullopt;
    const KeyFileGroup entry = file->value(kDesktopEntry);
    if (entry.value(QStringLiteral("Hidden")) == QStringLiteral("true"))
        return std::nullopt;
    return entry;
}

// The installed applications whose desktop entries list mimeType, folder by
// folder, in the order of their ids within a folder.
QStringList applicationsListing(const QString &mimeType)
{
    QStringList ids;
    for (const QString &dir : applicationDirs()) {
        QStringList relative;
        QDirIterator it(
            dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            relative.append(QDir(dir).relativeFilePath(it.next()));
        // The iterator promises no order; sorting makes the choice among several applications
        // repeatable.
        std::sort(relative.begin(), relative.end());
        for (const QString &path : std::as_const(relative)) {
            const QString id = QString(path).replace(QLatin1Char('/'), QLatin1Char('-'));
            // Takes a file only if its id leads back to this very file. This leaves out entries
            // hidden by an earlier folder, and kde/foo.desktop where kde-foo.desktop lies beside
            // it, since both have the same id.
            if (ids.contains(id)
                || XdgAssociationReader::desktopEntryPath(id) != dir + QLatin1Char('/') + path)
                continue;
            const std::optional<KeyFileGroup> entry = loadDesktopEntry(id);
            if (!entry)
                continue;
            const QStringList types
                = entry->value(QStringLiteral("MimeType")).split(QLatin1Char(';'));
            // Compares whole items, so a type that merely begins with mimeType does not match.
            if (types.contains(mimeType))
                ids.append(id);
        }
    }
    return ids;
}

// HTML pages are text/html whether or not the MIME database is at hand.
QString mimeTypeOfExtension(const QString &extension)
{
    if (extension.compare(QStringLiteral(".htm"), Qt::CaseInsensitive) == 0
        || extension.compare(QStringLiteral(".html"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("text/html");
    // Matches by name alone, so no such file has to exist. The database answers an unknown
    // extension with its default type, which counts as no type here.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(
        QStringLiteral("file") + extension, QMimeDatabase::MatchExtension);
    return (type.isValid() && !type.isDefault()) ? type.name() : QString();
}

} // namespace

QString XdgAssociationReader::desktopEntryPath(const QString &desktopId)
{
    if (!validDesktopId(desktopId))
        return {};
    for (const QString &dir : applicationDirs()) {
        const QString path = findInDir(dir, desktopId);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString XdgAssociationReader::defaultApplication(const QString &mimeType)
{
    // An empty type would match the empty item that a closing ";" leaves in an entry's MimeType
    // list.
    if (mimeType.isEmpty())
        return {};
    const QList<MimeAppsList> lists = mimeAppsLists();
    // Parsed once and kept in order, because both passes below go through them; files that cannot
    // be opened drop out.
    QList<std::pair<bool, KeyFile>> files;
    for (const MimeAppsList &list : lists) {
        if (std::optional<KeyFile> file = readKeyFile(list.path))
            files.append({list.desktopSpecific, *std::move(file)});
    }

    // A default that is no longer installed gives way to the next one.
    for (const auto &[desktopSpecific, file] : std::as_const(files)) {
        // An explicit default is taken even if some file lists the same id as removed.
        for (const QString &id : listValue(file, kDefaultApplications, mimeType)) {
            if (loadDesktopEntry(id))
                return id;
        }
    }

    // Without a default, the most preferred application for the type.
    QSet<QString> removed;
    // Removals gather on the way down, and a file's additions are looked at before its own
    // removals. So an id removed in the first file is skipped when the second adds it, but a
    // file's removal does not cancel its own addition.
    for (const auto &[desktopSpecific, file] : std::as_const(files)) {
        if (desktopSpecific)
            continue;
        for (const QString &id : listValue(file, kAddedAssociations, mimeType)) {
            if (!removed.contains(id) && loadDesktopEntry(id))
                return id;
        }
        for (const QString &id : listValue(file, kRemovedAssociations, mimeType))
            removed.insert(id);
    }
    // By now removed holds the ids from all the general files, so a removal in any of them applies
    // to the scanned applications.
    for (const QString &id : applicationsListing(mimeType)) {
        if (!removed.contains(id))
            return id;
    }
    return {};
}

long XdgAssociationReader::ReadKeyDefaultValue(const QString &subKey, QString &output) const
{
    // Filled in place of output, so that the caller's string stays unchanged on every failure.
    QString value;
    // The test for a backslash keeps a command key whose id starts with a dot out of this branch.
    if (subKey.startsWith(QLatin1Char('.')) && !subKey.contains(QLatin1Char('\\'))) {
        const QString type = mimeTypeOfExtension(subKey);
        value = type.isEmpty() ? QString() : defaultApplication(type);
        if (value.isEmpty())
            return ERROR_FILE_NOT_FOUND;
    } else if (subKey.endsWith(kCommandSuffix)) {
        const std::optional<KeyFileGroup> entry
            = loadDesktopEntry(subKey.chopped(kCommandSuffix.size()));
        if (!entry || !entry->contains(QStringLiteral("Exec")))
            return ERROR_FILE_NOT_FOUND;
        value = unescapeString(entry->value(QStringLiteral("Exec")));
    } else {
        return ERROR_FILE_NOT_FOUND;
    }
    // The size is counted in UTF-8 bytes plus one, so the longest value that passes is one byte
    // shorter than kKeyValueBufferBytes.
    if (value.toUtf8().size() + 1 > kKeyValueBufferBytes)
        return ERROR_MORE_DATA;
    output = value;
    return ERROR_SUCCESS;
}

// The platform's reader is the XDG one: the base class's file knows no
// implementation of it.
const AssociationReader &AssociationReader::platformReader()
{
    // Built on the first call and shared by all callers; it has no state of its own, so the
    // reference stays valid and gives each caller the same view.
    static const XdgAssociationReader reader;
    return reader;
}
