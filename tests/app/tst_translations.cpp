// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues the program ships and the choice the start-up makes among
// them. CTest runs this test once for each environment below (LANG,
// LANGUAGE); EXPECTED_LANGUAGE says which catalogue that environment must
// choose, empty for English.
#include "app/picker_app.h"
#include "model/colour_editor.h"
#include "res/resource.h"
#include "services/app_translations.h"
#include "ui/main/contrast_raise.h"
#include "ui/main/contrast_texts.h"
#include "ui/main/picker_dlg.h"
#include "ui/main/preview_panel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

QString expectedLanguage()
{
    return qEnvironmentVariable("EXPECTED_LANGUAGE");
}

// What a user of each language sees: the main window's "Exit" and the
// checker's line for a missing file.
struct Expected
{
    const char *language;
    const char *exitButton;
    const char *noSuchFile;
};
const Expected kExpected[] = {
    {"", "Exit", "missing.html: no such file"},
    {"de", "Beenden", "missing.html: Datei nicht vorhanden"},
    // The file's name and the colon are the same in every language.
    {"fr", "Quitter", "missing.html: fichier introuvable"},
    {"es", "Salir", "missing.html: no existe el archivo"},
    {"it", "Esci", "missing.html: file inesistente"},
    {"pt_BR", "Sair", "missing.html: arquivo inexistente"},
};

const Expected &expected()
{
    for (const Expected &e : kExpected) {
        if (expectedLanguage() == QLatin1String(e.language))
            return e;
    }
    qFatal("no expectations for EXPECTED_LANGUAGE=%s", qPrintable(expectedLanguage()));
}

// %1 ... %99 and %n, %Ln, each as often as it appears.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(L?n|L?[0-9]{1,2})"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    found.sort();
    return found;
}

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type; // "unfinished", "vanished", ... or empty
};

QList<Message> readCatalogue(const QString &path, QString *language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            current = Message {context, {}, {}, {}};
        } else if (name == u"source") {
            current.source = xml.readElementText();
        } else if (name == u"translation") {
            current.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural message holds its forms as <numerusform> children.
            QString text;
            bool plural = false;
            while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    plural = true;
                    current.translations.append(xml.readElementText());
                } else if (xml.isCharacters() && !plural) {
                    text += xml.text();
                }
            }
            if (!plural)
                current.translations.append(text);
            messages.append(current);
        }
    }
    if (xml.hasError())
        qWarning() << path << xml.errorString();
    return messages;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void shippedLanguages();
    void startUpChoice();
    void mainWindowInTheLanguage();
    void pageCheckInTheLanguage();
    void catalogueComplete_data();
    void catalogueComplete();
    void translatorsLeaveWithTheObject();
    void qtCatalogueReadWhenFirstNeeded();
    void contrastTipsInGerman();
    void contrastSpeechInGerman();
    void colourStepsInGerman();
};

