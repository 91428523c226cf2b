// SPDX-License-Identifier: GPL-3.0-or-later
// Picking through the desktop portal, against the stand-in portal that
// with_session_bus.sh puts on a private session bus.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/main/screen_picker/portal_names.h"
#include "ui/main/screen_picker/portal_screen_picker.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace SettingsNames;

namespace {

// Runs the portal colour picker, on its own and through the picker window, against a portal whose
// answers the tests dictate over D-Bus. That portal is one process shared by the tests, so init()
// puts its behaviour back and resets it before each of them. A test first sets the version, the
// response and the colour, then starts a pick, and afterwards asks the portal which requests it
// saw. The order matters: a behaviour has to be set before the pick it is meant for. Answers
// arrive through the event loop, so results are awaited, and short fixed waits check that nothing
// more comes.
const QString kControl = QStringLiteral("org.swatchling.test.PortalControl");

// Plain messages: a QDBusInterface would introspect the stand-in and keep
// what it learnt for the rest of the run.
QDBusMessage callControl(const QString &method, const QVariantList &arguments = {})
{
    // The control interface sits on the portal's own service and path, so these calls reach the
    // process that answers the picks.
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalNames::kService, PortalNames::kPath, kControl, method);
    call.setArguments(arguments);
    // Blocks until the reply is there. A failure comes back as an error message, not as an
    // exception, so callers check the reply's type.
    return QDBusConnection::sessionBus().call(call);
}

void configurePortal(uint version, uint response, double red, double green, double blue)
{
    // The parameter types decide the D-Bus signature: two unsigned integers and three doubles.
    // Passing plain int literals in this list would send signed ones instead.
    const QDBusMessage reply
        = callControl(QStringLiteral("Configure"), {version, response, red, green, blue});
    // A failed check returns from this helper only. The test is marked as failed, but its
    // remaining lines still run.
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void behave(const QString &behaviour)
{
    // The tests use "answer", "silent", "exit" and "signature:" followed by the D-Bus signature
    // that the Response is to have.
    const QDBusMessage reply = callControl(QStringLiteral("Behave"), {behaviour});
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

// The request paths of every PickColor so far, and those closed.
struct Requests
{
    // In the order of the calls: aNewPickClosesThePendingRequest() takes the first entry for the
    // request that was given up.
    QStringList made;
    QStringList closed;
};

Requests requests()
{
    const QDBusMessage reply = callControl(QStringLiteral("Requests"));
    // An error reply does not carry the two lists. Empty ones let a QTRY_COMPARE on the counts go
    // on polling instead of reading past the arguments.
    if (reply.arguments().size() != 2)
        return {};
    return {reply.arguments()[0].toStringList(), reply.arguments()[1].toStringList()};
}

const QString kCouldNotPick = QStringLiteral("The colour could not be picked from the screen.");

// The arguments of the latest PickColor as text, in the order requestPathFollowsTheHandleToken()
// reads them: parent window, handle token, request path.
QStringList lastCall()
{
    const QDBusMessage reply = callControl(QStringLiteral("LastCall"));
    QStringList parts;
    for (const QVariant &v : reply.arguments())
        parts << v.toString();
    return parts;
}

} // namespace

class TestPortalPicker : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test runs none of the test functions, so a missing bus gives one clear
    // message instead of a row of timeouts.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void requestPathFollowsTheHandleToken();
    void pickThroughTheWindow_data();
    void pickThroughTheWindow();
    void failureIsReported();
    void aNewPickClosesThePendingRequest();
    void aSecondPickThroughTheWindowIsNotIgnored();
    void brokenAnswersEndThePick_data();
    void brokenAnswersEndThePick();

private:
    bool restartStandIn();

    // Made anew for each test and each data row, so the messages counted are those of the current
    // one.
    std::unique_ptr<ScriptedUi> m_ui;
    // A stand-in of the test's own, after the first one left the bus.
    std::unique_ptr<QProcess> m_standIn;
};

void TestPortalPicker::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run through with_session_bus.sh");
}

void TestPortalPicker::cleanupTestCase()
{
    // Set only if the "exit" row has run. Killing the process and waiting for it here keeps
    // QProcess from being destroyed while its child still runs.
    if (m_standIn) {
        m_standIn->kill();
        m_standIn->waitForFinished();
    }
}

void TestPortalPicker::init()
{
    m_ui = std::make_unique<ScriptedUi>();
    // Also runs before each data row, so a row that made the portal silent or its answers
    // malformed does not affect the next.
    behave(QStringLiteral("answer"));
    QVERIFY(callControl(QStringLiteral("Reset")).type() == QDBusMessage::ReplyMessage);
}

// Starts the script named by the environment variable and holds the caller until it prints
// "ready". Returns false if nothing is printed within 20 seconds, if the process ends first, or if
// the first line is a different one.
bool TestPortalPicker::restartStandIn()
{
    m_standIn = std::make_unique<QProcess>();
    m_standIn->start(
        QStringLiteral("/usr/bin/python3"), {qEnvironmentVariable("SWATCHLING_STAND_IN_PORTAL")});
    if (!m_standIn->waitForReadyRead(20000))
        return false;
    return m_standIn->readLine().trimmed() == "ready";
}

