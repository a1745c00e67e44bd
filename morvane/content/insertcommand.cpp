/*
 * Looks for a command in a text with a case-insensitive wildcard match. When the command is not a
 * well-formed pattern, it falls back to a plain search.
 */
#include "content/insertcommand.h"

#include "launch/helpers.h"

bool WellFormedPattern(const QString& pattern) {
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (pattern[i] != QLatin1Char('['))
            continue;
        const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0)
            return false;
        qsizetype j = i + 1;
        if (j < close && pattern[j] == QLatin1Char('!'))
            ++j;
        for (; j < close; ++j) {
            // A range needs a character on both sides inside the brackets. "[z-a]" is refused,
            // while in "[a-]" the dash is an ordinary character.
            if (j + 2 < close && pattern[j + 1] == QLatin1Char('-')) {
                if (pattern[j] > pattern[j + 2])
                    return false;
                j += 2;
            }
        }
        i = close;
    }
    return true;
}

bool AlreadyInCommandLine(const QString& text, const QString& command) {
    const QString find = command.toLower();
    if (!WellFormedPattern(find))
        return text.contains(command, Qt::CaseInsensitive);
    return MatchesPattern(text.toLower(), QLatin1Char('*') + find + QLatin1Char('*'));
}
