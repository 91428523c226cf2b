// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes from a clipboard another program owns and from the program's own,
// on an X11 desktop (the server of with_xvfb.sh, stand_in_clipboard_owner)
// and on a Wayland one (with_weston.sh, stand_in_wayland_owner): an owner
// that never answers is given up on within half a second (on Wayland within
// Qt's one second), with a balloon that says so, and the boxes' menus open
// without waiting for it.
#include "tests/ui/picker_fixture.h"

#include "res/resource.h"
#include "tests/support/scripted_ui.h"
#include "ui/common/clipboard_reader.h"
#include "ui/dialogs/import_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

using namespace SettingsNames;

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// No paste may hold the window longer. On Wayland only Qt can ask the
// owner, on the window's thread, and it gives up after a second.
qint64 mostMs()
{
    return onX11() ? 500 : 1250;
}

constexpr COLORREF rgb(int r, int g, int b)
{
    return makeColour(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

QAction *pasteEntry(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        text.remove(QLatin1Char('&'));
        if (text == QLatin1String("Paste") || text == QLatin1String("Paste a colour"))
            return action;
    }
    return nullptr;
}

void openMenuOf(QWidget *box)
{
    // A text box takes the right button at its viewport.
    auto *text = qobject_cast<QPlainTextEdit *>(box);
    QWidget *target = text ? text->viewport() : box;
    const QPoint pos(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &event);
}

// Where a paste is asked for: the main window's Ctrl+V, a hex box's, the
// import dialog's "<< Paste" and its boxes' Ctrl+V.
enum class Where { Window, HexBox, PasteButton, TagBox, FileBox };

// The window or the dialog that a row needs, shown, and the control a paste
// or a menu goes to.
class Scene
{
public:
    explicit Scene(Where where)
        : m_where(where)
    {
        if (where == Where::Window || where == Where::HexBox) {
            for (int i = 0; i < kColourElementCount; ++i)
                m_picker.setColour(ColourElement(i), BodyColours::kDefaults[i]);
            m_picker.setSetting(kLowercaseTags, 0);
            m_opened = m_picker.open()
                && QTest::qWaitFor([this] { return m_picker.dialog().isActiveWindow(); });
            return;
        }
        m_dialog = std::make_unique<CImportDlg>();
        m_dialog->show();
        m_opened = QTest::qWaitForWindowExposed(m_dialog.get());
        if (where == Where::FileBox)
            m_dialog->dlgItem<QRadioButton>(IDC_IMPORT_FILE)->click();
        // A Wayland compositor gives the clipboard to the window with the
        // keyboard, which the kiosk shell gives each new window; X11 gives
        // it to anyone.
        m_opened = m_opened
            && (onX11() || QTest::qWaitFor([this] { return m_dialog->isActiveWindow(); }));
    }

    bool opened() const { return m_opened; }
    PickerFixture &picker() { return m_picker; }
    CImportDlg &dialog() { return *m_dialog; }

    QWidget *box()
    {
        switch (m_where) {
        case Where::Window:
            return m_picker.item<QLineEdit>(IDC_COLOUR_VALUE);
        case Where::HexBox:
            return m_picker.item<QLineEdit>(IDC_RED_HEX);
        case Where::PasteButton:
        case Where::TagBox:
            return m_dialog->dlgItem<QPlainTextEdit>(IDC_IMPORT_TAG_TEXT);
        case Where::FileBox:
            return m_dialog->dlgItem<QLineEdit>(IDC_IMPORT_FILE_NAME);
        }
        return nullptr;
    }

    // The paste, and how long it held the caller.
    qint64 paste()
    {
        QWidget *at = box();
        at->setFocus();
        // The digits are chosen only now: a selection made before another
        // program took the clipboard may be gone by the time its window has
        // come and taken the focus.
        if (auto *line = qobject_cast<QLineEdit *>(at); line && m_where == Where::HexBox)
            line->selectAll();
        QElapsedTimer timer;
        timer.start();
        if (m_where == Where::PasteButton)
            m_dialog->dlgItem<QPushButton>(IDC_PASTE)->click();
        else if (m_where == Where::Window)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(at, Qt::Key_V, Qt::ControlModifier);
        return timer.elapsed();
    }

    // What the paste changed: the current colour's value, or the box's text.
    QString result()
    {
        if (auto *line = qobject_cast<QLineEdit *>(box()))
            return line->text();
        return qobject_cast<QPlainTextEdit *>(box())->toPlainText();
    }

private:
    Where m_where;
    PickerFixture m_picker;
    std::unique_ptr<CImportDlg> m_dialog;
    bool m_opened = false;
};

} // namespace

