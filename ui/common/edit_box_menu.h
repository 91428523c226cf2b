// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

// The context menu of an edit box with the entries of Qt's own, which asks
// the clipboard's owner whether to enable Paste and waits for its answer
// seconds at a time: here Paste is enabled unless the clipboard is known to
// hold no text, asked with a deadline (ClipboardReader), and the paste
// itself reads the clipboard that way. Installed on a one-line box, it also
// takes the box's paste keys; a box that pastes in a way of its own builds
// the menu with create() and gives it its paste.
class EditBoxMenu : public QObject
{
    Q_OBJECT

public:
    static void install(QLineEdit *box);

    // The box's entries, its Paste calling paste. The menu is deleted when
    // it closes.
    static QMenu *create(QLineEdit *box, std::function<void()> paste);
    static QMenu *create(QPlainTextEdit *box, std::function<void()> paste);

    // Enabled unless the clipboard is known to hold no text, again at each
    // change of the clipboard while entry exists.
    static void enableForClipboard(QAction *entry);

    // The clipboard's text at the box's caret, as the box's own paste puts
    // it, or the balloon saying that the owner did not answer.
    static void paste(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EditBoxMenu(QLineEdit *box);

    QLineEdit *m_box;
};
