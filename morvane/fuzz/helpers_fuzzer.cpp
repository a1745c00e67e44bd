// Feeds arbitrary texts to the pattern match, the switch reader and the repeated replacement:
// they must end on every input, and their results must keep what callers rely on.
#include "launch/helpers.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// `text` as a pattern that matches exactly that text.
QString PatternFor(const QString& text) {
    QString pattern;
    for (QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern;
}

} // namespace

// Input: one flag byte, then three texts separated by NUL bytes (UTF-8).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QList<QByteArray> fields =
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\0');
    const QString text = QString::fromUtf8(fields.value(0));
    const QString second = QString::fromUtf8(fields.value(1));
    const QString third = QString::fromUtf8(fields.value(2));

    const bool matched = MatchesPattern(text, second);
    Check(MatchesPattern(text, QStringLiteral("*")));
    Check(MatchesPattern(text, PatternFor(text)));
    if (matched)
        Check(MatchesPattern(text, QStringLiteral("*") + second + QStringLiteral("*")));

    const QString value =
        SwitchValue(second, text, flags & 1, third, (flags & 2) ? QLatin1Char('\'') : QChar(u'"'));
    Check(value == third || value.size() <= text.size());

    const QString replaced = ReplaceText(text, second, third);
    if (second.isEmpty() || third.contains(second, Qt::CaseInsensitive))
        Check(replaced == text);
    else if (replaced != text || third.size() < second.size())
        Check(!replaced.contains(second, Qt::CaseInsensitive));
    Check(ReplaceText(QString(text.size(), u' '), QStringLiteral("  "), QStringLiteral(" ")) ==
          QString(text.isEmpty() ? 0 : 1, u' '));
    return 0;
}
