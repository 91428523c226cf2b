// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picker_app.h"

#include "app/settings_store.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "ui/main/picker_dlg.h"

#include <QCoreApplication>

int CPickerApp::InitInstance(const QStringList &arguments)
{
    // The application title names the store: Marrowby Software/Swatchling.
    QCoreApplication::setOrganizationName(SettingsNames::kCompany);
    QCoreApplication::setApplicationName(loadString(AFX_IDS_APP_TITLE));

    SettingsStore store;
    store.SetRegistryKey(SettingsNames::kCompany);
    store.EnsureDefaultSettings();

    // The window reads the colours and options while it is built, so it
    // comes after the defaults.
    CPickerDlg dlg(store);
    dlg.m_strImportFile = commandLineFileName(arguments);

    // Whether the user left with "Exit", Escape or the close box, the program
    // ends the same way.
    dlg.exec();
    return 0;
}

QString commandLineFileName(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // An empty argument names no file, so the search goes on past it.
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
#ifdef Q_OS_WIN
        // There "/" begins a flag too; elsewhere it begins every absolute
        // path, which a file manager passes.
        if (argument.startsWith(QLatin1Char('/')))
            continue;
#endif
        return argument;
    }
    return {};
}
