// SPDX-License-Identifier: GPL-3.0-or-later
// Colours from outside and the way back: Ctrl+V and "Paste a colour" read
// the clipboard as a CSS colour or a <BODY> tag, "Pick from the screen" and
// Ctrl+Shift+P take a pixel through a ScreenPicker, the "Current Colour
// Value" box has its menu, and every change of the colours is a step of the
// undo history (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y).
#include "ui/main/picker_dlg.h"

#include "core/css_colour.h"
#include "res/resource.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/platform_ui.h"
#include "ui/main/colour_value_menu.h"
#include "ui/main/picker_controls.h"
#include "ui/main/screen_picker/portal_screen_picker.h"
#include "ui/main/screen_picker/x11_screen_picker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>

#include <array>

namespace {

const QString kPickCaption = QStringLiteral("Pick from the screen");

// The menu goes away before its entry is acted on; the grab of the screens
// waits until the window under it has been painted again.
constexpr int kAfterMenuMs = 150;

} // namespace

void CPickerDlg::setCurrentColour(COLORREF colour, const QString &undoText)
{
    COLORREF next = colour & 0x00FFFFFF;
    if (m_bWebSafe)
        SnapColour(next);
    const COLORREF before = *m_pCurrent;
    *m_pCurrent = next;
    RefreshDisplay(true, true, false);
    if (next != before)
        pushUndo(new ElementColourCommand(*this, currentElement(), before, next, undoText));
}

QUndoStack &CPickerDlg::history()
{
    if (!m_undoStack)
        m_undoStack = std::make_unique<QUndoStack>();
    return *m_undoStack;
}

void CPickerDlg::pushUndo(QUndoCommand *command)
{
    if (m_bRestoring || !m_bReady) {
        delete command;
        return;
    }
    history().push(command);
}

void CPickerDlg::recordChannelEdit(int control, COLORREF before)
{
    if (*m_pCurrent == before)
        return;
    m_runSource = GetDlgItem(control);
    pushUndo(new ChannelEditCommand(*this, control, currentElement(), before, *m_pCurrent));
}

void CPickerDlg::undo()
{
    endEditRun();
    if (m_undoStack)
        m_undoStack->undo();
}

void CPickerDlg::redo()
{
    endEditRun();
    if (m_undoStack)
        m_undoStack->redo();
}

void CPickerDlg::endEditRun()
{
    ++m_editRun;
    m_runSource = nullptr;
}

void CPickerDlg::restoreElementColour(ColourElement element, COLORREF colour)
{
    m_bRestoring = true;
    m_colours[element] = colour;
    m_pCurrent = &m_colours[element];
    dlgItem<QRadioButton>(kElementButtons[static_cast<std::size_t>(element)])->setChecked(true);
    RefreshDisplay(true, true, false);
    m_bRestoring = false;
}

void CPickerDlg::restoreColours(const ColourSet &colours, std::optional<bool> webSafe)
{
    m_bRestoring = true;
    m_colours.values = colours.values;
    if (webSafe && *webSafe != m_bWebSafe)
        ToggleWebSafe();
    RefreshDisplay(true, true, true);
    m_bRestoring = false;
}

void CPickerDlg::pasteColour()
{
    const QString text = QGuiApplication::clipboard()->text();
    // A tag goes the way of one typed into the import dialog.
    if (text.contains(QLatin1String("<body"), Qt::CaseInsensitive)) {
        const int answer = AskConvertImported();
        if (answer != IDCANCEL)
            ImportTag(text, answer == IDYES, true, true);
        return;
    }
    const std::optional<COLORREF> colour = ParseCssColour(text.toStdString());
    if (!colour) {
        PlatformUi::instance().beep();
        return;
    }
    setCurrentColour(*colour, QStringLiteral("Paste a colour"));
}

void CPickerDlg::pickFromScreen()
{
    if (m_screenPicker) {
        m_screenPicker->start(); // the picker knows what a second start means
        return;
    }
    auto *portal = new PortalScreenPicker(this, this);
    connect(portal, &PortalScreenPicker::unavailable, this, [this, portal] {
        portal->deleteLater();
        m_screenPicker = nullptr;
        if (X11ScreenPicker::isAvailable()) {
            startPicker(new X11ScreenPicker(this, this));
        } else {
            PlatformUi::instance().messageBox(this,
                QStringLiteral("This desktop offers no way to pick colours from the screen."),
                kPickCaption, QMessageBox::Information, QMessageBox::Ok);
        }
    });
    startPicker(portal);
}

void CPickerDlg::startPicker(ScreenPicker *picker)
{
    m_screenPicker = picker;
    const auto finished = [this, picker] {
        picker->deleteLater();
        if (m_screenPicker == picker)
            m_screenPicker = nullptr;
    };
    connect(picker, &ScreenPicker::picked, this, [this, finished](const QColor &colour) {
        finished();
        setCurrentColour(toColourRef(colour), kPickCaption);
    });
    connect(picker, &ScreenPicker::cancelled, this, finished);
    connect(picker, &ScreenPicker::failed, this, [this, finished](const QString &message) {
        finished();
        PlatformUi::instance().messageBox(
            this, message, kPickCaption, QMessageBox::Warning, QMessageBox::Ok);
    });
    picker->start();
}

ScreenPicker *CPickerDlg::screenPicker() const
{
    return m_screenPicker;
}

void CPickerDlg::showColourValueMenu(const QPoint &globalPos)
{
    ColourValueMenuActions actions;
    actions.paste = [this] { pasteColour(); };
    actions.pick = [this] { QTimer::singleShot(kAfterMenuMs, this, &CPickerDlg::pickFromScreen); };
    QMenu *menu = createColourValueMenu(
        dlgItem<QLineEdit>(IDC_COLOUR_VALUE), *m_pCurrent, m_bLowerCaseBoxes, actions);
    addContrastActions(menu);
    menu->popup(globalPos);
}

bool CPickerDlg::colourBoxEvent(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu && event->type() != QEvent::KeyPress)
        return false;
    QWidget *box = GetDlgItem(IDC_COLOUR_VALUE);
    return boxMenuEvent(watched, event, box, box, &CPickerDlg::showColourValueMenu);
}

// The keys of the whole window, taken before the focused control sees them:
// the hex boxes' own undo gives way to the window's, their paste does not.
bool CPickerDlg::windowKeyEvent(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers()
        & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);

    if (key->key() == Qt::Key_Z && ctrl) {
        undo();
        return true;
    }
    if ((key->key() == Qt::Key_Z && ctrlShift) || (key->key() == Qt::Key_Y && ctrl)) {
        redo();
        return true;
    }
    if (key->key() == Qt::Key_V && ctrl) {
        for (int id : {IDC_RED_HEX, IDC_GREEN_HEX, IDC_BLUE_HEX}) {
            if (widget == GetDlgItem(id))
                return false;
        }
        pasteColour();
        return true;
    }
    if (key->key() == Qt::Key_P && ctrlShift) {
        pickFromScreen();
        return true;
    }
    return false;
}

// A run of steps on one control ends when another control is pressed,
// typed into or given the focus. Events that travel on from the control to
// the window around it do not count.
void CPickerDlg::trackEditRun(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::FocusIn:
        break;
    default:
        return;
    }
    if (!m_runSource || watched == m_runSource || !watched->isWidgetType())
        return;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this || widget->isAncestorOf(m_runSource))
        return;
    endEditRun();
}
