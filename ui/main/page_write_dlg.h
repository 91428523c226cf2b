// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Write colours into a page...": what the write will change, shown before
// anything is written, with the choice of changing the local sheets that
// decide a colour instead of overriding them in the page. The dialog writes
// nothing itself: its owner writes after OK.

#include <QDialog>

#include <functional>

class QCheckBox;
class QPlainTextEdit;

class PageWriteDlg : public QDialog
{
    Q_OBJECT

public:
    // changes gives the lines of the changes for a choice of inSheets.
    PageWriteDlg(const QString &page, std::function<QString(bool inSheets)> changes,
        QWidget *parent = nullptr);

    bool inSheets() const;
    QPlainTextEdit *changesBox() const { return m_changes; }
    QCheckBox *inSheetsBox() const { return m_inSheets; }

private:
    void showChanges();

    std::function<QString(bool)> m_changesOf;
    QPlainTextEdit *m_changes;
    QCheckBox *m_inSheets;
};