Q_DECLARE_METATYPE(Where)

class TestClipboardOwner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void silentOwnerIsGivenUp_data();
    void silentOwnerIsGivenUp();
    void menusOpenAtOnce_data();
    void menusOpenAtOnce();
    void answeredPasteTakesTheText_data();
    void answeredPasteTakesTheText();

private:
    // Another program takes the clipboard; false when it could not.
    bool startOwner(const QStringList &arguments);

    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<QProcess> m_owner;
};

void TestClipboardOwner::initTestCase()
{
    QVERIFY2(onX11() || QGuiApplication::platformName() == QLatin1String("wayland"),
        "run through with_xvfb.sh, and with_weston.sh for Wayland");
}

void TestClipboardOwner::init()
{
    m_ui = std::make_unique<ScriptedUi>();
}

void TestClipboardOwner::cleanup()
{
    if (m_owner) {
        m_owner->kill();
        m_owner->waitForFinished();
        m_owner.reset();
    }
    QToolTip::hideText();
    m_ui.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

bool TestClipboardOwner::startOwner(const QStringList &arguments)
{
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    m_owner = std::make_unique<QProcess>();
    m_owner->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef STAND_IN_WAYLAND_OWNER
    const QString waylandOwner = QStringLiteral(STAND_IN_WAYLAND_OWNER);
#else
    const QString waylandOwner;
#endif
    m_owner->start(onX11() ? QStringLiteral(STAND_IN_CLIPBOARD_OWNER) : waylandOwner, arguments);
    if (!m_owner->waitForReadyRead(5000) || m_owner->readLine().trimmed() != "owner")
        return false;
    // Until the window has heard that it lost the clipboard, it reads its own.
    if (!QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }))
        return false;
    // A Wayland compositor tells of the new clipboard once the window has
    // the keyboard again, with its kinds of data, which Qt knows without
    // asking the owner; until then Qt may hold an earlier owner's.
    return onX11() || QTest::qWaitFor([&changed] {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return !changed.isEmpty() && data && data->hasText();
    });
}

void TestClipboardOwner::silentOwnerIsGivenUp_data()
{
    QTest::addColumn<Where>("where");
    QTest::newRow("Ctrl+V in the window") << Where::Window;
    QTest::newRow("Ctrl+V in a hex box") << Where::HexBox;
    QTest::newRow("<< Paste") << Where::PasteButton;
    QTest::newRow("Ctrl+V in the tag box") << Where::TagBox;
    QTest::newRow("Ctrl+V in the file box") << Where::FileBox;
}

// The paste gives up within half a second, beeps, says why at the control
// and changes nothing.
void TestClipboardOwner::silentOwnerIsGivenUp()
{
    QFETCH(Where, where);
    Scene scene(where);
    QVERIFY(scene.opened());
    const QString before = scene.result();
    QVERIFY(startOwner({QStringLiteral("silent")}));

    const qint64 held = scene.paste();
    QVERIFY2(held < mostMs(), qPrintable(QStringLiteral("%1 ms").arg(held)));
    QCOMPARE(m_ui->beeps, 1);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ClipboardReader::noAnswerText());
    QCOMPARE(QToolTip::text(), QStringLiteral("The clipboard's owner did not answer"));
    QCOMPARE(scene.result(), before);
    if (where == Where::Window || where == Where::HexBox)
        QCOMPARE(scene.picker().dialog().state().colours()[ColourElement::BGCOLOR],
            BodyColours::kDefaults[int(ColourElement::BGCOLOR)]);
}

