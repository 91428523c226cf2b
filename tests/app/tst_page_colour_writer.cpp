// SPDX-License-Identifier: GPL-3.0-or-later
// Colours written into a page only while its files are as they were read:
// a page or a sheet that another program changed in between is not written,
// and nothing of the plan reaches the disk after it.
#include "services/page_colour_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives one writer through read, plan and write on a real page and sheet, with an outside edit
// slipped in between plan and write. Each row names the file to alter and whether the plan puts
// its change in the page or in the sheet. The order matters: the plan has to exist before the
// edit, so that it rests on bytes the disk no longer holds. A row that alters nothing shows that
// the same steps do write when the files are left alone.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    // The fallback text matches none of the expected contents, so a file that cannot be opened
    // fails a comparison instead of passing for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

const QByteArray kPage = "<!DOCTYPE html>\n<html><head><link rel=\"stylesheet\" href=\"site.css\">"
                         "</head><body></body></html>\n";
const QByteArray kSheet = "body { color: #aaaaaa }\n";

} // namespace

class TestPageColourWriter : public QObject
{
    Q_OBJECT

private slots:
    void changedMeanwhileIsNotWritten_data();
    void changedMeanwhileIsNotWritten();
};

void TestPageColourWriter::changedMeanwhileIsNotWritten_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<bool>("inSheets");
    QTest::newRow("the page, its change in the page") << QStringLiteral("page.html") << false;
    // The plan holds the sheet alone here, so comparing just the file about to be written would
    // miss this change.
    QTest::newRow("the page, its change in the sheet") << QStringLiteral("page.html") << true;
    QTest::newRow("the sheet, its change in the sheet") << QStringLiteral("site.css") << true;
    QTest::newRow("nothing: written") << QString() << true;
}

void TestPageColourWriter::changedMeanwhileIsNotWritten()
{
    QFETCH(QString, changed);
    QFETCH(bool, inSheets);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.html"));
    const QString sheet = dir.filePath(QStringLiteral("site.css"));
    QVERIFY(writeAll(page, kPage));
    QVERIFY(writeAll(sheet, kSheet));

    PageColourWriter writer;
    QString error;
    QVERIFY(writer.read(page, error));
    PageColourTargets targets;
    // 0x76 in all three channels is #767676, in place of the sheet's #aaaaaa.
    targets.light[std::size_t(ColourElement::TEXT)] = makeColour(0x76, 0x76, 0x76);
    const PageEditPlan plan = writer.plan(targets, inSheets);
    QCOMPARE(plan.files.size(), std::size_t(1));

    QByteArray other;
    if (!changed.isEmpty()) {
        // Appending to the current bytes alters both length and content.
        other = readAll(dir.filePath(changed)) + "/* another editor's change */\n";
        QVERIFY(writeAll(dir.filePath(changed), other));
    }
    QStringList written;
    const bool ok = writer.write(plan, written, error);
    if (changed.isEmpty()) {
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(written, QStringList {inSheets ? sheet : page});
        QCOMPARE(readAll(inSheets ? sheet : page), QByteArray(plan.files.front().bytes.c_str()));
        return;
    }
    QVERIFY(!ok);
    QVERIFY2(
        error.contains(QStringLiteral("changed on disk since it was read")), qPrintable(error));
    QVERIFY(written.isEmpty());
    QCOMPARE(readAll(dir.filePath(changed)), other);
    // With page.html changed and the plan in the sheet, this is the file the plan would have
    // written.
    const QString untouched = changed == QStringLiteral("site.css") ? page : sheet;
    QCOMPARE(readAll(untouched), untouched == page ? kPage : kSheet);
}

QTEST_GUILESS_MAIN(TestPageColourWriter)
#include "tst_page_colour_writer.moc"
