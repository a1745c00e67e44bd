// Feeds arbitrary command lines to the Windows command-line splitter: it must end on every
// input, and quoting its parts by the same rules must give a line that splits back to them.
#include "platform/process.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool HasSeparatorOrQuote(const QString& text) {
    return text.contains(u' ') || text.contains(u'\t') || text.contains(u'"');
}

// An argument as the C runtime's rules read it back: backslashes doubled before a quote and
// at the end, quotes escaped.
QString QuoteArgument(const QString& argument) {
    if (!argument.isEmpty() && !HasSeparatorOrQuote(argument))
        return argument;
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        quoted += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\') + c;
        backslashes = 0;
    }
    return quoted + QString(2 * backslashes, u'\\') + u'"';
}

} // namespace

// Input: the command line (UTF-8).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = platform::SplitCommandLine(line);
    if (parts.isEmpty() || parts.first().contains(u'"'))
        return 0;
    QString rebuilt = u'"' + parts.first() + u'"';
    for (qsizetype i = 1; i < parts.size(); ++i)
        rebuilt += u' ' + QuoteArgument(parts[i]);
    if (platform::SplitCommandLine(rebuilt) != parts)
        std::abort();
    return 0;
}