// The languages of the catalogues in translations/, each built into the
// program; the five of this release at least.
QStringList sourceLanguages()
{
    QStringList languages;
    const QStringList files
        = QDir(QStringLiteral(SWATCHLING_TRANSLATIONS))
              .entryList({QStringLiteral("swatchling_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(qsizetype(sizeof("swatchling_") - 1)).chopped(3));
    return languages;
}

void TestTranslations::shippedLanguages()
{
    QCOMPARE(AppTranslations::shippedLanguages(), sourceLanguages());
    for (const char *language : {"de", "es", "fr", "it", "pt_BR"})
        QVERIFY(sourceLanguages().contains(QLatin1String(language)));
}

// What the desktop's environment chooses, with Qt's catalogue beside it.
void TestTranslations::startUpChoice()
{
    const QString sourceText = QStringLiteral("cannot write the results");
    const QString cancel = QStringLiteral("Cancel");
    AppTranslations translations;
    translations.install();
    QCOMPARE(translations.language(), expectedLanguage());
    const QString shown = QCoreApplication::translate("PageCheck", "cannot write the results");
    const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (expectedLanguage().isEmpty()) {
        QCOMPARE(shown, sourceText);
        QCOMPARE(qtCancel, cancel);
        QVERIFY(!translations.hasQtCatalogue());
    } else {
        QVERIFY2(shown != sourceText, qPrintable(shown));
        QVERIFY(translations.hasQtCatalogue());
        QVERIFY2(qtCancel != cancel, qPrintable(qtCancel));
    }
}

// The real start-up: the window that InitInstance shows speaks the
// desktop's language.
void TestTranslations::mainWindowInTheLanguage()
{
    QString exitText;
    QString linkTip;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<CPickerDlg *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        closer.stop();
        exitText = dlg->dlgItem<QPushButton>(IDOK)->text();
        linkTip = dlg->preview()->lineTip(ColourElement::LINK);
        dlg->reject();
    });
    closer.start();
    QCOMPARE(CPickerApp().InitInstance({QByteArrayLiteral("swatchling")}), 0);
    QCOMPARE(exitText, QString::fromUtf8(expected().exitButton));
    // The measured figure and the threshold in the text in one form, the
    // catalogue's language's ("5,35:1" beside "4,5:1"), as --check writes
    // them (EXPECTED_RATIOS).
    const QChar point = qEnvironmentVariable("EXPECTED_RATIOS").at(1);
    static const QRegularExpression figure(QStringLiteral("\\d+([.,])\\d+"));
    int figures = 0;
    for (auto it = figure.globalMatch(linkTip); it.hasNext(); ++figures)
        QCOMPARE(it.next().captured(1), QString(point));
    QVERIFY2(figures >= 2, qPrintable(linkTip));
    // The window's translators left with it.
    QCOMPARE(QCoreApplication::translate("CPickerDlg", "Exit"), QStringLiteral("Exit"));
}

// swatchling --check, which has no window, speaks it too.
void TestTranslations::pageCheckInTheLanguage()
{
    QTemporaryDir dir;
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(SWATCHLING_PROGRAM),
        {QStringLiteral("--check"), QStringLiteral("missing.html")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(QString::fromUtf8(expected().noSuchFile)), qPrintable(error));

    // The figures of a check in the locale's form (EXPECTED_RATIOS: the
    // ratio, then the ratio needed).
    QFile page(dir.filePath(QStringLiteral("grey.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<body bgcolor=#cccccc text=#cccccc>");
    page.close();
    program.start(QStringLiteral(SWATCHLING_PROGRAM),
        {QStringLiteral("--check"), QStringLiteral("grey.html")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 1);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QStringList ratios = qEnvironmentVariable("EXPECTED_RATIOS").split(u' ');
    QCOMPARE(ratios.size(), 2);
    for (const QString &ratio : ratios)
        QVERIFY2(out.contains(ratio), qPrintable(out));
}

void TestTranslations::catalogueComplete_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    for (const QString &language : sourceLanguages()) {
        QTest::newRow(qPrintable(language))
            << QStringLiteral(SWATCHLING_TRANSLATIONS "/swatchling_%1.ts").arg(language)
            << language;
    }
}

// Every text translated, none left unfinished or lost, and every
// translation with the same placeholders as its source.
void TestTranslations::catalogueComplete()
{
    QFETCH(QString, path);
    QFETCH(QString, language);
    QString declared;
    const QList<Message> messages = readCatalogue(path, &declared);
    QCOMPARE(declared, language);
    QVERIFY(messages.size() > 50);
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(" ") + where));
        for (const QString &translation : m.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable(QStringLiteral("empty: ") + where));
            QStringList expected = placeholders(m.source);
            QStringList got = placeholders(translation);
            // A plural form may leave the count out ("one file" for %n).
            if (m.translations.size() > 1 && !got.contains(QStringLiteral("%n")))
                expected.removeAll(QStringLiteral("%n"));
            QVERIFY2(got == expected,
                qPrintable(QStringLiteral("%1 -> %2: %3 vs %4")
                               .arg(where, translation, got.join(u','), expected.join(u','))));
        }
    }
}

