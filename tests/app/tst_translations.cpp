// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues the program ships and the choice the start-up makes among
// them. CTest runs this test once for each environment below (LANG,
// LANGUAGE); EXPECTED_LANGUAGE says which catalogue that environment must
// choose, empty for English.
#include "app/app_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString expectedLanguage()
{
    return qEnvironmentVariable("EXPECTED_LANGUAGE");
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
    void catalogueComplete_data();
    void catalogueComplete();
    void translatorsLeaveWithTheObject();
};

void TestTranslations::shippedLanguages()
{
    QCOMPARE(AppTranslations::shippedLanguages(), QStringList({"de", "es", "fr", "it", "pt_BR"}));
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

void TestTranslations::catalogueComplete_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "fr", "es", "it", "pt_BR"}) {
        QTest::newRow(language) << QStringLiteral(SWATCHLING_TRANSLATIONS "/swatchling_%1.ts")
                                       .arg(QLatin1String(language))
                                << QString::fromLatin1(language);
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

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
