#pragma once

#include <QDateTime>
#include <QString>

// File operations on Windows-style paths (resolved with platform::ResolvePath).
namespace platform {

// Copies a file. With `overwrite` an existing target is replaced atomically (the copy is
// written beside it and renamed over it, so a failure leaves the old target whole); without
// it an existing target makes the copy fail.
bool CopyFile(const QString& from, const QString& to, bool overwrite);
// Renames a file or directory; fails when another entry already has the new name. A change
// of case only ("map.bsp" to "Map.bsp") renames the entry, as on Windows.
bool RenameFile(const QString& from, const QString& to);
// Deletes one file (not a directory).
bool DeleteFile(const QString& path);
bool CreateDirectory(const QString& path); // one level, like MkDir
bool IsDirectory(const QString& path);
// Last-modified time; invalid when the file does not exist.
QDateTime FileTime(const QString& path);

} // namespace platform
