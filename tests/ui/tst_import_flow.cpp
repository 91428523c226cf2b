// SPDX-License-Identifier: GPL-3.0-or-later
// Colours coming into the main window: ImportTag's outcomes, the "Import a
// tag..." button with the web-safe question and the real import dialog,
// dropped files and the file named on the command line.
#include "core/file_scanner.h"
#include "res/resource.h"
#include "services/settings_store.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_store.h"
#include "ui/dialogs/import_dlg.h"
#include "ui/main/file_import_runner.h"
#include "ui/main/picker_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <clocale>
#include <cstdio>

#include <memory>

using namespace SettingsNames;

// QFETCH and addColumn carry values through QVariant, so a BodyColours column in the data tables
// below needs the type declared to the meta-type system first.
Q_DECLARE_METATYPE(BodyColours)

// Failures print the five colours as #RRGGBB.
char *toString(const BodyColours &set)
{
    // QCOMPARE finds this overload by the argument's type. One line holds the whole set in the
    // order of values, so a single wrong colour can be told by its place.
    QStringList parts;
    for (COLORREF c : set.values)
        parts.append(QStringLiteral("#") + QString::fromStdString(FormatColourValue(c)));
    // QtTest releases the text with delete[], so it must be a heap copy made by qstrdup; the bytes
    // behind qPrintable live only until the end of this statement.
    return qstrdup(qPrintable(parts.join(QLatin1Char(' '))));
}

