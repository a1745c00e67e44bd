#include "content/pakreader.h"

#include "platform/localtext.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 HeaderSize = 12;
constexpr qint64 EntrySize = 64;
constexpr qsizetype NameSize = 56;
constexpr qsizetype MapPrefixSize = 5; // "maps/"
constexpr qint64 ChunkEntries = 256;

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool StartsWithLower(const char* bytes, qsizetype size, const char* lowerWord) {
    const auto wordSize = qsizetype(std::strlen(lowerWord));
    if (size < wordSize)
        return false;
    for (qsizetype i = 0; i < wordSize; ++i) {
        if (LowerAscii(bytes[i]) != lowerWord[i])
            return false;
    }
    return true;
}

// The lower-cased name matches "maps*.bsp*": it starts with "maps" and holds ".bsp" at or
// after its fifth character. NUL bytes count as characters like any other.
bool IsMapEntry(const char* name) {
    if (!StartsWithLower(name, NameSize, "maps"))
        return false;
    for (qsizetype i = 4; i + 4 <= NameSize; ++i) {
        if (StartsWithLower(name + i, NameSize - i, ".bsp"))
            return true;
    }
    return false;
}

// Whether every byte is ASCII, whose bytes are their characters in any local encoding.
bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The entry's name up to its first NUL.
QByteArrayView EntryName(const char* name) {
    const auto* nul = static_cast<const char*>(std::memchr(name, 0, NameSize));
    return QByteArrayView(name, nul ? nul - name : NameSize);
}

QString MapEntryText(const char* name) {
    const auto* nul = static_cast<const char*>(std::memchr(name, 0, NameSize));
    const qsizetype end = nul ? nul - name : NameSize;
    qsizetype first = MapPrefixSize;
    qsizetype last = end;
    while (first < last && name[first] == ' ')
        ++first;
    if (!nul) {
        while (last > first && name[last - 1] == ' ')
            --last;
    }
    if (first >= last)
        return QString();
    return IsAscii(QByteArrayView(name, end)) ? QString::fromLatin1(name + first, last - first)
                                              : QString::fromLocal8Bit(name + first, last - first);
}

} // namespace

bool ReadPakMaps(QIODevice& file, QStringList& list, QStringList* undecodable) {
    if (!file.seek(0))
        return false;
    char header[HeaderSize];
    if (file.read(header, HeaderSize) != HeaderSize)
        return false;
    const qint64 dirOffset = qFromLittleEndian<qint32>(header + 4);
    const qint64 dirLength = qFromLittleEndian<qint32>(header + 8);
    const qint64 entries = dirLength / EntrySize;
    if (entries <= 0)
        return true;

    const qint64 fileSize = file.size();
    if (dirOffset < 0 || dirOffset > fileSize || !file.seek(dirOffset))
        return false;
    // Only the entries that lie wholly inside the file are read, whatever the header claims.
    const qint64 inside = std::min(entries, (fileSize - dirOffset) / EntrySize);
    // The directory is read a block of entries at a time into one fixed buffer.
    char block[ChunkEntries * EntrySize];
    for (qint64 done = 0; done < inside;) {
        const qint64 count = std::min<qint64>(ChunkEntries, inside - done);
        if (file.read(block, count * EntrySize) != count * EntrySize)
            return false;
        for (qint64 k = 0; k < count; ++k) {
            const char* name = block + k * EntrySize;
            if (!IsMapEntry(name))
                continue;
            const QByteArrayView entryName = EntryName(name);
            if (!IsAscii(entryName) && !platform::IsLocalText(entryName)) {
                if (undecodable)
                    undecodable->append(platform::EscapedBytes(entryName));
                continue;
            }
            list.append(MapEntryText(name));
        }
        done += count;
    }
    return inside == entries;
}

void AppendPakMapNames(QStringList texts, QStringList& maps) {
    for (QString& text : texts) {
        if (text.size() >= 4) {
            text.chop(4);
            maps.append(std::move(text));
        }
    }
}
