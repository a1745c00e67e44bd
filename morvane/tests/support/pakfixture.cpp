/*
 * Builds pack file bytes in memory, with little-endian 32-bit fields: a 12-byte header, then one
 * 64-byte entry per name.
 */
#include "support/pakfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

QByteArray Int32(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray PakEntry(const QByteArray& name) {
    // left() cuts a long name and append() pads a short one, so every entry is 56 + 4 + 4 = 64
    // bytes.
    QByteArray entry = name.left(56);
    entry.append(56 - entry.size(), '\0');
    return entry + Int32(0) + Int32(0);
}

QByteArray PakHeader(qint32 directoryOffset, qint32 directoryLength) {
    return QByteArrayLiteral("PACK") + Int32(directoryOffset) + Int32(directoryLength);
}

QByteArray PakFile(const QList<QByteArray>& names) {
    // The directory starts right after the 12-byte header. Two names, for example, give a length
    // of 128.
    QByteArray pak = PakHeader(12, qint32(names.size() * 64));
    for (const QByteArray& name : names)
        pak += PakEntry(name);
    return pak;
}

bool WriteBytes(const QString& hostPath, const QByteArray& bytes) {
    // The result of mkpath is not checked; if the directory is missing, the open below fails
    // instead.
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile file(hostPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
