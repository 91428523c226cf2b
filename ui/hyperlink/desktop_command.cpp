// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/desktop_command.h"

namespace {

// Splits a command in one pass, gathering characters into a word and closing it at a blank outside
// quotes. Placeholders are looked for before quotes are considered, so one inside quotes ends the
// scan as well. For example, viewer "a b" --url=%u gives viewer, a b and --url=.
bool isPlaceholderCode(QChar c)
{
    return QStringView(u"fFuUickdDnNvm1").contains(c);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

bool isQuotedEscape(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
        || c == QLatin1Char('\\');
}

} // namespace

std::optional<QStringList> splitOpenCommand(const QString &command)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    const qsizetype n = command.size();

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = command[i];
        if (c == QLatin1Char('%') && i + 1 < n) {
            const QChar code = command[i + 1];
            if (code == QLatin1Char('%')) {
                word += code;
                // The second percent sign is skipped, so "%%u" yields a literal %u and no
                // placeholder.
                inWord = true;
                ++i;
                continue;
            }
            if (isPlaceholderCode(code)) {
                // Tests the text, not inWord: an opened quote with nothing in it yet adds no
                // argument.
                if (!word.isEmpty())
                    words.append(word);
                return words;
            }
        }
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < n && isQuotedEscape(command[i + 1])) {
                word += command[++i];
            } else {
                // A backslash before any other character stays in the word.
                word += c;
            }
            continue;
        }
        if (isBlank(c)) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            // Marks a word even if the quotes stay empty, so "" becomes an empty argument.
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}
