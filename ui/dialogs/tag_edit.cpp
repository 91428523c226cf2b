// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/tag_edit.h"

#include "ui/common/clipboard_reader.h"
#include "ui/common/edit_box_menu.h"
#include "ui/common/template_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>
#include <limits>

// Holds a plain-text box to kMaxLength characters. Pastes, drops, printable keys, input-method
// commits and insertLineBreak() first ask takes(), which works out the length left once the
// selection is replaced, then either sets the wrap mode for the result or shows the balloon and
// refuses. Insertion comes only after that answer, so a long text is laid out in the right mode
// from the start. The textChanged connection corrects the mode after other edits; characterCount()
// includes the final paragraph separator, hence the minus one.
TagEdit::TagEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Deleting text can bring the box back under the length of word wrap.
    connect(this, &QPlainTextEdit::textChanged, this,
        [this] { wrapFor(document()->characterCount() - 1); });
}

TagEdit *TagEdit::replace(TemplateDialog *dialog, int id)
{
    auto *old = dialog->dlgItem<QPlainTextEdit>(id);
    if (!old)
        return nullptr;
    auto *box = new TagEdit(dialog);
    box->setReadOnly(old->isReadOnly());
    box->setTabChangesFocus(old->tabChangesFocus());
    box->setVerticalScrollBarPolicy(old->verticalScrollBarPolicy());
    box->setHorizontalScrollBarPolicy(old->horizontalScrollBarPolicy());
    box->setFrameShape(old->frameShape());
    // A widget doesn't own the style it is given, so this style must outlive the box.
    box->setStyle(old->style());
    box->setFont(old->font());
    box->setPlainText(old->toPlainText());
    dialog->replaceDlgItem(id, box);
    return box;
}

void TagEdit::insertLineBreak()
{
    if (!isReadOnly() && takes(1))
        insertPlainText(QStringLiteral("\n"));
}

QString TagEdit::refusalText(qsizetype length)
{
    //: %Ln: the length of the text refused; %1: the longest a tag can be.
    static const char *const refusal
        = QT_TR_N_NOOP("Not pasted: the text has %Ln character(s), and a tag can have at most %1.");
    const QLocale locale;
    // tr() takes its count as an int, so a larger length is shown as the largest int.
    const int count = int(std::min<qsizetype>(length, std::numeric_limits<int>::max()));
    const QString shownCount = locale.toString(count);
    const QString most = locale.toString(qulonglong(kMaxLength));
    const QString text = tr(refusal, nullptr, count);
    // English comes without a catalogue, which would give its plural forms:
    // Qt leaves the "(s)" as it is.
    if (text == QString::fromLatin1(refusal).replace(QLatin1String("%Ln"), shownCount)) {
        return (count == 1
                ? QStringLiteral("Not pasted: the text has %1 character, and a tag can have at "
                                 "most %2.")
                : QStringLiteral("Not pasted: the text has %1 characters, and a tag can have at "
                                 "most %2."))
            .arg(shownCount, most);
    }
    // tr() fills in only the count, so %1 is still there for the limit.
    return text.arg(most);
}

bool TagEdit::takes(qsizetype length)
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept
        = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    // Subtracting keeps the sum from overflowing, and the signed cast lets an overfull box give a
    // negative remainder. With a limit of 10, 10 characters and 4 of them selected, kept is 6: 4
    // new characters fit, 5 don't.
    if (length <= qsizetype(kMaxLength) - kept) {
        wrapFor(kept + length);
        return true;
    }
    QToolTip::showText(mapToGlobal(QPoint(0, height())), refusalText(length), this);
    return false;
}

void TagEdit::wrapFor(qsizetype length)
{
    // 16384 characters still wrap at words; 16385 wrap anywhere.
    const QTextOption::WrapMode mode = length > kWordWrapLength
        ? QTextOption::WrapAnywhere
        : QTextOption::WrapAtWordBoundaryOrAnywhere;
    // This runs on each text change, so an unchanged mode is left alone to spare a new layout.
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

bool TagEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // Plain text only, as the box shows it; rich text comes in as its text.
    return source->hasText();
}

void TagEdit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        pasteText(source->text());
}

void TagEdit::pasteClipboard()
{
    if (isReadOnly())
        return;
    // Becomes null if the box is destroyed during the read; no member may be touched after that.
    const QPointer<TagEdit> self(this);
    const ClipboardReader::Reading reading = ClipboardReader::read();
    if (!self)
        return;
    // An answered but empty clipboard changes nothing, so the selection stays.
    if (!reading.answered)
        ClipboardReader::tellNoAnswer(this);
    else if (!reading.text.isEmpty())
        pasteText(reading.text);
}

void TagEdit::pasteText(const QString &text)
{
    // Only the text's length is looked at until it is known to fit.
    if (isReadOnly() || !takes(text.size()))
        return;
    // Clears the balloon of an earlier refusal.
    QToolTip::hideText();
    textCursor().insertText(text);
    ensureCursorVisible();
}

void TagEdit::contextMenuEvent(QContextMenuEvent *event)
{
    EditBoxMenu::create(this, [this] { pasteClipboard(); })->popup(event->globalPos());
    event->accept();
}

void TagEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteClipboard();
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint();
    // Backspace and the arrows carry no printable text, so they still work in a full box. takes()
    // comes last because it can show the balloon.
    if (printable && !isReadOnly() && !(event->modifiers() & Qt::ControlModifier)
        && !takes(text.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TagEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text counts; a composition still in progress isn't in the document yet.
    if (!event->commitString().isEmpty() && !isReadOnly() && !takes(event->commitString().size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
