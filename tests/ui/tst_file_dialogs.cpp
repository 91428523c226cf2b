// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialogs of QtPlatformUi as the user meets them: the real
// QFileDialog (Qt's own widgets), what its file-type box shows, which names
// each type lets through, the file name filled in and the overwrite question.
#include "ui/common/platform_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Opens the dialogs through QtPlatformUi and inspects them from inside while they run. Since
// openFileName and saveFileName block until the dialog closes, each test first queues its checks
// with whenDialogOpens and then makes the call, whose nested event loop runs them. The checks
// reach Qt's child widgets by object name, and either accept the dialog or leave it to be
// cancelled, which gives an empty result. The test functions share one temporary directory, so
// files made by touch() stay for later tests.
const FileType kHtml {QStringLiteral("HTML Files (*.html, *.htm)"),
    {QStringLiteral("*.html"), QStringLiteral("*.htm")}};
const FileType kText {QStringLiteral("Text Files (*.txt)"), {QStringLiteral("*.txt")}};
// The label says *.* but the pattern is a bare *, which also lets through names without a dot.
const FileType kAll {QStringLiteral("All Files (*.*)"), {QStringLiteral("*")}};

// Reads the file types in the order shown. If the box is not found the list is empty, so the
// caller's comparison fails instead of a null pointer being used.
QStringList comboTexts(QFileDialog *dialog)
{
    auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Presses "Open" or "Save".
void pressAccept(QFileDialog *dialog)
{
    // Clicking runs the dialog's own accept handling before click() returns, including an
    // overwrite question if one is due.
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    box->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                : QDialogButtonBox::Open)
        ->click();
}

// Runs check on the file dialog once it is up, then cancels it if still open.
void whenDialogOpens(std::function<void(QFileDialog *)> check)
{
    // A zero timer fires once an event loop runs, here the one inside the modal dialog. This must
    // therefore be called before openFileName or saveFileName; afterwards would be too late, as
    // those calls would already be waiting for the user.
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        check(dialog);
        // An accepted dialog is already hidden and must keep its result. One still open is
        // cancelled, also after a failed check, because QVERIFY and QCOMPARE leave just the check
        // function; without this the blocked call would not return.
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the application object, so the attribute is set
    // before any dialog exists. A native dialog would have none of the child widgets looked up
    // here.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void cleanup();
    void openDialogShowsTheLabelsAndMatchesEachPattern();
    void openDialogInsistsOnAnExistingFile();
    void openDialogReturnsTheFullPath();
    void saveDialogOffersIndexHtmlAndThreeTypes();
    void saveDialogAddsTheDefaultSuffix();
    void saveDialogAsksBeforeOverwriting();

private:
    QTemporaryDir m_dir;
    QtPlatformUi m_ui;
    // Creates a one-byte file in the shared directory and returns its full path, or an empty
    // string if it cannot be opened for writing.
    QString touch(const QString &name)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("x");
        return f.fileName();
    }
};

