#pragma once

#include <QString>
#include <QStringList>

// Windows path semantics on the host. Paths inside the launcher are written as on Windows
// ("baseq2\maps\*.bsp", "C:\Quake2"); these functions map them onto the host's file system.
namespace platform {

// The host directory that stands for the drive "C:\" (the user's home directory on POSIX).
QString DriveCRoot();

// Turns a Windows-style path into a host path. Both separators separate; on POSIX each
// component is matched against the real directory entries without regard to case (an exact
// match wins, otherwise the first case-insensitive match); a component that does not exist
// keeps its spelling, as do all after it. "C:\" (any case) is DriveCRoot(); other drive
// letters name nothing on POSIX and come back unresolved. Relative paths resolve against the
// current directory. Wildcards are not expanded here.
QString ResolvePath(const QString& path);

// Which entries a listing returns.
enum class ListFilter {
    Everything,    // files and directories, hidden ones included (FileExists)
    OrdinaryFiles, // regular files whose name does not start with a dot
    Directories,   // directories only, "." and ".." left out
};

// Lists the entries matching the last component of `pattern` ('*' and '?' wildcards,
// without regard to case) in the directory the rest of the pattern names. Names come back
// without their directory, in the order the file system yields them. A directory that does
// not exist or cannot be read gives an empty list.
QStringList ListDirectory(const QString& pattern, ListFilter filter);

// Whether a name matches a '*' / '?' wildcard pattern without regard to case.
bool WildcardMatch(const QString& name, const QString& pattern);

// Current directory of the process as a host path, and changing it (path resolved as above).
QString CurrentDirectory();
bool SetCurrentDirectory(const QString& path);

} // namespace platform
