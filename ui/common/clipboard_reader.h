// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// The clipboard's text for a paste, within a deadline: a program that owns
// the clipboard and never answers costs the window no more than that, and
// the paste says so. Qt's own read waits for the owner seconds at a time. On
// an X11 desktop the text is asked on a thread of its own over its own
// connection to the server (X11ClipboardRead), the window serving requests
// meanwhile. On Wayland only Qt can ask, on the main thread: it is asked
// once, which it gives up after a second. The clipboard this program owns
// is read here, as it is on every other platform, where the read needs
// nobody else.
class ClipboardReader
{
    Q_DECLARE_TR_FUNCTIONS(ClipboardReader)

public:
    static constexpr int kDeadlineMs = 400;

    struct Reading
    {
        QString text; // empty when the clipboard holds no text
        bool answered = true; // false: the owner did not answer in time
    };

    // Waits for the text up to the deadline. Meanwhile the window paints and
    // serves the other programs' requests; the user's keys and clicks wait.
    static Reading read();
    // done(reading) on context's thread, unless context is gone; at once
    // when the read needs nobody else.
    static void read(QObject *context, std::function<void(const Reading &)> done);

    // done(false) when the clipboard is known to hold no text: true while
    // its owner has not said, so that a menu's paste entry need not wait.
    static void mayHoldText(QObject *context, std::function<void(bool)> done);

    // "The clipboard's owner did not answer", with the warning beep, in a
    // balloon below at.
    static QString noAnswerText();
    static void tellNoAnswer(QWidget *at);
};
