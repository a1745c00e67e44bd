#pragma once

#include <QDateTime>
#include <QString>

// File operations on Windows-style paths (resolved with platform::ResolvePath).
namespace platform {

bool CopyFile(const QString& from, const QString& to, bool overwrite);
bool RenameFile(const QString& from, const QString& to);
bool DeleteFile(const QString& path);
bool CreateDirectory(const QString& path); // one level, like MkDir
bool IsDirectory(const QString& path);
// Last-modified time; invalid when the file does not exist.
QDateTime FileTime(const QString& path);

} // namespace platform
