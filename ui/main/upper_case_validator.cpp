// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/upper_case_validator.h"

QValidator::State UpperCaseValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos); // the length never changes, so the cursor stays put
    fixup(input);
    return Acceptable;
}

void UpperCaseValidator::fixup(QString &input) const
{
    for (QChar &c : input) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
}
