// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/hex_box_paste.h"

#include "core/css_colour.h"
#include "ui/main/colour_state.h"
#include "ui/main/refused_paste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

HexBoxPaste::HexBoxPaste(ColourState &state, const QList<QLineEdit *> &boxes, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_boxes(boxes)
{
    for (QLineEdit *box : boxes)
        box->installEventFilter(this);
}

bool HexBoxPaste::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress
        || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
        return false;
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box || !m_boxes.contains(box) || box->isReadOnly())
        return false;

    const QString text = QGuiApplication::clipboard()->text();
    static const QRegularExpression channel(QStringLiteral("^\\s*[0-9A-Fa-f]{0,2}\\s*$"));
    if (channel.match(text).hasMatch())
        return false;
    if (const std::optional<COLORREF> colour = ParseCssColour(text.toStdString())) {
        // Not the box as the source: all three boxes are rewritten.
        m_state.setCurrentColour(*colour, QStringLiteral("Paste a colour"));
        return true;
    }
    RefusedPaste::tell(box, text);
    return true;
}
