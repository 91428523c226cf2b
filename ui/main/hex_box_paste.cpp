// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/hex_box_paste.h"

#include "core/colour.h"
#include "ui/common/clipboard_reader.h"
#include "ui/common/edit_box_menu.h"
#include "ui/main/colour_paste.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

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
        || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) || box->isReadOnly())
        return false;
    paste(box);
    return true;
}

// The box's own entries, whose "Paste" goes the way of Ctrl+V.
void HexBoxPaste::showMenu(QLineEdit *box, const QPoint &globalPos)
{
    EditBoxMenu::create(box, [this, box] { paste(box); })->popup(globalPos);
}

void HexBoxPaste::paste(QLineEdit *box)
{
    if (box->isReadOnly())
        return;
    const QPointer<QLineEdit> at(box);
    const ClipboardReader::Reading reading = ClipboardReader::read();
    if (!at)
        return;
    if (!reading.answered) {
        ClipboardReader::tellNoAnswer(at);
        return;
    }
    std::uint8_t digits = 0;
    if (ParseHexChannel(reading.text.trimmed().toStdString(), digits)) {
        // The box's own paste, of the text already read.
        at->insert(reading.text);
        return;
    }
    m_paste.takeColour(reading.text, at);
}
