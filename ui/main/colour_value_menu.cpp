// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/colour_value_menu.h"

#include "core/css_colour.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <string>

namespace {

bool clipboardHoldsText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

QMenu *createColourValueMenu(
    QLineEdit *box, COLORREF colour, bool lowercase, const ColourValueMenuActions &actions)
{
    QMenu *menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();

    // Each form as CSS writes it ("#CCCCCC", "rgb(204, 204, 204)"), all in
    // lower case when the tags are.
    const auto addCopy = [&](const QString &label, const std::string &form) {
        const QString text
            = lowercase ? QString::fromStdString(form).toLower() : QString::fromStdString(form);
        QObject::connect(menu->addAction(label), &QAction::triggered, menu,
            [text] { QGuiApplication::clipboard()->setText(text); });
    };
    addCopy(QStringLiteral("Copy as #RRGGBB"), FormatCssHex(colour));
    addCopy(QStringLiteral("Copy as rgb()"), FormatCssRgb(colour));
    addCopy(QStringLiteral("Copy as hsl()"), FormatCssHsl(colour));

    menu->addSeparator();
    QAction *paste = menu->addAction(QStringLiteral("Paste a colour"));
    paste->setEnabled(clipboardHoldsText());
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, paste,
        [paste] { paste->setEnabled(clipboardHoldsText()); });
    QObject::connect(paste, &QAction::triggered, menu, actions.paste);
    QObject::connect(menu->addAction(QStringLiteral("Pick from the screen")), &QAction::triggered,
        menu, actions.pick);
    return menu;
}
