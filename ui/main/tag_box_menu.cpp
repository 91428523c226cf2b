// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tag_box_menu.h"

#include "core/body_css.h"
#include "model/colour_editor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>

#include <utility>

// Extends the text box's standard context menu, built anew for each request, and puts the colours
// on the clipboard as CSS. Colours and letter case are fetched when the copy entry is chosen, not
// when the menu opens, so the ColourEditor must outlive this object and lowercase must be
// callable. An empty writeIntoPage is allowed and leaves its entry out.
TagBoxMenu::TagBoxMenu(QPlainTextEdit *box, const ColourEditor &state,
    std::function<bool()> lowercase, std::function<void()> writeIntoPage)
    : BoxMenuTrigger(box, box->viewport())
    , m_box(box)
    , m_state(state)
    , m_lowercase(std::move(lowercase))
    , m_writeIntoPage(std::move(writeIntoPage))
{ }

void TagBoxMenu::showMenu(const QPoint &globalPos)
{
    QMenu *menu = m_box->createStandardContextMenu();
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    if (m_writeIntoPage) {
        QAction *write = menu->addAction(tr("Write colours into a page..."));
        // Queued: the dialogs it opens come after the menu has closed.
        connect(
            write, &QAction::triggered, this, [this] { m_writeIntoPage(); }, Qt::QueuedConnection);
    }
    QAction *css = menu->addAction(tr("Copy as CSS"));
    connect(css, &QAction::triggered, this, &TagBoxMenu::copyAsCss);
    // Like the box's own menu, it opens and returns at once.
    menu->popup(globalPos);
}

void TagBoxMenu::copyAsCss()
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(FormatBodyCss(m_state.colours(), m_lowercase())));
}
