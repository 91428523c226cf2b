// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picker_app.h"

#include "res/resource.h"
#include "res/string_table.h"
#include "services/app_translations.h"
#include "services/native_file_name.h"
#include "services/settings_store.h"
#include "ui/main/picker_dlg.h"

#include <QCoreApplication>

#include <csignal>

int CPickerApp::InitInstance(const QList<QByteArray> &arguments)
{
#ifdef SIGXFSZ
    // A file-size limit would otherwise end the program in the middle of
    // writing a page, with the session's colours; ignored, the write fails
    // with "File too large" and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Before the first text is made: the desktop's language, with Qt's own
    // catalogue for its dialogs and buttons.
    AppTranslations translations;
    translations.install();

    // The application title names the store: Marrowby Software/Swatchling.
    QCoreApplication::setOrganizationName(SettingsNames::kCompany);
    QCoreApplication::setApplicationName(loadString(AFX_IDS_APP_TITLE));

    SettingsStore store;
    store.SetRegistryKey(SettingsNames::kCompany);
    store.EnsureDefaultSettings();

    // The window reads the colours and options while it is built, so it
    // comes after the defaults.
    CPickerDlg dlg(store);
    // The name goes on as the bytes the system gave: it need not be text.
    dlg.m_importFileBytes = commandLineFileName(arguments);
    dlg.m_strImportFile = displayName(dlg.m_importFileBytes);

    // Whether the user left with "Exit", Escape or the close box, the program
    // ends the same way.
    dlg.exec();
    return 0;
}