namespace {

// #RRGGBB as the window keeps it.
constexpr COLORREF rgb(std::uint32_t hex)
{
    // The channels are cut out one by one, so the order in which a COLORREF stores them does not
    // matter here: 0x123456 becomes red 0x12, green 0x34 and blue 0x56.
    return makeColour((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

// The arguments follow the index order of BodyColours::values, which is also the order of
// kColourAttributeNames: background, text, link, visited link, active link. Two swapped arguments
// would still compile and give a wrong expectation.
BodyColours colourSet(std::uint32_t bg, std::uint32_t text, std::uint32_t link, std::uint32_t vlink,
    std::uint32_t alink)
{
    BodyColours set;
    set.values = {rgb(bg), rgb(text), rgb(link), rgb(vlink), rgb(alink)};
    return set;
}

// Each of the five colours differs from the others, so a value that lands in the wrong element
// shows. The names are in lower case, while the window writes its own tag in capitals.
const QString kTag = QStringLiteral("<body bgcolor=\"#123456\" text=\"#FE0080\" link=\"#000000\" "
                                    "vlink=\"#FFFFFF\" alink=\"#336699\">");
// The same five colours as in kTag, unchanged; expected wherever the import runs with web-safe
// mode off.
const BodyColours kExact = colourSet(0x123456, 0xFE0080, 0x000000, 0xFFFFFF, 0x336699);
// kTag with each channel moved to the nearest multiple of 0x33. In #123456, 0x12 (18) goes to 0,
// 0x34 (52) to 0x33 and 0x56 (86) to 0x66; in #FE0080, 0xFE goes to 0xFF and 0x80 (128) to 0x99
// (153). The other three colours consist of such multiples already and stay as they are.
const BodyColours kSnapped = colourSet(0x003366, 0xFF0099, 0x000000, 0xFFFFFF, 0x336699);
// What the store holds before each test: no colour of the tag above.
const BodyColours kStored = colourSet(0x0A0B0C, 0x112233, 0x445566, 0x778899, 0xAABBCC);

// One text for each outcome: kM1 for a file that cannot be read or has neither tag nor sheet, kM2
// for tag text without colours, kM3 for a file whose tag or sheet sets no colour, kM4 for an
// imported tag and kM5 for colours taken from style sheets. Only kM1 has a place for the file
// name.
const QString kM1
    = QStringLiteral("The file %1\ncould not be opened or does not contain a valid <BODY> tag.");
const QString kM2
    = QStringLiteral("The <BODY> tag you supplied was not valid\nor did not contain any colour "
                     "attributes.\nNo values have been imported.");
const QString kM3
    = QStringLiteral("The <BODY> tag in the file you specified was not valid\nor did not contain "
                     "any colour attributes.\nNo values have been imported.");
const QString kM4 = QStringLiteral("The <BODY> tag has been successfully imported.\nAny missing "
                                   "attributes have been set to default values.");
const QString kM5 = QStringLiteral("The page's colours have been imported.\nAny colour the page "
                                   "does not set is the browser's default.");
const QString kQuestion = QStringLiteral("Convert all imported colours to web-safe values?");
const QString kMoreThanOne = QStringLiteral("You cannot import from more than one file.");

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The QFile destructor flushes and closes on return, so the window finds the complete file.
    // WriteOnly also truncates, so a name used twice holds only the later bytes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The window over a store of its own, with the colours and web-safe mode the
// test asks for and every other value at its default.
struct Picker
{
    // Everything is stored before the window is built on the store, so the window starts from
    // kStored and the mode asked for. A named import file has to exist before this constructor
    // runs, because the import takes place inside it.
    explicit Picker(bool webSafe, const QString &importFile = QString())
    {
        SettingsStore &s = store.store();
        s.EnsureDefaultSettings();
        for (int i = 0; i < kColourElementCount; ++i)
            s.WriteProfileInt(
                kColourValues, QLatin1String(kColourAttributeNames[i]), int(kStored.values[i]));
        // Web-safe mode is stored under kNetscapePalette as 1 or 0.
        s.WriteProfileInt(kSettings, kNetscapePalette, webSafe ? 1 : 0);
        window = std::make_unique<CPickerDlg>(s);
        // Has to be set before show(): commandLineImport checks the result right after
        // construction, with no turn of the event loop in between.
        window->m_strImportFile = importFile;
        window->show();
    }

    // 1 when web-safe mode is on, 0 when off, as the mode, the check box
    // and the read-only hex boxes all say; -1 when they disagree.
    int webSafeShown() const
    {
        // The mode in the state is the reference, and the four widgets must match it. Tests
        // compare the result with int(true) or int(false), so the -1 for a disagreement fails
        // whichever mode was expected.
        const bool mode = window->state().isWebSafe();
        bool agree = window->dlgItem<QCheckBox>(IDC_WEBSAFE)->isChecked() == mode;
        for (int id : {IDC_RED_HEX, IDC_GREEN_HEX, IDC_BLUE_HEX})
            agree = agree && window->dlgItem<QLineEdit>(id)->isReadOnly() == mode;
        return agree ? int(mode) : -1;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes while the store it works on and the scripted answers still exist.
    TempStore store;
    ScriptedUi ui;
    std::unique_ptr<CPickerDlg> window;
};

QString messageTexts(const ScriptedUi &ui)
{
    // Comparing the joined text checks wording, order and number of the messages at once. With no
    // message the result is an empty string, so an unexpected message also fails such a
    // comparison.
    QStringList texts;
    for (const MessageRecord &m : ui.messages)
        texts.append(m.text);
    return texts.join(QStringLiteral(" | "));
}

} // namespace

// Each test builds its own Picker, acts on the window and then compares the state, the widgets and
// the messages recorded by ScriptedUi. A slot ending in _data fills the table for the slot of the
// same name, which runs once per row, with init() before and cleanup() after each run.
class TestImportFlow : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the QApplication. Dialogs must be Qt's own widgets,
    // because the tests find them through activeModalWidget() and click their buttons, which
    // cannot be done with a native dialog.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void init();
    void cleanup();

    void importTagDecisions_data();
    void importTagDecisions();
    void importTagSwitchesModeFirstAndKeepsIt_data();
    void importTagSwitchesModeFirstAndKeepsIt();
    void importKeepsTheSelectedElement();
    void importedTagShowsInTheWindow();
    void missingAttributesTakeTheDefaults();
    void fileWithALetterBeyondAscii();
    void fileStyledBySheets();
    void unreadableFilesGiveM1_data();
    void unreadableFilesGiveM1();

    void importButton_data();
    void importButton();
    void importDialogCancelledChangesNothing();
    void importButtonWithAFileChosenByBrowse();
    void questionThroughTheRealMessageBox_data();
    void questionThroughTheRealMessageBox();

    void dropOfNoFile();
    void dropOfOneFile_data();
    void dropOfOneFile();
    void dropOfTwoFilesAsksNothing();
    void dropOfANonLocalUrl();
    void dropOfALongName();
    void dropOnABox_data();
    void dropOnABox();
    void dropOfANameThatIsNoText_data();
    void dropOfANameThatIsNoText();

    void commandLineImport_data();
    void commandLineImport();

    void slowFileShowsProgress_data();
    void slowFileShowsProgress();

private:
    QString file(const QString &name, const QByteArray &bytes)
    {
        // The name may contain a folder, as in "css/site.css", but that folder must exist already;
        // nothing here creates it.
        const QString path = m_dir->filePath(name);
        writeFile(path, bytes);
        return path;
    }
    QString validFile()
    {
        return file(QStringLiteral("colours.html"),
            "<html>\n<head></head>\n" + kTag.toUtf8() + "\n</html>\n");
    }

    // Answers the import dialog once it is up: picks the method, types the
    // text and presses the button. Does nothing if no import dialog shows.
    void answerImportDialog(int method, const QString &text, int button)
    {
        // Cleared at once rather than in the timer, so that the flag stays false when no dialog
        // appears.
        m_importDialogSeen = false;
        // Must be called before the click that opens the dialog. That click does not return until
        // the dialog closes, and the timer fires inside the dialog's own event loop. The values
        // are captured by copy because this function has returned long before then.
        QTimer::singleShot(0, this, [this, method, text, button] {
            auto *dlg = qobject_cast<CImportDlg *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            m_importDialogSeen = true;
            // The method is chosen before the text is set, as a user would do it, and the text
            // then goes to the field that belongs to that method.
            dlg->dlgItem<QAbstractButton>(method)->click();
            if (method == IDC_IMPORT_TAG)
                dlg->dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT)->setPlainText(text);
            else
                dlg->dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME)->setText(text);
            dlg->dlgItem<QAbstractButton>(button)->click();
        });
    }

    // A drag and drop of data over the window's own surface, as the window
    // system delivers it; returns whether the drag was accepted on entering.
    static bool dragAndDrop(CPickerDlg &window, QMimeData *data, QPointF where = QPointF(3, 3))
    {
        // The events go to the QWindow and not to the widget, so Qt itself looks for the child
        // under the pointer, which dropOnABox depends on. The handle exists because Picker has
        // shown the window.
        QWindow *handle = window.windowHandle();
        QDragEnterEvent enter(
            where.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &enter);
        const bool accepted = enter.isAccepted();
        // A refused drag gets no drop event, just as on a real desktop, so a false result also
        // means that the window was never handed the data.
        if (accepted) {
            QDropEvent drop(where, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &drop);
        }
        // The dropped files are taken once the drop itself is over.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return accepted;
    }
    // The caller owns the result and must keep it alive until dragAndDrop returns, as the drag
    // events only point to it.
    static QMimeData *urlData(const QList<QUrl> &urls)
    {
        auto *data = new QMimeData;
        data->setUrls(urls);
        return data;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_importDialogSeen = false;
};

void TestImportFlow::init()
{
    // A fresh folder for each run, so that files of one row cannot be picked up by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestImportFlow::cleanup()
{
    m_dir.reset();
    // Waits, with the event loop running, until no window or dialog is left. One left over could
    // be taken by the next test for its own dialog, since they look for the active modal widget.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// ImportTag with the mode it is asked for equal to the window's, so that
// only the decision table itself is at work.
void TestImportFlow::importTagDecisions_data()
{
    QTest::addColumn<bool>("sourceIsTag");
    QTest::addColumn<QByteArray>("content"); // the tag text, or the file's bytes
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<bool>("showMessages");
    QTest::addColumn<BodyColours>("colours");
    QTest::addColumn<QString>("message"); // %1: the file's name

    const QByteArray page = "<html><head></head>\r\n" + kTag.toUtf8() + "\r\nHello</html>";
    const QByteArray badTag = "<BODY ONLOAD=\"init()\" CLASS=\"x\">";
    const QByteArray sheet = "body { background: #123456; color: #FE0080 } a:link { color: #000000 "
                             "} a:visited { color: #FFFFFF } a:active { color: #336699 }";
    // The whole table is run twice, with messages and without. The silent rows expect the same
    // colours and an empty message, so silence may change nothing but the message.
    for (bool shown : {true, false}) {
        const char *suffix = shown ? "" : ", silent";
        // An empty expected message stands for "no message at all", which importTagDecisions
        // checks separately.
        auto shownOrNot = [shown](const QString &m) { return shown ? m : QString(); };
        QTest::addRow("file without a tag%s", suffix)
            << false << QByteArray("<html>no tag</html>") << false << shown << kStored
            << shownOrNot(kM1);
        QTest::addRow("file whose tag has no colour%s", suffix)
            << false << QByteArray("<html>" + badTag + "</html>") << true << shown << kStored
            << shownOrNot(kM3);
        // The same badTag is M2 when given as text and M3 when it sits in a file, so the source
        // picks the wording.
        QTest::addRow("tag without colour%s", suffix)
            << true << badTag << false << shown << kStored << shownOrNot(kM2);
        QTest::addRow("tag, web-safe on%s", suffix)
            << true << kTag.toUtf8() << true << shown << kSnapped << shownOrNot(kM4);
        QTest::addRow("tag, web-safe off%s", suffix)
            << true << kTag.toUtf8() << false << shown << kExact << shownOrNot(kM4);
        QTest::addRow("file, web-safe on%s", suffix)
            << false << page << true << shown << kSnapped << shownOrNot(kM4);
        QTest::addRow("file, web-safe off%s", suffix)
            << false << page << false << shown << kExact << shownOrNot(kM4);
        // Style rules are accepted where a tag is expected: with sourceIsTag true the sheet is
        // imported like a page's own and reported with kM5, not kM4.
        QTest::addRow("CSS text%s", suffix)
            << true << sheet << false << shown << kExact << shownOrNot(kM5);
        QTest::addRow("file styled by its <style>, web-safe on%s", suffix)
            << false << QByteArray("<!DOCTYPE html>\n<style>\n" + sheet + "\n</style>\n") << true
            << shown << kSnapped << shownOrNot(kM5);
        QTest::addRow("file whose sheet sets no colour%s", suffix)
            << false << QByteArray("<style>p { margin: 0 }</style>") << false << shown << kStored
            << shownOrNot(kM3);
    }
}

void TestImportFlow::importTagDecisions()
{
    QFETCH(bool, sourceIsTag);
    QFETCH(QByteArray, content);
    QFETCH(bool, webSafe);
    QFETCH(bool, showMessages);
    QFETCH(BodyColours, colours);
    QFETCH(QString, message);

    Picker p(webSafe);
    // The source is either the tag text itself or the path of a file holding the same bytes. For
    // files the path is also what fills the %1 of kM1 below.
    const QString source
        = sourceIsTag ? QString::fromUtf8(content) : file(QStringLiteral("page.htm"), content);
    p.window->ImportTag(source, webSafe, sourceIsTag, showMessages);

    QCOMPARE(p.window->state().colours(), colours);
    // The window already had the mode it is asked for, so it must be unchanged even in the rows
    // that fail.
    QCOMPARE(p.webSafeShown(), int(webSafe));
    if (message.isEmpty()) {
        QVERIFY(p.ui.messages.isEmpty());
        return;
    }
    QCOMPARE(p.ui.messages.size(), 1);
    const MessageRecord &m = p.ui.messages[0];
    QCOMPARE(m.text, message.contains(QLatin1String("%1")) ? message.arg(source) : message);
    // Caption and icon follow from the message: kM4 and kM5 are the two successes, shown with an
    // information icon and captions of their own, and the others share the warning icon and the
    // error caption.
    const bool success = message == kM4 || message == kM5;
    QCOMPARE(m.caption,
        message == kM5 ? QStringLiteral("Colours imported")
            : success  ? QStringLiteral("Tag imported")
                       : QStringLiteral("Error importing tag"));
    QCOMPARE(m.icon, success ? QMessageBox::Information : QMessageBox::Warning);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestImportFlow::importTagSwitchesModeFirstAndKeepsIt_data()
{
    QTest::addColumn<bool>("validTag");
    QTest::newRow("then imported") << true;
    QTest::newRow("also when the tag then fails") << false;
}

void TestImportFlow::importTagSwitchesModeFirstAndKeepsIt()
{
    QFETCH(bool, validTag);
    Picker p(true);
    // The window starts in web-safe mode and the import asks for exact colours. "<BODY>" has no
    // attributes, so that import fails, yet the mode stays off while the colours stay as stored.
    p.window->ImportTag(validTag ? kTag : QStringLiteral("<BODY>"), false, true, true);
    QCOMPARE(p.webSafeShown(), int(false));
    QCOMPARE(p.window->state().colours(), validTag ? kExact : kStored);
}

void TestImportFlow::importKeepsTheSelectedElement()
{
    Picker p(false);
    // Selected before the import, because an import that went back to the first element would
    // otherwise not be noticed.
    p.window->dlgItem<QRadioButton>(IDC_VLINK)->click();
    p.window->ImportTag(kTag, false, true, true);
    QCOMPARE(p.window->state().currentElement(), ColourElement::VLINK);
    QVERIFY(p.window->dlgItem<QRadioButton>(IDC_VLINK)->isChecked());
    // Visited Link is now #FFFFFF.
    for (int id : {IDC_RED_HEX, IDC_GREEN_HEX, IDC_BLUE_HEX})
        QCOMPARE(p.window->dlgItem<QLineEdit>(id)->text(), QStringLiteral("FF"));
}

void TestImportFlow::importedTagShowsInTheWindow()
{
    Picker p(true);
    // Imported silently, so the tag line and the boxes are shown to follow the new colours without
    // a message box having run in between.
    p.window->ImportTag(kTag, true, true, false);
    const QString tag = QStringLiteral("<BODY BGCOLOR=\"#003366\" TEXT=\"#FF0099\" "
                                       "LINK=\"#000000\" VLINK=\"#FFFFFF\" ALINK=\"#336699\">");
    QCOMPARE(p.window->bodyTag(), tag);
    QCOMPARE(p.window->dlgItem<QPlainTextEdit>(IDC_BODY_TAG)->toPlainText(), tag);
    // The value box shows the selected element, here still the background that a new window starts
    // with, and it has no leading "#", unlike the tag.
    QCOMPARE(p.window->dlgItem<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("003366"));
}

void TestImportFlow::missingAttributesTakeTheDefaults()
{
    Picker p(false);
    p.window->ImportTag(QStringLiteral("<BODY BGCOLOR=\"#123456\">"), false, true, true);
    // A new BodyColours holds the default colours, and only the background is replaced. The four
    // attributes that the tag leaves out must therefore take the defaults and not keep what
    // kStored had.
    BodyColours expected;
    expected.values[0] = rgb(0x123456);
    QCOMPARE(p.window->state().colours(), expected);
    QCOMPARE(messageTexts(p.ui), kM4);
}

void TestImportFlow::fileWithALetterBeyondAscii()
{
    Picker p(false);
    // Only the name goes beyond ASCII; the content is plain, so a failure here points to the
    // handling of the path.
    const QString path = file(QStringLiteral("Farbt\u00F6ne \u00E9t\u00E9.html"), kTag.toUtf8());
    p.window->ImportTag(path, false, false, true);
    QCOMPARE(messageTexts(p.ui), kM4);
    QCOMPARE(p.window->state().colours(), kExact);
}

// A page that sets its colours in sheets, the linked one beside it: the
// window takes what the browser shows in the light scheme, the browser's
// defaults for the rest, and says a dark scheme exists.
void TestImportFlow::fileStyledBySheets()
{
    Picker p(false);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("css")));
    // The @import is relative to the sheet, not to the page, so 'theme.css' means css/theme.css.
    // The dark rule sets a black background, which must not win over the #123456 of the imported
    // sheet.
    file(QStringLiteral("css/site.css"),
        "@import 'theme.css';\nbody { color: #FE0080 }\n"
        "@media (prefers-color-scheme: dark) { body { background: #000 } }\n");
    file(QStringLiteral("css/theme.css"), "body { background: #123456 } a:link { color: #000 }");
    const QString path = file(QStringLiteral("styled.html"),
        "<!DOCTYPE html>\n<link rel=\"stylesheet\" href=\"css/site.css\">\n<body>\n");
    p.window->ImportTag(path, false, false, true);
    // Background comes from theme.css, text from site.css and link from a:link. An active link is
    // still a link, so the a:link rule gives it 0x000000 too, while the visited link has no rule
    // and gets the browser's 0x551A8B.
    QCOMPARE(
        p.window->state().colours(), colourSet(0x123456, 0xFE0080, 0x000000, 0x551A8B, 0x000000));
    QCOMPARE(messageTexts(p.ui),
        QStringLiteral(
            "The page's colours have been imported.\nAny colour the page does not set is "
            "the browser's default.\n\nThe page has colours of its own for a dark "
            "scheme as well;\nthose of the light scheme have been imported."));
    QCOMPARE(p.ui.messages.at(0).caption, QStringLiteral("Colours imported"));
}

void TestImportFlow::unreadableFilesGiveM1_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
#ifdef Q_OS_UNIX // FIFOs and /dev/zero
    // Opening a pipe for reading normally blocks until someone writes to it, and /dev/zero never
    // comes to an end. These two rows therefore check that the import returns at all, as well as
    // the message.
    QTest::newRow("a pipe nobody writes to") << "fifo";
    QTest::newRow("an endless device") << "device";
#endif
    QTest::newRow("binary bytes without a tag") << "binary";
    QTest::newRow("an empty name") << "empty";
}

void TestImportFlow::unreadableFilesGiveM1()
{
    QFETCH(QString, kind);
    // Left empty for the "empty" row, which has no branch below; its message is then kM1 with
    // nothing in place of the name.
    QString path;
    if (kind == QLatin1String("missing")) {
        path = m_dir->filePath(QStringLiteral("nothing here.html"));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir->path();
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("fifo")) {
        path = m_dir->filePath(QStringLiteral("pipe.html"));
        // encodeName gives the bytes that Qt itself uses for this path, so the pipe is made under
        // the name that the import will look for.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
#endif
    } else if (kind == QLatin1String("binary")) {
        QByteArray bytes(4 << 20, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((unsigned(i) * 7919u) % 251u); // every byte value, no "<BODY"
        path = file(QStringLiteral("image.png"), bytes);
    }

    Picker p(false);
    p.window->ImportTag(path, false, false, true);
    QCOMPARE(p.window->state().colours(), kStored);
    QCOMPARE(messageTexts(p.ui), kM1.arg(path));
}

void TestImportFlow::importButton_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<int>("answer"); // to the question; Ok when none is expected
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<BodyColours>("colours");
    QTest::addColumn<bool>("webSafeAfter");
    QTest::addColumn<QString>("messages");

    QTest::newRow("mode off: no question, imported exactly")
        << false << int(QMessageBox::Ok) << kTag << true << kExact << false << kM4;
    QTest::newRow("mode on, Yes: snapped, mode stays on")
        << true << int(QMessageBox::Yes) << kTag << true << kSnapped << true
        << kQuestion + " | " + kM4;
    QTest::newRow("mode on, No: mode off, imported exactly")
        << true << int(QMessageBox::No) << kTag << true << kExact << false
        << kQuestion + " | " + kM4;
    // Cancel at the question ends everything: the expected messages stop after it, and both mode
    // and colours stay.
    QTest::newRow("mode on, Cancel: no import dialog")
        << true << int(QMessageBox::Cancel) << kTag << false << kStored << true << kQuestion;
    // The answer No counts even though the tag is then refused, because ImportTag switches the
    // mode before it looks at the tag.
    QTest::newRow("mode on, No, invalid tag: M2, colours kept, mode off")
        << true << int(QMessageBox::No) << QStringLiteral("<BODY>") << true << kStored << false
        << kQuestion + " | " + kM2;
    QTest::newRow("mode on, Yes, invalid tag: M2, mode on")
        << true << int(QMessageBox::Yes) << QStringLiteral("<BODY>") << true << kStored << true
        << kQuestion + " | " + kM2;
}

void TestImportFlow::importButton()
{
    QFETCH(bool, webSafe);
    QFETCH(int, answer);
    QFETCH(QString, tag);
    QFETCH(bool, dialogShown);
    QFETCH(BodyColours, colours);
    QFETCH(bool, webSafeAfter);
    QFETCH(QString, messages);

    Picker p(webSafe);
    // An answer is scripted only where the question is expected; with the mode off the message
    // list must hold just the result.
    if (webSafe)
        p.ui.messageAnswers = {QMessageBox::StandardButton(answer)};
    // Queued ahead of the click, which does not return while the import dialog is open.
    answerImportDialog(IDC_IMPORT_TAG, tag, IDOK);
    p.window->dlgItem<QPushButton>(IDC_IMPORT)->click();
    // When Cancel keeps the dialog from opening, the queued timer has not fired yet. It runs here,
    // finds no dialog and does nothing, instead of firing during a later test.
    QCoreApplication::processEvents();

    QCOMPARE(m_importDialogSeen, dialogShown);
    QCOMPARE(messageTexts(p.ui), messages);
    QCOMPARE(p.window->state().colours(), colours);
    QCOMPARE(p.webSafeShown(), int(webSafeAfter));
    if (webSafe) {
        // The question is recorded before the result message, so it is the first entry in every
        // web-safe row.
        const MessageRecord &q = p.ui.messages[0];
        QCOMPARE(q.caption, QStringLiteral("Confirm colour changes"));
        QCOMPARE(q.icon, QMessageBox::Question);
        QCOMPARE(q.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

// The answer No alone does not switch the mode. That happens once the import is carried out, so
// cancelling the import dialog leaves web-safe mode on, unlike the row where an invalid tag is
// confirmed with OK.
void TestImportFlow::importDialogCancelledChangesNothing()
{
    Picker p(true);
    p.ui.messageAnswers = {QMessageBox::No};
    answerImportDialog(IDC_IMPORT_TAG, kTag, IDCANCEL);
    p.window->dlgItem<QPushButton>(IDC_IMPORT)->click();

    QVERIFY(m_importDialogSeen);
    QCOMPARE(messageTexts(p.ui), kQuestion);
    QCOMPARE(p.window->state().colours(), kStored);
    QCOMPARE(p.webSafeShown(), int(true));
}

void TestImportFlow::importButtonWithAFileChosenByBrowse()
{
    Picker p(false);
    const QString path = validFile();
    // The path that the scripted file dialog returns when Browse is clicked; it reaches the import
    // through the dialog's own name field, with no text typed by the test.
    p.ui.openAnswers = {path};
    QTimer::singleShot(0, this, [] {
        auto *dlg = qobject_cast<CImportDlg *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->dlgItem<QAbstractButton>(IDC_IMPORT_FILE)->click();
        dlg->dlgItem<QAbstractButton>(IDC_BROWSE)->click();
        dlg->dlgItem<QAbstractButton>(IDOK)->click();
    });
    p.window->dlgItem<QPushButton>(IDC_IMPORT)->click();
    // Exactly one request shows that the name came from the file dialog, and that OK did not ask
    // for it again.
    QCOMPARE(p.ui.openRequests.size(), 1);
    QCOMPARE(p.window->state().colours(), kExact);
    QCOMPARE(messageTexts(p.ui), kM4);
}

void TestImportFlow::questionThroughTheRealMessageBox_data()
{
    QTest::addColumn<int>("button"); // 0: Escape
    QTest::addColumn<int>("result");
    QTest::newRow("Yes is 6") << int(QMessageBox::Yes) << IDYES;
    QTest::newRow("No is 7") << int(QMessageBox::No) << IDNO;
    QTest::newRow("Cancel is 2") << int(QMessageBox::Cancel) << IDCANCEL;
    QTest::newRow("Escape is Cancel") << 0 << IDCANCEL;
}

void TestImportFlow::questionThroughTheRealMessageBox()
{
    QFETCH(int, button);
    QFETCH(int, result);

    Picker p(true);
    PlatformUi::setInstance(nullptr); // the real message box this time
    QString text;
    // Captures by reference work here because AskConvertImported does not return before the box is
    // closed, so text and button still exist when the timer fires.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->windowTitle() + QLatin1Char('/') + box->text();
        if (button)
            box->button(QMessageBox::StandardButton(button))->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    const int answer = p.window->AskConvertImported();
    // The scripted UI is put back before the checks, as a failing QCOMPARE leaves the function at
    // once.
    PlatformUi::setInstance(&p.ui);
    QCOMPARE(answer, result);
    QCOMPARE(text, QStringLiteral("Confirm colour changes/") + kQuestion);
}

void TestImportFlow::dropOfNoFile()
{
    Picker p(false);
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("just some text"));
    // Plain text without a file is already refused on entering, so no drop follows. The direct
    // call after it covers an empty list, which must do nothing and show no message.
    QVERIFY(!dragAndDrop(*p.window, data.get()));
    p.window->OnDropFiles({});
    QVERIFY(p.ui.messages.isEmpty());
    QCOMPARE(p.window->state().colours(), kStored);
}

void TestImportFlow::dropOfOneFile_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<BodyColours>("colours");
    QTest::addColumn<bool>("webSafeAfter");
    QTest::addColumn<QString>("messages"); // %1: the file's name

    // An answer of 0 means that no question is expected, so none is scripted.
    QTest::newRow("mode off: imported exactly") << false << 0 << true << kExact << false << kM4;
    QTest::newRow("mode on, Yes: snapped")
        << true << int(QMessageBox::Yes) << true << kSnapped << true << kQuestion + " | " + kM4;
    QTest::newRow("mode on, No: mode off, exact")
        << true << int(QMessageBox::No) << true << kExact << false << kQuestion + " | " + kM4;
    QTest::newRow("mode on, Cancel: nothing more")
        << true << int(QMessageBox::Cancel) << true << kStored << true << kQuestion;
    // The file is read only after the question has been answered, so the mode is off although
    // nothing was imported.
    QTest::newRow("mode on, No, no tag in the file: M1, mode off")
        << true << int(QMessageBox::No) << false << kStored << false << kQuestion + " | " + kM1;
}

void TestImportFlow::dropOfOneFile()
{
    QFETCH(bool, webSafe);
    QFETCH(int, answer);
    QFETCH(bool, valid);
    QFETCH(BodyColours, colours);
    QFETCH(bool, webSafeAfter);
    QFETCH(QString, messages);

    Picker p(webSafe);
    if (answer)
        p.ui.messageAnswers = {QMessageBox::StandardButton(answer)};
    const QString path = valid ? validFile() : file(QStringLiteral("notes.txt"), "no tag here\n");
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(path)}));
    QVERIFY(dragAndDrop(*p.window, data.get()));

