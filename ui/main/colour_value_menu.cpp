// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_value_menu.h"

#include "core/css_colour.h"
#include "ui/main/colour_paste.h"
#include "ui/main/colour_state.h"
#include "ui/main/contrast_raise.h"
#include "ui/main/screen_pick.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <string>

namespace {

// The menu goes away before its entry is acted on; the grab of the screens
// waits until the window under it has been painted again.
constexpr int kAfterMenuMs = 150;

bool clipboardHoldsText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

ColourValueMenu::ColourValueMenu(QLineEdit *box, const ColourState &state, ColourPaste &paste,
    ScreenPick &pick, ContrastRaise &contrast)
    : BoxMenuTrigger(box, box)
    , m_box(box)
    , m_state(state)
    , m_paste(paste)
    , m_pick(pick)
    , m_contrast(contrast)
{ }

void ColourValueMenu::showMenu(const QPoint &globalPos)
{
    QMenu *menu = m_box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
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
    addCopy(QStringLiteral("Copy as #RRGGBB"), FormatCssHex(colour));
    addCopy(QStringLiteral("Copy as rgb()"), FormatCssRgb(colour));
    addCopy(QStringLiteral("Copy as hsl()"), FormatCssHsl(colour));

    menu->addSeparator();
    QAction *paste = menu->addAction(QStringLiteral("Paste a colour"));
    paste->setEnabled(clipboardHoldsText());
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, paste,
        [paste] { paste->setEnabled(clipboardHoldsText()); });
    connect(paste, &QAction::triggered, &m_paste, &ColourPaste::paste);
    connect(menu->addAction(QStringLiteral("Pick from the screen")), &QAction::triggered, &m_pick,
        [this] { QTimer::singleShot(kAfterMenuMs, &m_pick, &ScreenPick::start); });

    m_contrast.addActions(menu);
    menu->popup(globalPos);
}