void TestFileDialogs::cleanup()
{
    // Waits with the event loop running, since a closed dialog may be deleted a little later. A
    // window left over could be taken for the next test's dialog.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFileDialogs::openDialogShowsTheLabelsAndMatchesEachPattern()
{
    FileDialogRequest request;
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {kHtml, kText};
    request.mustExist = true;

    whenDialogOpens([](QFileDialog *dialog) {
        QCOMPARE(
            comboTexts(dialog), QStringList({"HTML Files (*.html, *.htm)", "Text Files (*.txt)"}));
        auto *model = dialog->findChild<QFileSystemModel *>();
        QVERIFY(model);
        // Qt's own filter strings put spaces between patterns, while this label has a comma. The
        // patterns must reach the model without it, as *.html and *.htm.
        QCOMPARE(model->nameFilters(), QStringList({"*.html", "*.htm"}));
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // A key press makes the combo box send activated(), as a user's choice does;
        // setCurrentIndex() would not.
        QTest::keyClick(combo, Qt::Key_Down); // as the user picks the next type
        QCOMPARE(model->nameFilters(), QStringList({"*.txt"}));
        // The suffix stays html although the text type is now chosen.
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("html"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    });
    // The check leaves the dialog open, so it is cancelled and the name is empty.
    QVERIFY(m_ui.openFileName(nullptr, request).isEmpty());
}

void TestFileDialogs::openDialogInsistsOnAnExistingFile()
{
    FileDialogRequest request;
    request.fileTypes = {kHtml, kText};
    request.mustExist = true;
    whenDialogOpens(
        [](QFileDialog *dialog) { QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile); });
    QVERIFY(m_ui.openFileName(nullptr, request).isEmpty());
}

void TestFileDialogs::openDialogReturnsTheFullPath()
{
    const QString page = touch(QStringLiteral("colours.htm"));
    FileDialogRequest request;
    request.fileTypes = {kHtml, kText};
    request.mustExist = true;
    // Capturing by reference is sound because openFileName blocks until the check has run, so the
    // locals are still alive.
    whenDialogOpens([&](QFileDialog *dialog) {
        dialog->setDirectory(m_dir.path());
        // A bare name is typed in; the dialog has to join it to its directory, as the result is
        // compared with the full path from touch().
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("colours.htm"));
        pressAccept(dialog);
    });
    QCOMPARE(m_ui.openFileName(nullptr, request), page);
}

void TestFileDialogs::saveDialogOffersIndexHtmlAndThreeTypes()
{
    FileDialogRequest request;
    request.fileName = QStringLiteral("index.html");
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {kHtml, kText, kAll};
    request.confirmOverwrite = true;
    whenDialogOpens([](QFileDialog *dialog) {
        QCOMPARE(comboTexts(dialog),
            QStringList({"HTML Files (*.html, *.htm)", "Text Files (*.txt)", "All Files (*.*)"}));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
            QStringLiteral("index.html"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // Two presses go from HTML over Text to All Files.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(dialog->findChild<QFileSystemModel *>()->nameFilters(), QStringList({"*"}));
    });
    QVERIFY(m_ui.saveFileName(nullptr, request).isEmpty());
}

void TestFileDialogs::saveDialogAddsTheDefaultSuffix()
{
    FileDialogRequest request;
    request.fileName = QStringLiteral("index.html");
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {kHtml, kText, kAll};
    request.confirmOverwrite = true;
    whenDialogOpens([&](QFileDialog *dialog) {
        dialog->setDirectory(m_dir.path());
        // The name has no suffix and becomes welcome.html. No such file is made in the directory,
        // so no overwrite question appears; one would wait here for an answer that nobody gives.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("welcome"));
        pressAccept(dialog);
    });
    QCOMPARE(m_ui.saveFileName(nullptr, request), m_dir.filePath(QStringLiteral("welcome.html")));
}

void TestFileDialogs::saveDialogAsksBeforeOverwriting()
{
    const QString existing = touch(QStringLiteral("index.html"));
    FileDialogRequest request;
    request.fileName = QStringLiteral("index.html");
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {kHtml, kText, kAll};
    request.confirmOverwrite = true;

    int questions = 0;
    // Queues the reply to a question that is not up yet, so it must be called before pressAccept.
    // The button is captured by copy because the parameter is gone when the timer fires; the
    // counter lives in the test function and is shared by reference.
    auto answer = [&](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [&, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            ++questions;
            QVERIFY(box->text().contains(QStringLiteral("index.html")));
            box->button(button)->click();
        });
    };
    whenDialogOpens([&](QFileDialog *dialog) {
        dialog->setDirectory(m_dir.path());
        dialog->selectFile(QStringLiteral("index.html"));
        answer(QMessageBox::No);
        pressAccept(dialog); // the question runs inside; No keeps the dialog open
        QVERIFY(dialog->isVisible());
        // A second reply is needed because the earlier No is not remembered: pressing Save again
        // asks again.
        answer(QMessageBox::Yes);
        pressAccept(dialog);
    });
    QCOMPARE(m_ui.saveFileName(nullptr, request), existing);
    // Two questions prove that both presses asked. If one had not, the result alone could still be
    // right.
    QCOMPARE(questions, 2);
}

QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