    // arg() is called only where there is a %1 to fill, since Qt prints a warning for a text
    // without one.
    QCOMPARE(
        messageTexts(p.ui), messages.contains(QLatin1String("%1")) ? messages.arg(path) : messages);
    QCOMPARE(p.window->state().colours(), colours);
    QCOMPARE(p.webSafeShown(), int(webSafeAfter));
}

void TestImportFlow::dropOfTwoFilesAsksNothing()
{
    Picker p(true);
    const QString path = validFile();
    // The second item is a folder, yet it counts: the number of items decides, before any of them
    // is looked at.
    std::unique_ptr<QMimeData> data(
        urlData({QUrl::fromLocalFile(path), QUrl::fromLocalFile(m_dir->path())}));
    QVERIFY(dragAndDrop(*p.window, data.get()));

    // A single message means that the web-safe question was not asked, although the mode is on.
    QCOMPARE(p.ui.messages.size(), 1);
    QCOMPARE(p.ui.messages[0].text, kMoreThanOne);
    QCOMPARE(p.ui.messages[0].caption, QStringLiteral("One at a time please!"));
    QCOMPARE(p.ui.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(p.window->state().colours(), kStored);
    QCOMPARE(p.webSafeShown(), int(true));
}

void TestImportFlow::dropOfANonLocalUrl()
{
    Picker p(true);
    const QUrl url(QStringLiteral("https://example.org/colours.html"));
    std::unique_ptr<QMimeData> data(urlData({url}));
    QVERIFY(!dragAndDrop(*p.window, data.get())); // the window does not take it
    QVERIFY(p.ui.messages.isEmpty());

    // Should one arrive all the same, it is a name that cannot be read.
    p.window->OnDropFiles({url});
    // A URL that is not local has no file name, so %1 is filled with nothing. The mode is on, yet
    // this is the only message: the question is not asked for a name that cannot be read.
    QCOMPARE(messageTexts(p.ui), kM1.arg(QString()));
    QCOMPARE(p.window->state().colours(), kStored);
    QCOMPARE(p.webSafeShown(), int(true));
}

void TestImportFlow::dropOfALongName()
{
    // Deep enough that the whole path is well over 1024 characters.
    QString folder = m_dir->path();
    // QDir::mkdir makes one level at a time, so the path grows with the folders. Each turn adds 28
    // characters while i has one digit and 29 after that, which keeps every single name short
    // while the whole path passes 1100.
    for (int i = 0; folder.size() < 1100; ++i) {
        folder += QStringLiteral("/a-rather-long-folder-name-%1").arg(i);
        QVERIFY(QDir().mkdir(folder));
    }
    const QString path = folder + QStringLiteral("/colours.html");
    writeFile(path, kTag.toUtf8());

    Picker p(false);
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(path)}));
    QVERIFY(dragAndDrop(*p.window, data.get()));
    QCOMPARE(messageTexts(p.ui), kM4);
    QCOMPARE(p.window->state().colours(), kExact);
}

