// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/page_write_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

// Shows a read-only list of pending changes and rebuilds it whenever the check box flips. The text
// comes from the caller's callback, so the list matches the choice that inSheets() reports after
// OK.
PageWriteDlg::PageWriteDlg(
    const QString &page, std::function<QString(bool inSheets)> changes, QWidget *parent)
    : QDialog(parent)
    , m_changesOf(std::move(changes))
    , m_changes(new QPlainTextEdit(this))
    , m_inSheets(new QCheckBox(tr("Change the colours in the local style sheets that decide "
                                  "them"),
          this))
{
    setWindowTitle(tr("Write Colours into a Page"));
    auto *layout = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("These changes will be written into %1:").arg(page), this);
    caption->setWordWrap(true);
    caption->setBuddy(m_changes);
    layout->addWidget(caption);
    m_changes->setReadOnly(true);
    // A long change stays on one line and scrolls sideways, so each line of the list is one line
    // of the callback's text.
    m_changes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_changes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_changes->setMinimumSize(520, 160);
    layout->addWidget(m_changes);
    layout->addWidget(m_inSheets);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Write"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // toggled also fires when code sets the box, so the list follows that too.
    connect(m_inSheets, &QCheckBox::toggled, this, &PageWriteDlg::showChanges);
    // Fills the list for the unticked box, as no toggle has happened yet.
    showChanges();
}

bool PageWriteDlg::inSheets() const
{
    return m_inSheets->isChecked();
}

// The callback runs during construction and at every toggle: it must not be empty, and what it
// refers to must outlive the dialog.
void PageWriteDlg::showChanges()
{
    m_changes->setPlainText(m_changesOf(m_inSheets->isChecked()));
}