void TestPortalPicker::cleanup()
{
    m_ui.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestPortalPicker::answers_data()
{
    QTest::addColumn<uint>("version");
    QTest::addColumn<uint>("response");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QColor>("colour");
    // The colour set in answers() is 0.2, 0.4, 0.6; times 255 that is 51, 102, 153.
    QTest::newRow("0: a colour") << 2u << 0u << "picked" << QColor(51, 102, 153);
    // A version above 2 has to be accepted, so the picker may not test for equality.
    QTest::newRow("0 from a later version") << 4u << 0u << "picked" << QColor(51, 102, 153);
    QTest::newRow("1: cancelled") << 2u << 1u << "cancelled" << QColor();
    QTest::newRow("2: failed") << 2u << 2u << "failed" << QColor();
    QTest::newRow("another code counts as a failure") << 2u << 3u << "failed" << QColor();
    // The response is 0 here, so only the version can lead to "unavailable".
    QTest::newRow("version 1 has no PickColor") << 1u << 0u << "unavailable" << QColor();
}

void TestPortalPicker::answers()
{
    QFETCH(uint, version);
    QFETCH(uint, response);
    QFETCH(QString, signal);
    QFETCH(QColor, colour);
    configurePortal(version, response, 0.2, 0.4, 0.6);

    PortalScreenPicker picker(nullptr);
    QSignalSpy picked(&picker, &PickBackend::picked);
    QSignalSpy cancelled(&picker, &PickBackend::cancelled);
    QSignalSpy failed(&picker, &PickBackend::failed);
    QSignalSpy unavailable(&picker, &PortalScreenPicker::unavailable);
    picker.start();
    // Waiting for the sum ends the wait at whichever signal comes first; a wrong one then fails
    // the checks below at once instead of running into the timeout.
    QTRY_COMPARE(picked.size() + cancelled.size() + failed.size() + unavailable.size(), 1);
    QTest::qWait(50); // and nothing more follows
    QCOMPARE(picked.size() + cancelled.size() + failed.size() + unavailable.size(), 1);

    if (signal == "picked") {
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked[0][0].value<QColor>(), colour);
    } else if (signal == "cancelled") {
        QCOMPARE(cancelled.size(), 1);
    } else if (signal == "failed") {
        QCOMPARE(failed.size(), 1);
    } else {
        QCOMPARE(unavailable.size(), 1);
    }
}

void TestPortalPicker::requestPathFollowsTheHandleToken()
{
    configurePortal(2, 0, 1.0, 1.0, 1.0);
    PortalScreenPicker picker(nullptr);
    QSignalSpy picked(&picker, &PickBackend::picked);
    picker.start();
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked[0][0].value<QColor>(), QColor(255, 255, 255));

    const QStringList call = lastCall();
    QCOMPARE(call.size(), 3);
    QCOMPARE(call[0], QString()); // no X11 window: no parent identifier
    QVERIFY(!call[1].isEmpty());
    // A unique name such as ":1.42" loses its colon and has its dots replaced, giving "1_42"; the
    // path is then the prefix, "1_42", a slash and the token.
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    QCOMPARE(call[2], PortalNames::kRequestPathPrefix + sender + QLatin1Char('/') + call[1]);
}

void TestPortalPicker::pickThroughTheWindow_data()
{
    QTest::addColumn<bool>("webSafe");
    QTest::addColumn<QString>("value");
    // 0.1, 0.5, 0.9 of 255 are 26, 128, 230 (rounded).
    QTest::newRow("exact") << false << "1A80E6";
    // Web-safe channels are multiples of 51, and each value goes to the nearest: 26 to 51 (33),
    // 128 to 153 (99), 230 to 255 (FF).
    QTest::newRow("web-safe mode snaps") << true << "3399FF";
}

void TestPortalPicker::pickThroughTheWindow()
{
    QFETCH(bool, webSafe);
    QFETCH(QString, value);
    configurePortal(2, 0, 0.1, 0.5, 0.9);
    PickerFixture f;
    f.setSetting(kLowercaseTags, 0);
    f.setSetting(kNetscapePalette, webSafe ? 1 : 0);
    QVERIFY(f.open());
    // A copy, so the comparison after the undo is with the colours as they were before the pick.
    const BodyColours before = f.dialog().state().colours();

    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), value);
    QVERIFY(m_ui->messages.isEmpty());
    // The picker may outlive the change of the value by some turns of the event loop, so its end
    // is awaited.
    QTRY_VERIFY(!f.dialog().screenPicker());
    // The whole pick is one undo step, which is why a single Ctrl+Z below brings back the old
    // colours.
    QCOMPARE(f.dialog().undoStack()->count(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.dialog().state().colours() == before);
}