void TestImportFlow::commandLineImport_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<BodyColours>("colours");

    QTest::newRow("valid file, mode stored on: exact colours, mode off")
        << true << "valid" << kExact;
    QTest::newRow("valid file, mode off") << false << "valid" << kExact;
    QTest::newRow("missing file, mode stored on: stored colours, mode off")
        << true << "missing" << kStored;
    QTest::newRow("file without a valid tag") << true << "invalid" << kStored;
    QTest::newRow("no file named") << true << "none" << kStored;
}

void TestImportFlow::commandLineImport()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, kind);
    QFETCH(BodyColours, colours);

    // The file is written before the Picker is built, since its constructor already runs the
    // import. For "none" the path stays empty.
    QString path;
    if (kind == QLatin1String("valid"))
        path = validFile();
    else if (kind == QLatin1String("missing"))
        path = m_dir->filePath(QStringLiteral("gone.html"));
    else if (kind == QLatin1String("invalid"))
        path = file(QStringLiteral("odd.html"), "<BODY ONLOAD=\"go()\">");

    Picker p(webSafe, path);
    // An import from the command line says nothing, whether it succeeds or fails; only the colours
    // and the mode show what happened.
    QVERIFY(p.ui.messages.isEmpty());
    QCOMPARE(p.window->state().colours(), colours);
    // Only a named file switches a stored web-safe mode off.
    QCOMPARE(p.webSafeShown(), int(kind == QLatin1String("none") && webSafe));
    QCOMPARE(p.window->state().currentElement(), ColourElement::BGCOLOR);
}

