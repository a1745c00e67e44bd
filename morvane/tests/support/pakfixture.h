#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Pack files made by code: a 12-byte header and 64-byte directory entries.

// One directory entry: `name` as raw bytes (it may hold NULs and bytes after them), padded
// with NULs or cut to 56 bytes, followed by a zero position and length.
QByteArray PakEntry(const QByteArray& name);

// A header with the identification "PACK" and the given directory offset and length.
QByteArray PakHeader(qint32 directoryOffset, qint32 directoryLength);

// A well-formed pack whose directory follows the header and holds the names in order.
QByteArray PakFile(const QList<QByteArray>& names);

// Writes the bytes to the host path, creating missing directories; false on failure.
bool WriteBytes(const QString& hostPath, const QByteArray& bytes);
