// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_value_menu.h"

#include "core/css_colour.h"
#include "model/colour_editor.h"
#include "ui/common/edit_box_menu.h"
#include "ui/common/template_style.h"
#include "ui/main/colour_paste.h"
#include "ui/main/contrast_raise.h"
#include "ui/main/screen_pick.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>

#include <string>

namespace {

// The menu goes away before its entry is acted on; the grab of the screens
// waits until the window under it has been painted again.
constexpr int kAfterMenuMs = 150;

// Shows key as the entry's shortcut. The entry exists only while the menu is
// open and its key works only while the menu has the focus; everywhere else
// the window's own key handling acts, so nothing happens twice.
void showKey(QAction *action, const QKeySequence &key)
{
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
}

} // namespace

ColourValueMenu::ColourValueMenu(QLineEdit *box, ColourEditor &state, ColourPaste &paste,
    ScreenPick &pick, ContrastRaise &contrast)
    : BoxMenuTrigger(box, box)
    , m_box(box)
    , m_state(state)
    , m_paste(paste)
    , m_pick(pick)
    , m_contrast(contrast)
{
    box->setToolTip(tr("Right-click or press Shift+F10 for: undo and redo, copy as "
                       "#RRGGBB, rgb() or hsl(), paste a colour, pick from the "
                       "screen, raise contrast"));
}

void ColourValueMenu::showMenu(const QPoint &globalPos)
{
    QMenu *menu = m_box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The keyboard reaches the entries that are off too: a Raise contrast
    // entry says there why it is off ("reached (12.31:1)").
    menu->setStyle(TemplateStyle::instance());

    // Undo and redo of the colours come first, as in an edit menu; the box
    // itself is read-only and has no history of its own.
    const QUndoStack &history = m_state.history();
    QAction *first = menu->actions().value(0);
    // label alone, or withStep holding the step's text ("Undo Import").
    const auto stepEntry = [&](const QString &label, const QString &withStep, const QString &step,
                               bool enabled, const QKeySequence &key, void (ColourEditor::*act)()) {
        auto *action = new QAction(step.isEmpty() ? label : withStep.arg(step), menu);
        action->setEnabled(enabled);
        showKey(action, key);
        connect(action, &QAction::triggered, &m_state, act);
        menu->insertAction(first, action);
    };
    //: The step's text follows: "Undo Paste a colour"
    stepEntry(tr("Undo"), tr("Undo %1"), history.undoText(), history.canUndo(),
        QKeySequence(Qt::CTRL | Qt::Key_Z), &ColourEditor::undo);
    stepEntry(tr("Redo"), tr("Redo %1"), history.redoText(), history.canRedo(),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &ColourEditor::redo);
    menu->insertSeparator(first);
    menu->addSeparator();

    // Each form as CSS writes it ("#CCCCCC", "rgb(204, 204, 204)"), all in
    // lower case when the tags are.
    const COLORREF colour = m_state.currentColour();
    const auto addCopy = [&](const QString &label, const std::string &form) {
        const QString text
            = m_lowercase ? QString::fromStdString(form).toLower() : QString::fromStdString(form);
        connect(menu->addAction(label), &QAction::triggered, menu,
            [text] { QGuiApplication::clipboard()->setText(text); });
    };
    addCopy(tr("Copy as #RRGGBB"), FormatCssHex(colour));
    addCopy(tr("Copy as rgb()"), FormatCssRgb(colour));
    addCopy(tr("Copy as hsl()"), FormatCssHsl(colour));

    menu->addSeparator();
    QAction *paste = menu->addAction(tr("Paste a colour"));
    EditBoxMenu::enableForClipboard(paste);
    showKey(paste, QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(paste, &QAction::triggered, &m_paste, [this] { m_paste.paste(m_box); });
    QAction *pick = menu->addAction(tr("Pick from the screen"));
    showKey(pick, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(pick, &QAction::triggered, &m_pick,
        [this] { QTimer::singleShot(kAfterMenuMs, &m_pick, &ScreenPick::start); });

    m_contrast.addActions(menu);
    menu->popup(globalPos);
}
