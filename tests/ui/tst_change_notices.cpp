// SPDX-License-Identifier: GPL-3.0-or-later
// Each change a user makes reaches the window's views through exactly one
// notice of the model: refreshing the boxes that show the colour must not
// send their text back in as a change of its own.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

// Runs one kind of edit per data row against a freshly opened picker and counts how often the
// colour set signals a change. The row's string picks the branch that performs the edit, so each
// string in the data function needs a matching branch in the test. The starting colour, and for
// undo a first paste, are in place before the snapshot and the signal spy, so only the edit itself
// is counted.
class TestChangeNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneNoticePerChange_data();
    void oneNoticePerChange();

private:
    std::unique_ptr<ScriptedUi> m_ui;
};

void TestChangeNotices::initTestCase()
{
    // No desktop portal for these tests, whatever desktop they run on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/swatchling-test-bus");
}

void TestChangeNotices::init()
{
    m_ui = std::make_unique<ScriptedUi>();
    QGuiApplication::clipboard()->clear();
}

void TestChangeNotices::cleanup()
{
    m_ui.reset();
    // Retries while events run, so windows that close late get time to go; one that stays fails
    // here instead of disturbing the next row.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestChangeNotices::oneNoticePerChange_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("a key on a bar") << "bar key";
    QTest::newRow("a digit typed in a hex box") << "hex typing";
    QTest::newRow("a colour pasted") << "paste";
    QTest::newRow("a colour picked in the chooser") << "pick";
    QTest::newRow("undo of a whole colour") << "undo";
    QTest::newRow("a tag imported") << "import";
    QTest::newRow("a file dropped") << "drop";
}

void TestChangeNotices::oneNoticePerChange()
{
    QFETCH(QString, way);
    PickerFixture f;
    f.setColour(ColourElement::TEXT, makeColour(0x12, 0x34, 0x56));
    QVERIFY(f.open());
    QTest::mouseClick(f.item<QRadioButton>(IDC_TEXT), Qt::LeftButton);
    // Undo needs something to take back, and pasting before the spy exists keeps that paste's own
    // notice out of the count.
    if (way == "undo") {
        QGuiApplication::clipboard()->setText(QStringLiteral("#204060"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    const auto before = f.dialog().state().colours();
    QSignalSpy notices(&f.dialog().state(), &ColourSet::changed);

    if (way == "bar key") {
        auto *bar = f.item<QScrollBar>(IDC_RED_BAR);
        bar->setFocus(Qt::TabFocusReason);
        // Red starts at 0x12, away from both ends of 0 to 255, so the key has room to move it.
        QTest::keyClick(bar, Qt::Key_Up);
    } else if (way == "hex typing") {
        auto *box = f.item<QLineEdit>(IDC_GREEN_HEX);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_A);
    } else if (way == "paste") {
        QGuiApplication::clipboard()->setText(QStringLiteral("tomato"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else if (way == "pick") {
        // The answer must be waiting before the click that asks for it.
        m_ui->colourAnswers = {QColor(0x20, 0x40, 0x60)};
        QTest::mouseClick(f.item<QPushButton>(IDC_CHOOSE_COLOUR), Qt::LeftButton);
    } else if (way == "undo") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    } else if (way == "import") {
        f.dialog().ImportTag(QStringLiteral("<BODY TEXT=\"#ABCDEF\">"), false, true, true);
    } else if (way == "drop") {
        const QString page = QFileInfo(f.temp().path()).dir().filePath(QStringLiteral("page.html"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html>\n<body text=\"#fedcba\">\n</html>\n");
        // Closing flushes the buffered text to disk before the drop names the file.
        file.close();
        f.dialog().OnDropFiles({QUrl::fromLocalFile(page)});
    }

    // Catches an edit that did nothing, including a row whose string matches no branch.
    QVERIFY(!(f.dialog().state().colours() == before));
    QCOMPARE(notices.count(), 1);
}

QTEST_MAIN(TestChangeNotices)
#include "tst_change_notices.moc"
