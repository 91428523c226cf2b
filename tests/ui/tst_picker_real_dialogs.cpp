// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's question and colour chooser through the real Qt dialogs,
// answered from a timer.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Hands the next modal dialog to answer once it is up.
void whenModal(std::function<void(QWidget *)> answer)
{
    // The click that opens a dialog doesn't return until the dialog closes, so the answer has to
    // be arranged beforehand and run from the dialog's own event loop.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before answering, so that events handled during the answer can't trigger it
            // twice. deleteLater keeps the timer, and with it the running lambda, alive until
            // control is back in an event loop.
            poll->deleteLater();
            poll->stop();
            answer(modal);
        }
    });
    poll->start();
}

} // namespace

class TestPickerRealDialogs : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application. Native dialogs would not be the Qt
    // widgets that the tests cast to and click.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void cleanup();

    void webSafeQuestion_data();
    void webSafeQuestion();
    void colourChooser_data();
    void colourChooser();
};

void TestPickerRealDialogs::cleanup()
{
    // Waits for the window and its dialogs to go, so that the next row's poll can't pick up an old
    // one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPickerRealDialogs::webSafeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("webSafe");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
}

void TestPickerRealDialogs::webSafeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, webSafe);
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56));
    QVERIFY(f.open());

    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget *parent = nullptr;
    // Capturing by reference works because the locals are still in scope while the click below
    // waits for the dialog.
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        parent = box->parentWidget();
        // Comes last: the click closes the box, so everything of interest is read before it.
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    QTest::mouseClick(f.dialog().GetDlgItem(IDC_WEBSAFE), Qt::LeftButton);

    QCOMPARE(text,
        QStringLiteral(
            "Are you sure you want to convert all\ncurrent colours to web-safe values?"));
    QCOMPARE(caption, QStringLiteral("Confirm colour changes"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(parent, &f.dialog());
    QCOMPARE(f.dialog().state().isWebSafe(), webSafe);
    QCOMPARE(f.item<QCheckBox>(IDC_WEBSAFE)->isChecked(), webSafe);
    // Yes moves each part to the nearest multiple of 0x33: 0x12 to 0x00, 0x34 to 0x33 and 0x56 to
    // 0x66. No leaves the state, the check box and the text as they were.
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(),
        webSafe ? QStringLiteral("003366") : QStringLiteral("123456"));
}

void TestPickerRealDialogs::colourChooser_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK takes the chosen colour") << true;
    QTest::newRow("Cancel changes nothing") << false;
}

void TestPickerRealDialogs::colourChooser()
{
    QFETCH(bool, ok);
    PickerFixture f;
    f.setColour(ColourElement::BGCOLOR, makeColour(0x12, 0x34, 0x56));
    // Pinned because the expected "ABCDEF" is in capitals.
    f.setSetting(SettingsNames::kLowercaseTags, 0);
    QVERIFY(f.open());

    QColor initial;
    whenModal([&](QWidget *modal) {
        auto *chooser = qobject_cast<QColorDialog *>(modal);
        QVERIFY(chooser);
        // Read before the new colour is set, to show that the chooser opens on the current
        // element's colour.
        initial = chooser->currentColor();
        chooser->setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        // The new colour is set in both cases, so Cancel has a real change to throw away.
        if (ok)
            chooser->accept();
        else
            chooser->reject();
    });
    QTest::mouseClick(f.dialog().GetDlgItem(IDC_CHOOSE_COLOUR), Qt::LeftButton);

    QCOMPARE(initial, QColor(0x12, 0x34, 0x56));
    // The stored colour and the text field are checked separately, since either could be updated
    // without the other.
    QCOMPARE(f.dialog().state().colours()[ColourElement::BGCOLOR],
        ok ? makeColour(0xAB, 0xCD, 0xEF) : makeColour(0x12, 0x34, 0x56));
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(),
        ok ? QStringLiteral("ABCDEF") : QStringLiteral("123456"));
}

QTEST_MAIN(TestPickerRealDialogs)
#include "tst_picker_real_dialogs.moc"
