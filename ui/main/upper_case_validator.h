// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Turns the letters a to z into capitals, in typed and in program-set text
// alike, and refuses nothing: whether the text is a channel value is the
// hex-box handler's decision, so that a refused entry is put back with the
// warning beep instead of being swallowed silently.
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