void TestPortalPicker::failureIsReported()
{
    configurePortal(2, 2, 0, 0, 0);
    PickerFixture f;
    QVERIFY(f.open());
    const BodyColours before = f.dialog().state().colours();
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(m_ui->messages.size(), 1);
    QCOMPARE(
        m_ui->messages[0].text, QStringLiteral("The colour could not be picked from the screen."));
    QCOMPARE(m_ui->messages[0].icon, QMessageBox::Warning);
    QVERIFY(f.dialog().state().colours() == before);
}

// The first request is never answered; the second pick closes it, sends a
// request of its own and takes its answer, and the closed one answering late
// changes nothing.
void TestPortalPicker::aNewPickClosesThePendingRequest()
{
    configurePortal(2, 0, 0.1, 0.5, 0.9);
    behave(QStringLiteral("silent"));
    PortalScreenPicker picker(nullptr);
    QSignalSpy picked(&picker, &PickBackend::picked);
    QSignalSpy cancelled(&picker, &PickBackend::cancelled);
    QSignalSpy failed(&picker, &PickBackend::failed);
    picker.start();
    // The request must have arrived while the portal is silent. Switching to "answer" earlier
    // could let the first pick be answered.
    QTRY_COMPARE(requests().made.size(), 1);
    QVERIFY(picker.isPending());
    QTest::qWait(50);
    QCOMPARE(picked.size() + cancelled.size() + failed.size(), 0);

    behave(QStringLiteral("answer"));
    picker.start();
    QTRY_COMPARE(picked.size(), 1);
    QCOMPARE(picked[0][0].value<QColor>(), QColor(26, 128, 230));
    const Requests after = requests();
    QCOMPARE(after.made.size(), 2);
    // Separate paths are what lets a late answer to the first request be told from one to the
    // second.
    QVERIFY(after.made[0] != after.made[1]);
    QCOMPARE(after.closed, QStringList {after.made[0]});
    QVERIFY(!picker.isPending());

    // White differs from the colour already picked, and taking it would raise the count of picked
    // to 2.
    QVERIFY(callControl(QStringLiteral("AnswerClosed"), {1.0, 1.0, 1.0}).type()
        == QDBusMessage::ReplyMessage);
    QTest::qWait(100);
    QCOMPARE(picked.size(), 1);
    QCOMPARE(cancelled.size() + failed.size(), 0);
}

// Ctrl+Shift+P again while the portal sits on the first request is a new
// pick, not ignored.
void TestPortalPicker::aSecondPickThroughTheWindowIsNotIgnored()
{
    configurePortal(2, 0, 0.1, 0.5, 0.9);
    behave(QStringLiteral("silent"));
    PickerFixture f;
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    const QString value = f.item<QLineEdit>(IDC_COLOUR_VALUE)->text();
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // As above, the first request has to be registered before the behaviour changes.
    QTRY_COMPARE(requests().made.size(), 1);
    QTest::qWait(50);
    QCOMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), value);

    behave(QStringLiteral("answer"));
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("1A80E6"));
    QCOMPARE(requests().made.size(), 2);
    QCOMPARE(requests().closed.size(), 1);
    QVERIFY(m_ui->messages.isEmpty());
    QTRY_VERIFY(!f.dialog().screenPicker());
    // The pick that was given up leaves no undo step behind.
    QCOMPARE(f.dialog().undoStack()->count(), 1);
}

void TestPortalPicker::brokenAnswersEndThePick_data()
{
    QTest::addColumn<QString>("behaviour");
    // A proper Response is ua{sv}, a code and a map of results. This row makes the code signed;
    // the next leaves out the map.
    QTest::newRow("a Response of ia{sv}") << "signature:ia{sv}";
    QTest::newRow("a Response of only u") << "signature:u";
    // No Response can follow here, yet the pick has to end with the message all the same.
    QTest::newRow("the portal leaves the bus") << "exit";
}

// Each ends the pick with the message, changes no colour, and the next
// Ctrl+Shift+P picks.
void TestPortalPicker::brokenAnswersEndThePick()
{
    QFETCH(QString, behaviour);
    configurePortal(2, 0, 0.1, 0.5, 0.9);
    behave(behaviour);
    PickerFixture f;
    f.setSetting(kLowercaseTags, 0);
    QVERIFY(f.open());
    const BodyColours before = f.dialog().state().colours();
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages[0].text, kCouldNotPick);
    QCOMPARE(m_ui->messages[0].icon, QMessageBox::Warning);
    QVERIFY(f.dialog().state().colours() == before);
    // The next pick starts only once the failed one is gone, so it is tested as a fresh pick and
    // not as a replacement.
    QTRY_VERIFY(!f.dialog().screenPicker());

    // What was configured ended with the old process, so the new one is told the version and
    // colour again before it is used.
    if (behaviour == "exit") {
        QVERIFY(restartStandIn());
        configurePortal(2, 0, 0.1, 0.5, 0.9);
    }
    behave(QStringLiteral("answer"));
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.item<QLineEdit>(IDC_COLOUR_VALUE)->text(), QStringLiteral("1A80E6"));
    // Still the one message of the broken pick: the good one adds none.
    QCOMPARE(m_ui->messages.size(), 1);
}

QTEST_MAIN(TestPortalPicker)
#include "tst_portal_picker.moc"
