#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Windows path semantics on the host. Paths inside the launcher are written as on Windows
// ("baseq2\maps\*.bsp", "C:\Quake2"); these functions map them onto the host's file system.
namespace platform {

// The host directory that stands for the drive "C:\" (the user's home directory on POSIX).
QString DriveCRoot();

// Turns a Windows-style path into a host path. Both separators separate; on POSIX each
// component is matched against the real directory entries without regard to case (an exact
// match wins, otherwise the first case-insensitive match in the order the directory yields
// its entries); a component that does not exist keeps its spelling, as do all after it.
// "." and ".." are applied as they come. "C:\" (any case) is DriveCRoot(); other drive
// letters name nothing on POSIX and come back unchanged. On Windows, which matches names
// without regard to case itself, the path is made absolute and each component that exists
// is given its spelling on disk (a drive letter in upper case). Relative paths resolve against
// the current directory. Wildcards are not expanded here.
QString ResolvePath(const QString& path);

// ResolvePath for an operation that resolves many paths. Exact matches cost one stat and
// never read a directory. The first case-insensitive lookup in a directory scans it up to
// the match; from the second lookup in the same directory on, its whole listing is kept as
// a hash of its names by their case-folded form for the lifetime of the resolver, so each
// further lookup there costs O(1). Create one per operation (one scan of a game directory,
// one batch of map files); it does not see changes made on disk after a directory was read.
class PathResolver {
  public:
    QString Resolve(const QString& path);

  private:
    QString MatchInDirectory(const QString& directory, const QString& name);

    QHash<QString, QHash<QString, QString>> listings_;
    QSet<QString> scanned_;
};

// Which entries a listing returns.
enum class ListFilter {
    Everything,    // files and directories, hidden ones included (FileExists)
    OrdinaryFiles, // regular files whose name does not start with a dot
    Directories,   // directories whose name does not start with a dot (a hidden directory
                   // is left out as on Windows); "." and ".." are never listed
};

// Lists the entries matching the last component of `pattern` ('*' and '?' wildcards,
// without regard to case; "*.*" matches every name, as on Windows; an empty last component
// matches everything) in the directory the rest of the pattern names. Names come back
// without their directory, in the order the file system yields them. A directory that does
// not exist or cannot be read gives an empty list. One pass over the directory; an entry's
// type is only asked of the file system when the filter needs it and the directory entry
// does not carry it. With `undecodable`, a matching entry whose name is not valid text in the
// local encoding (which would come back as a name with replacement characters, found nowhere
// on disk) is left out and its name appended there with its bytes escaped (EscapedBytes).
//
// With `probe`, the same pass also answers ListsAny for probe->names in that directory, for a
// name pattern whose matches all match the listing's pattern too (a map file "base1.bsp"
// beside the listing "*.bsp"): probe->found is set when an entry matches both and passes the
// filter, valid text or not, and left as it was otherwise.
struct ListingProbe {
    QString names;
    bool found = false;
};
QStringList ListDirectory(const QString& pattern, ListFilter filter,
                          QStringList* undecodable = nullptr, ListingProbe* probe = nullptr);

// Whether ListDirectory(pattern, filter) would list any entry. A name without wildcards
// that exists in its exact spelling costs one stat and an access check of its directory;
// otherwise the directory is read up to the first entry that matches.
bool ListsAny(const QString& pattern, ListFilter filter);

// Whether a name matches a '*' / '?' wildcard pattern without regard to case ("*.*" matches
// every name).
bool WildcardMatch(const QString& name, const QString& pattern);

// Current directory of the process as a host path, and changing it (path resolved as above).
QString CurrentDirectory();
bool SetCurrentDirectory(const QString& path);

} // namespace platform
