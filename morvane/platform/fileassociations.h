#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// File-type registration for the current user. On Windows the per-user classes key
// (HKEY_CURRENT_USER\Software\Classes) gets the layout of HKEY_CLASSES_ROOT. Elsewhere each
// type becomes a shared-mime-info package (application/x-morvane-<extension>, with a glob and
// the icon the installation puts in the hicolor theme) written straight into
// $XDG_DATA_HOME/mime/packages, each verb a hidden desktop entry under
// $XDG_DATA_HOME/applications, and the "open" verb the type's default in
// $XDG_CONFIG_HOME/mimeapps.list. xdg-mime is not used: its "install" (1.1.3) copies the
// package with an unquoted path and still reports success when that path holds a blank, and
// each of its runs rebuilds the whole database. The databases are updated once, after every
// type is written or removed.
namespace platform {

// One verb of one file type. `command` is a Windows command line: the program as
// QuoteProgram writes it, then arguments in which "%1" stands for the file.
struct FileTypeVerb {
    QString title;
    QString className;
    QString extension; // with its dot
    QString command;
    QString icon; // "<program>,<index>": 1 profile, 2 map, 3 demo, 4 cinematic
    QString verb;
};

// The database programs, used where they are installed (empty: not installed).
struct AssociationTools {
    QString updateMimeDatabase;
    QString updateDesktopDatabase;
    // Looks them up on PATH.
    static AssociationTools Find();
};

// The program as the first word of a verb's command: in double quotes, a double quote in it
// (possible outside Windows only) and the backslashes before it escaped as the C runtime
// reads an argument. A Windows path comes out as it is, in quotes.
QString QuoteProgram(const QString& program);

// Writes one verb of a file type; the type itself is written again with the same texts.
// Answers the host paths that could not be written (empty on success).
QStringList RegisterFileTypeVerb(const FileTypeVerb& verb);

// Removes what RegisterFileTypeVerb writes for the verb and its type (the type goes with its
// first verb; removing again finds nothing): the package, the verb's desktop entry, the
// default line when it names that entry, and the icon earlier versions wrote beside them; on
// Windows the type's class key, and the extension's default value when it names that class.
// Nothing else is touched. Answers what could not be removed.
QStringList UnregisterFileTypeVerb(const FileTypeVerb& verb);

// Updates the desktop's databases once after writing or removing; every failure is passed to
// `log`.
void RefreshFileTypes(const AssociationTools& tools,
                      const std::function<void(const QString&)>& log);

// Reads back what a registration left in place once the databases are updated: the package,
// the glob in the compiled database, the verb's desktop entry (its Exec line must start the
// program, an executable file, with the intended arguments for a file whose path holds
// blanks) and, for "open", that the desktop's lookup finds that entry as the type's default.
// Answers one line per fault (empty when it is all in place).
QStringList CheckFileTypeVerb(const FileTypeVerb& verb);

// The MIME type, desktop entry file name and Exec line a verb gets on POSIX.
QString MimeTypeOf(const QString& extension);
QString DesktopFileName(const QString& extension, const QString& verb);
QString DesktopExec(const QString& command);

// Sets `mimeType`'s default to `desktopFile` in the text of a mimeapps.list, changing only
// that line of the "[Default Applications]" section (added when missing).
QByteArray SetDefaultApplication(const QByteArray& mimeAppsList, const QString& mimeType,
                                 const QString& desktopFile);

// Drops `mimeType`'s line from the "[Default Applications]" section when it names
// `desktopFile` and nothing else; any other text comes back as it was.
QByteArray RemoveDefaultApplication(const QByteArray& mimeAppsList, const QString& mimeType,
                                    const QString& desktopFile);

} // namespace platform
