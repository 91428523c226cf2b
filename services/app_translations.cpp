// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/app_translations.h"

#include "core/catalogue_choice.h"
#include "res/template_adjustments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Qt's own question for the layout direction of a language, which each
// catalogue of the program answers too.
//: "LTR" for a language written from left to right, "RTL" for one written
//: from right to left (Hebrew, Arabic): the windows are laid out after it.
constexpr const char *kDirectionText = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
constexpr const char *kDirectionContext = "QGuiApplication";

std::vector<std::string> standardList(const QStringList &languages)
{
    std::vector<std::string> list;
    list.reserve(std::size_t(languages.size()));
    for (const QString &language : languages)
        list.push_back(language.toStdString());
    return list;
}

QString catalogueFile(const QString &folder, const QString &prefix, const std::string &language)
{
    return folder + u'/' + prefix + QString::fromStdString(language) + QStringLiteral(".qm");
}

} // namespace

AppTranslations::~AppTranslations()
{
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (!m_language.isEmpty())
        setTemplateLanguage({});
    if (m_localeSet)
        QLocale::setDefault(m_previousLocale);
}

QString AppTranslations::catalogueFolder()
{
    return QStringLiteral(":/i18n");
}

QStringList AppTranslations::shippedLanguages()
{
    QStringList languages;
    const QStringList files
        = QDir(catalogueFolder())
              .entryList({QStringLiteral("swatchling_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(qsizetype(sizeof("swatchling_") - 1)).chopped(3));
    return languages;
}

void AppTranslations::install()
{
    install(QLocale::system().uiLanguages());
}

void AppTranslations::install(const QStringList &languages)
{
    // Figures are written in the form of the language the texts speak, so
    // that the measured ones and those in the texts agree ("13,08:1" beside
    // "4,5:1" in French, whatever the desktop's own locale); English, when
    // no catalogue is loaded, writes them as the C locale does.
    m_previousLocale = QLocale();
    m_localeSet = true;
    QLocale::setDefault(QLocale::c());
    const QString folder = catalogueFolder();
    const std::string chosen = ChooseCatalogue(standardList(languages), [&](const std::string &l) {
        return QFileInfo::exists(catalogueFile(folder, QStringLiteral("swatchling_"), l));
    });
    if (chosen.empty())
        return;
    if (!m_program.load(catalogueFile(folder, QStringLiteral("swatchling_"), chosen)))
        return;
    m_language = QString::fromStdString(chosen);
    QLocale::setDefault(QLocale(m_language));
    m_programInstalled = QCoreApplication::installTranslator(&m_program);
    // The windows are laid out for the language they speak.
    setTemplateLanguage(chosen);

    // Qt's catalogue in the same language, or the language without its
    // region (pt_BR, then pt); none at all leaves Qt's dialogs English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const std::string qtChosen = ChooseCatalogue({chosen}, [&](const std::string &l) {
        return QFileInfo::exists(catalogueFile(qtFolder, QStringLiteral("qtbase_"), l));
    });
    m_qt.setDirectionSource(&m_program);
    if (!qtChosen.empty()
        && m_qt.setFile(catalogueFile(qtFolder, QStringLiteral("qtbase_"), qtChosen)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

bool DeferredCatalogue::setFile(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return false;
    m_file = file;
    return true;
}

const QTranslator &DeferredCatalogue::loaded() const
{
    // A catalogue that cannot be read after all leaves Qt's texts English.
    std::call_once(m_once, [this] {
        static_cast<void>(m_catalogue.load(m_file));
        m_read = true;
    });
    return m_catalogue;
}

QString DeferredCatalogue::translate(
    const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    // Qt's texts are those of its classes, whose names all begin with Q; the
    // program's own texts that its catalogue leaves as they are (its name)
    // are no reason to read Qt's. Asking it for the direction would read it
    // at once.
    if (!context || context[0] != 'Q')
        return {};
    if (m_direction && qstrcmp(context, kDirectionContext) == 0
        && qstrcmp(sourceText, kDirectionText) == 0)
        return m_direction->translate(context, sourceText, disambiguation, n);
    return loaded().translate(context, sourceText, disambiguation, n);
}
