#include "content/addressbook.h"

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

AddressBook ParseAddressBook(const QByteArray& bytes) {
    AddressBook book;
    const QList<QByteArray> lines = Lines(bytes);
    if (lines.isEmpty())
        return book;
    const qint64 count = Val(lines.first());
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype aliasLine = 1 + 2 * qsizetype(i);
        if (aliasLine >= lines.size())
            break;
        const qsizetype addressLine = aliasLine + 1;
        book.append(
            {QString::fromLocal8Bit(lines[aliasLine]),
             addressLine < lines.size() ? QString::fromLocal8Bit(lines[addressLine]) : QString()});
    }
    return book;
}

QByteArray FormatAddressBook(const AddressBook& book) {
    QByteArray bytes = " " + QByteArray::number(book.size()) + " \r\n";
    for (const AddressBookEntry& entry : book)
        bytes += entry.alias.toLocal8Bit() + "\r\n" + entry.address.toLocal8Bit() + "\r\n";
    return bytes;
}
