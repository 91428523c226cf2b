// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// A short notice for screen readers alone: what an action did ("Undone:
// Paste a colour"), or what changes where no focused control shows it (the
// colour under the picker's pointer). Screen readers speak an object of role
// notification when it is shown, so each notice shows it again with the text
// as its name; it paints nothing and takes no input, and nothing happens
// while no screen reader listens.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    void say(const QString &text);
    // Says text with the notice of window, made on the first call.
    static void sayIn(QWidget *window, const QString &text);
    // The last notice, for tests.
    const QString &lastNotice() const { return m_last; }

private:
    QString m_last;
};
