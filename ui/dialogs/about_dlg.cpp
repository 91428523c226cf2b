// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_dlg.h"

#include "res/app_icon.h"
#include "res/resource.h"
#include "ui/dialogs/about_values.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kIconSize = 32;

} // namespace

QString CAboutDlg::homepageUrl()
{
    return QString::fromUtf8(kSwatchlingHomepage);
}

QString CAboutDlg::mailAddress()
{
    return QString::fromUtf8(kSwatchlingEmail);
}

CAboutDlg::CAboutDlg(QWidget *parent)
    : TemplateDialog(IDD_ABOUTBOX, parent)
{
    // A label one line high breaks no line: Qt would break "E-mail:" at its
    // hyphen and push the rest out of sight.
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->height() < 2 * label->fontMetrics().lineSpacing())
            label->setWordWrap(false);
    }

    if (auto *icon = dlgItem<QLabel>(IDC_ICON_LINK)) {
        // An icon control takes the size of its icon, and stays a picture
        // even when the icon cannot be loaded.
        QPixmap picture = applicationIcon().pixmap(QSize(kIconSize, kIconSize));
        if (picture.isNull()) {
            picture = QPixmap(kIconSize, kIconSize);
            picture.fill(Qt::transparent);
        }
        icon->setPixmap(picture);
        icon->resize(kIconSize, kIconSize);
    }
    if (auto *web = dlgItem<QLabel>(IDC_WEB_LINK))
        web->setText(homepageUrl());
    if (auto *mail = dlgItem<QLabel>(IDC_MAIL_LINK))
        mail->setText(mailAddress());

    connect(dlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &CAboutDlg::accept);

    // The controls are not links yet: only the targets are stored.
    m_MailLink.SetLinkURL(QStringLiteral("mailto:") + mailAddress());
    m_IconLink.SetLinkURL(homepageUrl());
}

CAboutDlg::~CAboutDlg() = default;

bool CAboutDlg::OnInitDialog()
{
    DoDataExchange();
    return TemplateDialog::OnInitDialog();
}

void CAboutDlg::DoDataExchange()
{
    m_IconLink.SubclassDlgItem(IDC_ICON_LINK, this);
    m_WebLink.SubclassDlgItem(IDC_WEB_LINK, this);
    m_MailLink.SubclassDlgItem(IDC_MAIL_LINK, this);
    // Tab goes from "OK" to the icon and the two addresses, and round again.
    QWidget::setTabOrder(GetDlgItem(IDOK), &m_IconLink);
    QWidget::setTabOrder(&m_IconLink, &m_WebLink);
    QWidget::setTabOrder(&m_WebLink, &m_MailLink);
}
