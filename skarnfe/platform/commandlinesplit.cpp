/*
 * Splits a Windows command line into its program name and arguments. All three helpers share a
 * position index, passed by reference, and each moves it past what it consumed. SkipBlanks steps
 * over the blanks between tokens, ProgramName reads the first token with quotes only grouping, and
 * Argument reads each later token with the backslash-and-quote rules.
 */
#include "platform/commandlinesplit.h"

namespace platform {

namespace {

bool IsBlank(QChar c) {
    return c == ' ' || c == '\t';
}

QString ProgramName(const QString& line, qsizetype& pos) {
    QString name;
    bool quoted = false;
    for (; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == '"')
            quoted = !quoted;
        else if (IsBlank(c) && !quoted)
            break;
        else
            name += c;
    }
    return name;
}

QString Argument(const QString& line, qsizetype& pos) {
    QString argument;
    bool quoted = false;
    while (pos < line.size()) {
        qsizetype backslashes = 0;
        while (pos < line.size() && line[pos] == '\\') {
            ++backslashes;
            ++pos;
        }
        if (pos < line.size() && line[pos] == '"') {
            // Half the backslashes always go in. The parity decides the quote: `\\\"` (3
            // backslashes) gives one backslash and a literal quote, while `\\"` (2) gives one
            // backslash and toggles quoting.
            argument += QString(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
            } else if (quoted && pos + 1 < line.size() && line[pos + 1] == '"') {
                // Inside quotes, a doubled quote gives one literal quote and consumes both
                // characters. Outside quotes the pair only opens and closes quoting and adds
                // nothing.
                argument += '"';
                ++pos;
            } else {
                quoted = !quoted;
            }
            ++pos;
            continue;
        }
        // Backslashes not followed by a quote are kept as they stand, so `a\\b` stays `a\\b`.
        argument += QString(backslashes, '\\');
        // The blank that ends the argument is left unconsumed, for SkipBlanks to step over.
        if (pos >= line.size() || (IsBlank(line[pos]) && !quoted))
            break;
        argument += line[pos++];
    }
    return argument;
}

void SkipBlanks(const QString& line, qsizetype& pos) {
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
}

} // namespace

QStringList SplitCommandLine(const QString& commandLine) {
    qsizetype pos = 0;
    SkipBlanks(commandLine, pos);
    // An empty or all-blank line gives an empty list rather than an empty program name.
    if (pos >= commandLine.size())
        return {};
    QStringList parts{ProgramName(commandLine, pos)};
    // Trailing blanks leave pos at the end, so no empty last argument is appended. A quoted `""`
    // still yields an empty argument.
    for (SkipBlanks(commandLine, pos); pos < commandLine.size(); SkipBlanks(commandLine, pos))
        parts.append(Argument(commandLine, pos));
    return parts;
}

} // namespace platform
