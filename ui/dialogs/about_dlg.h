// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box (template 129): the application icon, name and version, and
// three links. The icon and the web address open the product's web page, the
// e-mail address a new mail to its maker; both values come from the build.
// Every opening makes a new box, so its links start unvisited. Tab leads
// from "OK" to the three links; Enter presses "OK" wherever the focus is.

#include "ui/common/template_dialog.h"
#include "ui/hyperlink/hyper_link.h"

class CAboutDlg : public TemplateDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);
    ~CAboutDlg() override;

    // The values of the build.
    static QString homepageUrl();
    static QString mailAddress();

protected:
    bool OnInitDialog() override;

private:
    void DoDataExchange();

    // Deleted in the opposite order: the mail link, the web link, the icon.
    CHyperLink m_IconLink;
    CHyperLink m_WebLink;
    CHyperLink m_MailLink;
};
