#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// File-type registration for the current user. On Windows the per-user classes key
// (HKEY_CURRENT_USER\Software\Classes) gets the layout of HKEY_CLASSES_ROOT. Elsewhere each
// type becomes a shared-mime-info type (application/x-morvane-<extension>) with a glob and an
// icon, each verb a hidden desktop entry under $XDG_DATA_HOME/applications, and the "open"
// verb the type's default in $XDG_CONFIG_HOME/mimeapps.list. Everything is undone by deleting
// the files named morvane-* there (and the type's line in mimeapps.list).
namespace platform {

// One verb of one file type. `command` is a Windows command line: a program (quoted or
// not), then arguments in which "%1" stands for the file.
struct FileTypeVerb {
    QString title;
    QString className;
    QString extension; // with its dot
    QString command;
    QString icon; // "<program>,<index>"
    QString verb;
};

// The helper programs used where they are installed (empty: not used).
struct AssociationTools {
    QString xdgMime;
    QString updateMimeDatabase;
    QString updateDesktopDatabase;
    // Looks them up on PATH.
    static AssociationTools Find();
};

// Writes one verb of a file type; the type itself is written again with the same texts.
// Answers the host paths that could not be written (empty on success).
QStringList RegisterFileTypeVerb(const FileTypeVerb& verb, const AssociationTools& tools);

// Tells the desktop of the written files (the database updates); every failure is passed to
// `log`.
void RefreshFileTypes(const AssociationTools& tools,
                      const std::function<void(const QString&)>& log);

// The MIME type, desktop entry file name and Exec line a verb gets on POSIX.
QString MimeTypeOf(const QString& extension);
QString DesktopFileName(const QString& extension, const QString& verb);
QString DesktopExec(const QString& command);

// Sets `mimeType`'s default to `desktopFile` in the text of a mimeapps.list, changing only
// that line of the "[Default Applications]" section (added when missing).
QByteArray SetDefaultApplication(const QByteArray& mimeAppsList, const QString& mimeType,
                                 const QString& desktopFile);

} // namespace platform
