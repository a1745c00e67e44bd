#pragma once

#include <QList>
#include <QString>
#include <utility>

// Windows profile files ("INI" files) with the semantics of GetPrivateProfileString and
// WritePrivateProfileString that the property store relies on. Files are 8-bit text in the
// system code page with CR LF line ends.
namespace platform {

using ProfilePair = std::pair<QString, QString>;

// Where a profile file named without a directory lives: $XDG_CONFIG_HOME/skarnfe/<name> (on
// Windows the profile functions keep such a file in the Windows directory). A name with a
// directory part is used as it stands.
QString ProfileFilePath(const QString& fileName);

// Every key of the first section of that name, in file order, with its value. Section and key
// names compare without regard to case; blanks around names and values are dropped; one pair of
// matching enclosing quotes (' or ") is removed from a value; a key that stands twice gives the
// value of its first line both times. Lines without "=" hold no key. A missing file or section
// gives nothing.
QList<ProfilePair> ReadProfileSection(const QString& path, const QString& section);

// Erases every section of that name and writes it anew at the end of the file with the pairs
// in order; other lines are kept. The file and its directory are created when missing and the
// file is replaced whole (QSaveFile). False when it cannot be written.
bool ReplaceProfileSection(const QString& path, const QString& section,
                           const QList<ProfilePair>& pairs);

} // namespace platform
