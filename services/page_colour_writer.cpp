// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/page_colour_writer.h"

#include "core/css/sheet_cache.h"
#include "services/page_file_writer.h"

#include <QCoreApplication>
#include <QFile>

#include "core/page_edit/linked_sheets.h"

#include <fstream>
#include <iterator>
#include <set>

#include <sys/stat.h>

namespace {

// Carries colour changes from a page held in memory to the files on disk, and words the outcome
// for the user. read() must succeed first: it sets the path, bytes and stamp that plan() and
// write() work from and leave as they are. Once write() has replaced the page the kept stamp is
// out of date, so another round begins with read() again. The free functions share none of this
// state; they turn changes, notes and counts into text, and count the pages that link a sheet.
QString fileText(const std::string &name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace

PageColourWriter::Stamp PageColourWriter::stampOf(const QString &path)
{
#ifdef Q_OS_WIN
    return stampOf(std::filesystem::path(path.toStdWString()));
#else
    return stampOf(std::filesystem::path(QFile::encodeName(path).toStdString()));
#endif
}

// The stamp is that of the file a link leads to, since stat follows links. When stat fails the
// default Stamp comes back with valid false, which never equals the stamp of a file that was
// there.
PageColourWriter::Stamp PageColourWriter::stampOf(const std::filesystem::path &path)
{
    Stamp s;
#ifdef Q_OS_WIN
    struct _stat64 st
    {
    };
    if (::_wstat64(path.c_str(), &st) != 0)
        return s;
    s.seconds = st.st_mtime;
#else
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return s;
    s.seconds = st.st_mtim.tv_sec;
    // Tells apart two writes within one second that leave the size the same.
    s.nanoseconds = st.st_mtim.tv_nsec;
#endif
    s.valid = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    return s;
}

bool PageColourWriter::read(const QString &path, QString &error)
{
    m_path = path;
    // Taken before the file is opened, so that a change at any point of the reading shows against
    // the second stamp below.
    m_stamp = stampOf(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading broke off, so only error() tells a cut page
    // from a whole one.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    m_bytes = bytes.toStdString();
    // A page that changed while it was read gives no stamp to trust.
    if (!(stampOf(path) == m_stamp)) {
        error = QCoreApplication::translate("PageFix", "it changed while it was read");
        return false;
    }
    return true;
}

// The page comes from m_bytes and not from the disk, so the plan fits the very page whose stamp
// write() checks. Its name goes in as encodeName() bytes, the form in which write() looks for it
// among the plan's files.
PageEditPlan PageColourWriter::plan(const PageColourTargets &targets, bool inSheets) const
{
    FileSheetLoader loader;
    return PlanPageColours(
        QFile::encodeName(m_path).toStdString(), m_bytes, targets, inSheets, loader);
}

// Stops at the first failure and undoes nothing: the files in written by then keep their new
// bytes. written is added to, not cleared.
bool PageColourWriter::write(const PageEditPlan &plan, QStringList &written, QString &error) const
{
    if (!(stampOf(m_path) == m_stamp)) {
        error = QCoreApplication::translate("PageFix", "it was changed on disk since it was read");
        return false;
    }
    const std::string page = QFile::encodeName(m_path).toStdString();
    // Sheets first: the page never points at colours that are not there yet.
    for (int pass = 0; pass < 2; ++pass) {
        for (const PageEditFile &f : plan.files) {
            // Pass 0 skips the page and pass 1 skips all else. With index.html and a.css in the
            // plan, in that order, a.css is still written first.
            if ((f.path == page) != (pass == 1))
                continue;
            QString reason;
            QStringList leftCopies;
            const QString name = pass == 1 ? m_path : fileText(f.path);
            if (pass == 0) {
                // A sheet is written only while it holds what the plan read.
                QFile sheet(name);
                if (!sheet.open(QIODevice::ReadOnly) || sheet.readAll().toStdString() != f.before) {
                    error = QCoreApplication::translate(
                        "PageFix", "%1 was changed on disk since it was read")
                                .arg(name);
                    return false;
                }
            }
            if (!writePageFile(name, f.bytes, reason, leftCopies)) {
                // writePageFile() fails with an empty reason where the system has no error to
                // give, as for a device or a pipe.
                error = reason.isEmpty()
                    ? QCoreApplication::translate("PageFix", "%1 is no place for a page").arg(name)
                    : QStringLiteral("%1: %2").arg(name, reason);
                const QString note = leftCopiesNote(leftCopies);
                if (!note.isEmpty())
                    error += QLatin1Char('\n') + note;
                return false;
            }
            written.append(name);
        }
    }
    return true;
}

QString pageColourChangeText(const PageColourChange &change)
{
    return QString::fromStdString(FormatColourChange(change, change.file));
}

QString pageEditNoteText(const PageEditNote &n, const QString &page)
{
    // A note without a file of its own is about the page.
    const QString file = n.file.empty() ? page : fileText(n.file);
    const QString where = n.line > 0 ? QStringLiteral("%1:%2").arg(file).arg(n.line) : file;
    const QString name = QString::fromLatin1(attributeName(n.element));
    const QString element = n.dark ? QStringLiteral("dark: ") + name : name;
    const QString detail = QString::fromStdString(n.detail);
    switch (n.kind) {
    case PageEditNote::Kind::SharedLeftAlone:
        // Compares names as shown, so page must be spelt as the plan spells it to count as the
        // same file.
        if (file != page)
            return QCoreApplication::translate(
                "PageFix", "%1: %2 left alone in that sheet; a rule in the page overrides it")
                .arg(where, element);
        return QCoreApplication::translate("PageFix",
            "%1: %2 left alone there (%3 styles more than this colour); a rule of its "
            "own overrides it")
            .arg(where, element, detail);
    case PageEditNote::Kind::OverriddenInSheet:
        return QCoreApplication::translate("PageFix",
            "%1: %2 left alone there (%3 styles more than this colour); a rule at the "
            "sheet's end overrides it")
            .arg(where, element, detail);
    case PageEditNote::Kind::ImportantElsewhere:
        return QCoreApplication::translate(
            "PageFix", "%1: %2 not changed: %3 decides it !important in another file")
            .arg(where, element, detail);
    case PageEditNote::Kind::NotComputed:
        return QCoreApplication::translate("PageFix", "%1: %2 not changed: %3 is not computed here")
            .arg(where, element, detail);
    case PageEditNote::Kind::NotWritten:
        return QCoreApplication::translate("PageFix", "%1: %2 could not be written into the page")
            .arg(where, element);
    case PageEditNote::Kind::BrokenBodyTag:
        return QCoreApplication::translate(
            "PageFix", "%1: its <BODY> tag is not closed or too long; nothing is written")
            .arg(file);
    case PageEditNote::Kind::RemoteSheet:
        return QCoreApplication::translate(
            "PageFix", "%1: the remote sheet %2 is not read; it may change the colours")
            .arg(where, detail);
    }
    // With no default above, a compiler can warn of a Kind that has no text; such a note would
    // come out empty.
    return {};
}

// How many pages other than this one link the sheet: those of the page's
// folder and those of the run.
int OtherPagesLinking(const std::string &sheet, const std::filesystem::path &page,
    const std::vector<std::filesystem::path> &runPages)
{
    // Canonical paths in a set count a page once, however it was reached. For a.html in a folder
    // with b.html and c.html, and a run of b.html and ../d.html, three remain once a.html is taken
    // out.
    std::set<std::filesystem::path> pages;
    std::error_code error;
    // A bare "index.html" has an empty parent path, which cannot be listed.
    const std::filesystem::path folder = page.parent_path().empty() ? "." : page.parent_path();
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".html" || ext == ".htm")
            pages.insert(std::filesystem::weakly_canonical(entry.path(), error));
    }
    for (const auto &p : runPages)
        pages.insert(std::filesystem::weakly_canonical(p, error));
    pages.erase(std::filesystem::weakly_canonical(page, error));
    const auto target = std::filesystem::weakly_canonical(sheet, error);
    int count = 0;
    for (const auto &p : pages) {
        std::ifstream in(p, std::ios::binary);
        // A page that cannot be opened counts as not linking the sheet.
        if (!in)
            continue;
        const std::string bytes {
            std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const std::string &linked : LinkedSheetPaths(PageTextForReading(bytes), p.string())) {
            if (std::filesystem::weakly_canonical(linked, error) == target) {
                ++count;
                // A page that links the sheet twice is still one page.
                break;
            }
        }
    }
    return count;
}

QString sheetSharingText(const QString &sheet, int others)
{
    const char *source = QT_TRANSLATE_N_NOOP("PageFix", "%1 is linked by %n other page(s)");
    // Fills in %n but leaves %1 for the end. Without a catalogue, 3 gives "%1 is linked by 3 other
    // page(s)", which the comparison below recognises and replaces with a proper English form.
    QString line = QCoreApplication::translate("PageFix", source, nullptr, others);
    // English, whose plural forms Qt leaves as "(s)" without a catalogue.
    if (line == QString::fromLatin1(source).replace(QLatin1String("%n"), QString::number(others)))
        line = others == 1 ? QStringLiteral("%1 is linked by 1 other page")
                           : QStringLiteral("%1 is linked by %2 other pages")
                                 .arg(QStringLiteral("%1"), QString::number(others));
    // The English plural put "%1" back in place of itself, so each form still has its place for
    // the sheet's name here.
    return line.arg(sheet);
}
