// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's catalogue for the user's language, built into the program
// under :/i18n, and Qt's own (qtbase_<lang>.qm from Qt's translations folder)
// for the buttons, the colour chooser, the file dialog and the edit boxes'
// menus. Only the two catalogues of the chosen language are loaded; for a
// language the program has no catalogue for, neither is, and everything
// stays English. The translators stay installed while the object lives.
class AppTranslations
{
public:
    AppTranslations() = default;
    ~AppTranslations();
    AppTranslations(const AppTranslations &) = delete;
    AppTranslations &operator=(const AppTranslations &) = delete;

    // languages in order of preference; by default the desktop's
    // (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    void install(const QStringList &languages);
    void install();

    // "pt_BR", "de", ... or empty for English.
    QString language() const { return m_language; }
    // Whether Qt's own catalogue for the language was found and installed.
    bool hasQtCatalogue() const { return m_qtInstalled; }

    // The folder of the program's catalogues and the languages it ships.
    static QString catalogueFolder();
    static QStringList shippedLanguages();

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
