// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/file_scanner.h"

#include <QPlainTextEdit>

#include <cstddef>

class TemplateDialog;

// The tag box of the import dialog. It holds at most as much text as an
// import can take, the longest tag the scanner accepts: a paste, a drop or a
// key that would make it longer is refused whole, and a balloon at the box
// says why. A long text is broken into lines anywhere rather than at spaces
// only, since breaking a long word at word boundaries takes the box a time
// that grows with the square of its length.
class TagEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr std::size_t kMaxLength = kMaxBodyTagLength;
    // Up to this length a line breaks at spaces, as a hand-written tag reads.
    static constexpr int kWordWrapLength = 16 * 1024;

    explicit TagEdit(QWidget *parent = nullptr);

    // Puts a tag box in the place of the dialog's control id, with that
    // control's look and settings.
    static TagEdit *replace(TemplateDialog *dialog, int id);

    // A line break at the caret, as the user asked for one, within the
    // length the box holds.
    void insertLineBreak();

    // The clipboard's text, read with a deadline (ClipboardReader), replaces
    // the selection as pasteText() puts it; Ctrl+V, Shift+Insert and the
    // box's menu come here.
    void pasteClipboard();
    // text replaces the selection if the box can hold it; else the balloon
    // says why.
    void pasteText(const QString &text);

    // The balloon's text for a refused insertion of length characters.
    static QString refusalText(qsizetype length);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // True when text may replace the selection; else the balloon says why.
    bool takes(qsizetype length);
    void wrapFor(qsizetype length);
};