void TestClipboardOwner::menusOpenAtOnce_data()
{
    QTest::addColumn<Where>("where");
    QTest::newRow("the value box") << Where::Window;
    QTest::newRow("a hex box") << Where::HexBox;
    QTest::newRow("the import dialog's tag box") << Where::TagBox;
    QTest::newRow("the import dialog's file box") << Where::FileBox;
}

// A box's menu does not wait for the owner; its paste entry stays on, since
// the owner may yet answer.
void TestClipboardOwner::menusOpenAtOnce()
{
    QFETCH(Where, where);
    Scene scene(where);
    QVERIFY(scene.opened());
    QVERIFY(startOwner({QStringLiteral("silent")}));

    QElapsedTimer timer;
    timer.start();
    openMenuOf(scene.box());
    const qint64 held = timer.elapsed();
    QVERIFY2(held < mostMs(), qPrintable(QStringLiteral("%1 ms").arg(held)));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *paste = pasteEntry(menu);
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    // After the owner has been given up on, too.
    QTest::qWait(ClipboardReader::kDeadlineMs + 300);
    QVERIFY(paste->isEnabled());
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestClipboardOwner::answeredPasteTakesTheText_data()
{
    QTest::addColumn<QStringList>("owner"); // empty: this program
    QTest::addColumn<QString>("text");
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("expected");
    const QString tag = QStringLiteral("<BODY BGCOLOR=\"#123456\" TEXT=\"caf\u00e9\">");
    const QString colour = QStringLiteral("#123456");
    // Sent in pieces (INCR) on X11 only: a Wayland owner writes a pipe.
    std::vector<std::pair<const char *, QString>> owners
        = {{"another program at once", QStringLiteral("answer")}, {"this program", QString()}};
    if (onX11())
        owners.emplace_back("another program in pieces", QStringLiteral("pieces"));
    for (const auto &[how, owner] : owners) {
        const QStringList arguments
            = owner.isEmpty() ? QStringList() : QStringList {owner, QStringLiteral("%1")};
        QTest::addRow("Ctrl+V in the window, %s", how)
            << arguments << colour << Where::Window << QStringLiteral("123456");
        QTest::addRow("Ctrl+V in a hex box, two digits, %s", how)
            << arguments << QStringLiteral("7f") << Where::HexBox << QStringLiteral("7F");
        // Its UTF-8 split between the pieces.
        QTest::addRow("<< Paste, %s", how) << arguments << tag << Where::PasteButton << tag;
        QTest::addRow("Ctrl+V in the file box, %s", how)
            << arguments << QStringLiteral("/tmp/caf\u00e9.html") << Where::FileBox
            << QStringLiteral("/tmp/caf\u00e9.html");
    }
}

// An owner that answers, at once or in pieces, and the program's own
// clipboard give their text as before.
void TestClipboardOwner::answeredPasteTakesTheText()
{
    QFETCH(QStringList, owner);
    QFETCH(QString, text);
    QFETCH(Where, where);
    QFETCH(QString, expected);
    Scene scene(where);
    QVERIFY(scene.opened());
    if (owner.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        QTRY_VERIFY(QGuiApplication::clipboard()->ownsClipboard());
    } else {
        owner.replaceInStrings(QStringLiteral("%1"), text);
        QVERIFY(startOwner(owner));
    }

    const qint64 held = scene.paste();
    QVERIFY2(held < mostMs(), qPrintable(QStringLiteral("%1 ms").arg(held)));
    QCOMPARE(scene.result(), expected);
    QCOMPARE(m_ui->beeps, 0);
    if (where == Where::Window)
        QCOMPARE(scene.picker().dialog().state().colours()[ColourElement::BGCOLOR],
            rgb(0x12, 0x34, 0x56));
}

QTEST_MAIN(TestClipboardOwner)
#include "tst_clipboard_owner.moc"
