// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/hex_box_paste.h"

#include "core/colour.h"
#include "ui/main/colour_paste.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

HexBoxPaste::HexBoxPaste(ColourPaste &paste, const QList<QLineEdit *> &boxes, QObject *parent)
    : QObject(parent)
    , m_paste(paste)
    , m_boxes(boxes)
{
    for (QLineEdit *box : boxes)
        box->installEventFilter(this);
}

bool HexBoxPaste::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || !m_boxes.contains(box))
        return false;
    if (event->type() == QEvent::ContextMenu) {
        showMenu(box, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress
        || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return false;
    return paste(box);
}

// The box's own menu, whose "Paste" goes the way of Ctrl+V.
void HexBoxPaste::showMenu(QLineEdit *box, const QPoint &globalPos)
{
    QMenu *menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's entry is known by the key it shows: "&Paste\tCtrl+V" in English.
    const QString key
        = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction *> entries = menu->actions();
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
        [&key](const QAction *action) { return action->text().endsWith(key); });
    if (found != entries.cend()) {
        QAction *entry = *found;
        disconnect(entry, &QAction::triggered, nullptr, nullptr);
        connect(entry, &QAction::triggered, box, [this, box] {
            if (!paste(box))
                box->paste();
        });
    }
    menu->popup(globalPos);
}

bool HexBoxPaste::paste(QLineEdit *box)
{
    const QString text = QGuiApplication::clipboard()->text();
    std::uint8_t digits = 0;
    if (ParseHexChannel(text.trimmed().toStdString(), digits)) {
        // A read-only box (web-safe mode) pastes nothing itself: the digits
        // go in as the window's text, which snaps them.
        if (!box->isReadOnly())
            return false;
        box->setText(text.trimmed());
        return true;
    }
    m_paste.takeColour(text, box);
    return true;
}