void TestImportFlow::slowFileShowsProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel leaves the colours and shows nothing") << true;
    QTest::newRow("waiting imports the file") << false;
}

// A file that comes in slowly, as from a slow network folder: after half a
// second a progress dialog shows, and its Cancel stops the import silently.
void TestImportFlow::slowFileShowsProgress()
{
    QFETCH(bool, cancel);
    Picker p(false);
    // The filler takes up 32 full pieces and the tag comes after it, so the scan has to read to
    // the very end. At 50 ms a piece, 33 pieces take about 1.65 seconds, well past the half second
    // after which the dialog shows.
    const QString path = file(QStringLiteral("slow.html"),
        QByteArray(qsizetype(32 * kFileScanChunkSize), 'x') + "\n" + kTag.toUtf8()
            + "\n"); // 33 pieces
    FileImportRunner::setPieceDelayForTesting(std::chrono::milliseconds(50));
    // The delay is shared by all imports in the process. The guard resets it also when a failing
    // check returns early, so later tests are not slowed down.
    const auto fast = qScopeGuard(
        [] { FileImportRunner::setPieceDelayForTesting(std::chrono::milliseconds(0)); });

    bool dialogSeen = false;
    // ImportTag returns only when the import is over, so the dialog has to be watched from a timer
    // that fires meanwhile.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        // Acts only on the first sighting, so Cancel is clicked once even if the dialog is still
        // up at the next tick.
        if (!progress || dialogSeen)
            return;
        dialogSeen = true;
        if (cancel)
            progress->findChild<QPushButton *>()->click();
    });
    watch.start(20);
    p.window->ImportTag(path, false, false, true);
    watch.stop();

    QVERIFY(dialogSeen);
    QCOMPARE(p.window->state().colours(), cancel ? kStored : kExact);
    // Cancelling is no failure: neither kM1 nor any other message may appear.
    QCOMPARE(messageTexts(p.ui), cancel ? QString() : kM4);
    QTRY_VERIFY(!qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()));
}

