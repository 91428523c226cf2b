// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/contrast_texts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <string>

namespace {

// The program's own copy: QString::toStdString builds the string in a part of
// the C++ library that nothing else in the window's start-up runs, and the
// first verdicts would bring those pages of it into memory.
std::string toStd(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

} // namespace

ContrastTexts translatedContrastTexts()
{
    ContrastTexts texts;
    texts.translateAll([](const std::string &text) {
        return toStd(QCoreApplication::translate("Contrast", text.c_str()));
    });
    texts.formatRatio = [](double ratio) {
        //: A contrast ratio: "4.50:1"
        return toStd(
            QCoreApplication::translate("Contrast", "%1:1").arg(QLocale().toString(ratio, 'f', 2)));
    };
    texts.formatFigure = [](double ratio) { return toStd(QLocale().toString(ratio, 'f', 2)); };
    texts.formatThreshold = [](double threshold) {
        return toStd(
            QCoreApplication::translate("Contrast", "%1:1").arg(QLocale().toString(threshold)));
    };
    return texts;
}
