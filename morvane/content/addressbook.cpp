#include "content/addressbook.h"

#include "platform/localtext.h"

#include <algorithm>
#include <limits>

namespace {

// VB's Val on an integer: blanks, tabs and line feeds are skipped wherever they stand; a sign
// and the digits up to the first other character make the number. Saturates instead of
// overflowing.
qint64 Val(const QByteArray& text) {
    qint64 value = 0;
    bool negative = false;
    bool started = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (!started && (c == '-' || c == '+')) {
            negative = c == '-';
            started = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        started = true;
        if (value < std::numeric_limits<qint64>::max() / 10)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Whether Val reads the whole line: blanks aside, a sign and digits only, or nothing.
bool IsWholeNumber(const QByteArray& text) {
    qsizetype digits = 0;
    bool signAllowed = true;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (signAllowed && (c == '-' || c == '+')) {
            signAllowed = false;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        signAllowed = false;
        ++digits;
    }
    return digits > 0 || signAllowed;
}

// The lines of the file, each without its end: CR LF, a lone CR or a lone LF ends a line;
// text after the last line end is a last line.
QList<QByteArray> Lines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

AddressBook ParseAddressBook(const QByteArray& bytes, QString* leftOut) {
    AddressBook book;
    const QList<QByteArray> lines = Lines(bytes);
    if (leftOut)
        leftOut->clear();
    if (lines.isEmpty())
        return book;
    const qint64 count = Val(lines.first());
    qsizetype next = 1; // the first line no entry has taken
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype aliasLine = 1 + 2 * qsizetype(i);
        if (aliasLine >= lines.size())
            break;
        const qsizetype addressLine = aliasLine + 1;
        book.append(
            {QString::fromLocal8Bit(lines[aliasLine]),
             addressLine < lines.size() ? QString::fromLocal8Bit(lines[addressLine]) : QString()});
        next = addressLine + 1;
    }
    if (leftOut == nullptr)
        return book;
    if (!IsWholeNumber(lines.first())) {
        *leftOut = QStringLiteral("its first line is not a number");
    } else if (std::any_of(lines.begin() + qMin(next, lines.size()), lines.end(),
                           [](const QByteArray& line) { return !line.isEmpty(); })) {
        *leftOut = QStringLiteral("it holds lines after the %1 counted entries").arg(book.size());
    } else if (!platform::IsLocalText(bytes)) {
        *leftOut = QStringLiteral("it is not valid text in the local encoding");
    }
    return book;
}

QByteArray FormatAddressBook(const AddressBook& book) {
    QByteArray bytes = " " + QByteArray::number(book.size()) + " \r\n";
    for (const AddressBookEntry& entry : book)
        bytes += entry.alias.toLocal8Bit() + "\r\n" + entry.address.toLocal8Bit() + "\r\n";
    return bytes;
}