void TestTranslations::translatorsLeaveWithTheObject()
{
    {
        AppTranslations translations;
        translations.install({QStringLiteral("de-DE")});
        QCOMPARE(translations.language(), QStringLiteral("de"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
    }
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Qt's catalogue waits for the first of Qt's texts: the program's own texts
// and the layout direction, which Qt asks for at every change of catalogue,
// do not read it.
void TestTranslations::qtCatalogueReadWhenFirstNeeded()
{
    AppTranslations translations;
    translations.install({QStringLiteral("de")});
    QVERIFY(translations.hasQtCatalogue());
    QVERIFY(!translations.qtCatalogueRead());
    QCOMPARE(QCoreApplication::translate("CPickerDlg", "Swatchling"), QStringLiteral("Swatchling"));
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
        QStringLiteral("LTR"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(!translations.qtCatalogueRead());

    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
    QVERIFY(translations.qtCatalogueRead());
}

// The preview's tips as a German user reads them, the ratio with a comma.
void TestTranslations::contrastTipsInGerman()
{
    AppTranslations translations;
    translations.install({QStringLiteral("de")});
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string tip = FormatLinkContrastTip(
        makeColour(0, 0, 0xFF), makeColour(0xFF, 0xFF, 0xFF), 0, translatedContrastTexts());
    QLocale::setDefault(before);
    QCOMPARE(QString::fromStdString(tip),
        QStringLiteral("Kontrast zum Hintergrund: 8,59:1\n"
                       "Normaler Text: erfüllt AAA (mindestens 7:1)\n"
                       "Kontrast zum Fließtext: 2,44:1\n"
                       "(Links, die sich nur durch die Farbe abheben, brauchen mindestens 3:1)"));
}

// What a screen reader says of a link line on a German desktop.
void TestTranslations::contrastSpeechInGerman()
{
    AppTranslations translations;
    translations.install({QStringLiteral("de")});
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string speech = FormatLinkContrastSpeech(
        makeColour(0, 0, 0xFF), makeColour(0xFF, 0xFF, 0xFF), 0, translatedContrastTexts());
    QLocale::setDefault(before);
    QCOMPARE(QString::fromStdString(speech),
        QStringLiteral("8,59 zu 1 zum Hintergrund, AAA; 2,44 zu 1 zum Text, zu niedrig"));
}

// The colour boxes' contrast entries and a paste's undo step in German,
// the ratio in the German form.
void TestTranslations::colourStepsInGerman()
{
    AppTranslations translations;
    translations.install({QStringLiteral("de")});
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    BodyColours colours;
    colours[ColourElement::BGCOLOR] = makeColour(0xFF, 0xFF, 0xFF);
    colours[ColourElement::TEXT] = makeColour(0, 0, 0);
    ColourEditor state(colours, false);
    const ContrastRaise raise(state);
    const QString reached = raise.menuText(kContrastAA);
    state.setCurrentColour(
        makeColour(0xFE, 0xFE, 0xFE), QCoreApplication::translate("ColourState", "Paste a colour"));
    // Against mid-grey no colour reaches 21:1.
    colours[ColourElement::TEXT] = makeColour(0x77, 0x77, 0x77);
    ColourEditor grey(colours, false);
    const QString unreachable = ContrastRaise(grey).menuText(21.0);
    QLocale::setDefault(before);
    QCOMPARE(
        reached, QStringLiteral("Kontrast auf 4,5:1 erh\u00f6hen (AA) \u2013 erreicht (21,00:1)"));
    QCOMPARE(unreachable, QStringLiteral("Kontrast erh\u00f6hen \u2013 keine Farbe erreicht das"));
    QCOMPARE(state.history().undoText(), QStringLiteral("Farbe einf\u00fcgen"));

    // The steps the editor names itself, not its callers.
    state.setWebSafe(true);
    QCOMPARE(state.history().undoText(), QStringLiteral("Nur websichere Farben verwenden"));
    state.setWebSafe(false);
    QCOMPARE(state.history().undoText(), QStringLiteral("Beliebige Farben verwenden"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
