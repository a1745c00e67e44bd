#pragma once

#include <QList>
#include <QString>
#include <utility>

// Windows profile files ("INI" files) with the semantics of GetPrivateProfileString and
// WritePrivateProfileString that the property store relies on. Files are 8-bit text in the
// system code page; CR LF, LF and a lone CR all end a line, and what is written ends its lines
// with CR LF.
namespace platform {

using ProfilePair = std::pair<QString, QString>;

// The largest profile file that is read.
constexpr qint64 MaxProfileFileSize = 16 * 1024 * 1024;

// Where a profile file named without a directory lives: $XDG_CONFIG_HOME/skarnfe/<name> (on
// Windows the profile functions keep such a file in the Windows directory). A name with a
// directory part is used as it stands.
QString ProfileFilePath(const QString& fileName);

// Every key of the first section of that name, in file order, with its value. Section and key
// names compare without regard to case; blanks around names and values are dropped; one pair of
// matching enclosing quotes (' or ") is removed from a value; a key that stands twice gives the
// value of its first line both times. Lines without "=" hold no key. A missing file or section
// gives nothing. Only a regular file of at most MaxProfileFileSize bytes is read (through a
// symbolic link, its target); anything else throws FrontEndError saying why.
QList<ProfilePair> ReadProfileSection(const QString& path, const QString& section);

// Erases every section of that name and writes it anew at the end of the file with the pairs
// in order; every other line is kept byte for byte. The file and its directory are created
// when missing; the file is replaced whole (SaveWholeFile), or written in place when it is
// writable but its directory is not, its old bytes put back when the new ones do not fit.
// False when it cannot be read or written.
bool ReplaceProfileSection(const QString& path, const QString& section,
                           const QList<ProfilePair>& pairs);

} // namespace platform
