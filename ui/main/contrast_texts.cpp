// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/contrast_texts.h"

#include <QCoreApplication>
#include <QLocale>

// Fills the core's contrast texts through Qt's translations and gives them two number formats with
// two decimals in the default locale: 4.5 is "4.50:1" as a ratio and "4.50" as a figure in
// English.
ContrastTexts translatedContrastTexts()
{
    ContrastTexts texts;
    texts.translateAll([](const std::string &text) {
        return QCoreApplication::translate("Contrast", text.c_str()).toStdString();
    });
    texts.formatRatio = [](double ratio) {
        //: A contrast ratio: "4.50:1"
        return QCoreApplication::translate("Contrast", "%1:1")
            .arg(QLocale().toString(ratio, 'f', 2))
            .toStdString();
    };
    texts.formatFigure
        = [](double ratio) { return QLocale().toString(ratio, 'f', 2).toStdString(); };
    return texts;
}
