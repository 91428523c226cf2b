// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <algorithm>

// A preview font description: height in tenths of a point, weight 400 or 700.
struct FontRecord
{
    int height = 100;
    int weight = 400;
    quint8 italic = 0;
    quint8 underline = 0;
    QString faceName;
    bool operator==(const FontRecord &) const = default;
};

// The record as a font at dpi dots per inch, rounded toward zero: ten points
// are 13 px at 96 dpi. Every attribute is set, so that nothing of the dialog
// font (its stretch, its style hint) passes on to the preview when the
// painter resolves it.
inline QFont previewFont(const FontRecord &record, int dpi)
{
    QFont font(record.faceName);
    font.setStyleHint(QFont::AnyStyle);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setStrikeOut(false);
    font.setOverline(false);
    font.setCapitalization(QFont::MixedCase);
    font.setPixelSize(std::max(1, dpi * record.height / 720));
    font.setWeight(static_cast<QFont::Weight>(record.weight));
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    return font;
}
