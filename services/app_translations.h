// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <atomic>
#include <mutex>

// Qt's own catalogue, read the first time one of Qt's texts is asked for
// (a message box's buttons, an edit box's menu, the colour chooser): a
// window that shows none of them never reads its 200 KiB. It answers for
// the contexts of Qt's classes only.
class DeferredCatalogue : public QTranslator
{
    Q_OBJECT

public:
    // Whether file can be read as a catalogue; it is kept for later.
    bool setFile(const QString &file);
    // The catalogue that says the layout direction, which Qt asks for each
    // time a catalogue comes or goes.
    void setDirectionSource(const QTranslator *source) { m_direction = source; }

    QString translate(const char *context, const char *sourceText,
        const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return m_file.isEmpty(); }
    // Whether one of Qt's texts has been asked for and the file read.
    bool isRead() const { return m_read; }

private:
    const QTranslator &loaded() const;

    QString m_file;
    const QTranslator *m_direction = nullptr;
    mutable std::once_flag m_once;
    mutable QTranslator m_catalogue;
    mutable std::atomic<bool> m_read = false;
};

// The program's catalogue for the user's language, built into the program
// under :/i18n, and Qt's own (qtbase_<lang>.qm from Qt's translations folder)
// for the buttons, the colour chooser, the file dialog and the edit boxes'
// menus. Only the two catalogues of the chosen language are loaded, Qt's
// when it is first needed; for a
// language the program has no catalogue for, neither is, and everything
// stays English. Figures follow the language of the catalogue (the default
// QLocale), the C locale's when there is none. The translators and the
// locale stay while the object lives.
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
    // Whether it has been read yet: not before one of Qt's texts is shown.
    bool qtCatalogueRead() const { return m_qt.isRead(); }

    // The folder of the program's catalogues and the languages it ships.
    static QString catalogueFolder();
    static QStringList shippedLanguages();

private:
    QTranslator m_program;
    DeferredCatalogue m_qt;
    QString m_language;
    QLocale m_previousLocale;
    bool m_localeSet = false;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
