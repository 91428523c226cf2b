// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_dlg.h"

#include "res/resource.h"
#include "ui/dialogs/about_values.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr int kIconSize = 32;

// The application icon at 32 x 32 pixels. Without a window icon (tests, a
// build without the icon files) it is drawn here: the five default colours.
QPixmap applicationIcon()
{
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        return icon.pixmap(QSize(kIconSize, kIconSize));
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const auto &colours = ColourSet::kDefaults;
    const int band = kIconSize / int(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        painter.fillRect(
            int(i) * band + 1, 1, band, kIconSize - 2, CHyperLink::toQColor(colours[i]));
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kIconSize - 1, kIconSize - 1);
    return pixmap;
}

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
    if (auto *icon = dlgItem<QLabel>(IDC_ICON_LINK)) {
        // An icon control takes the size of its icon.
        icon->setPixmap(applicationIcon());
        icon->resize(kIconSize, kIconSize);
    }
    if (auto *web = dlgItem<QLabel>(IDC_WEB_LINK))
        web->setText(homepageUrl());
    if (auto *mail = dlgItem<QLabel>(IDC_MAIL_LINK))
        mail->setText(mailAddress());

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
}