void TestImportFlow::dropOfANameThatIsNoText_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("C locale") << QByteArray("C");
    QTest::newRow("UTF-8 locale") << QByteArray("C.UTF-8");
}

// "lat\xE9.html": a Latin-1 name, which is no UTF-8. The file manager's URL
// carries the byte as %E9, and the scanner must get that very byte back.
void TestImportFlow::dropOfANameThatIsNoText()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16");
#else
    QFETCH(QByteArray, locale);
    // setlocale returns a pointer to storage that its next call may overwrite, so the name is
    // copied into a QByteArray before the locale is changed.
    const QByteArray savedLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, locale.constData());
    // The name is built and opened as bytes, because a QString made from UTF-8 cannot hold a lone
    // 0xE9. The escape ends at the dot, which is no hex digit.
    const QByteArray name = QFile::encodeName(m_dir->path()) + "/lat\xE9.html";
    FILE *out = std::fopen(name.constData(), "wb");
    QVERIFY(out);
    const QByteArray page = "<html>\n" + kTag.toLatin1() + "\n</html>\n";
    QCOMPARE(std::fwrite(page.constData(), 1, size_t(page.size()), out), size_t(page.size()));
    std::fclose(out);

    Picker p(false);
    auto *data = new QMimeData;
    // The list is set as raw bytes, as a file manager sends it, and not through setUrls, which
    // would need a QUrl built first. Slashes are left out of the encoding, so the path keeps its
    // folders and 0xE9 becomes %E9.
    data->setData(
        QStringLiteral("text/uri-list"), "file://" + name.toPercentEncoding("/") + "\r\n");
    std::unique_ptr<QMimeData> owner(data);
    QVERIFY(dragAndDrop(*p.window, data));
    std::setlocale(LC_ALL, savedLocale.constData());

    // Success shows that the byte survived the way from URL to file: with any other byte in its
    // place the file would not be found and kM1 would appear.
    QCOMPARE(messageTexts(p.ui), kM4);
    QCOMPARE(p.window->state().colours(), kExact);
#endif
}

// QtWidgets is in use, so this makes a QApplication and not just a core application. The class is
// declared in a .cpp, so its moc file has to be included here, after the declaration.
QTEST_MAIN(TestImportFlow)
#include "tst_import_flow.moc"

void TestImportFlow::dropOnABox_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("webSafe");
    QTest::newRow("red hex box") << IDC_RED_HEX << false;
    // A read-only box takes no text drops of its own, so this row checks that the drop still
    // reaches the window.
    QTest::newRow("read-only hex box in web-safe mode") << IDC_BLUE_HEX << true;
    QTest::newRow("colour value box") << IDC_COLOUR_VALUE << false;
    QTest::newRow("tag box") << IDC_BODY_TAG << false;
}

// A file manager offers the file as text too; a box under the pointer must
// neither take the name as text nor refuse the drop.
void TestImportFlow::dropOnABox()
{
    QFETCH(int, box);
    QFETCH(bool, webSafe);

    Picker p(webSafe);
    // Answering No makes both modes end with kExact, so one expected set of colours serves all
    // rows.
    p.ui.messageAnswers = {QMessageBox::No}; // asked in web-safe mode only
    const QString path = validFile();
    std::unique_ptr<QMimeData> data(urlData({QUrl::fromLocalFile(path)}));
    // The text is the bare path. A box that handled the drop itself would insert it, and the last
    // check looks for exactly that.
    data->setText(path);
    QWidget *target = p.window->GetDlgItem(box);
    // dragAndDrop takes positions in window coordinates, so the middle of the box is mapped up to
    // the window.
    const QPointF where = target->mapTo(p.window.get(), target->rect().center());

    QVERIFY(dragAndDrop(*p.window, data.get(), where));
    QCOMPARE(p.window->state().colours(), kExact);
    QCOMPARE(messageTexts(p.ui), webSafe ? kQuestion + QStringLiteral(" | ") + kM4 : kM4);
    // The tag box is a QPlainTextEdit, so the cast gives null for it and that row relies on the
    // colour and message checks above.
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        QVERIFY(!edit->text().contains(path));
}
