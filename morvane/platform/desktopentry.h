#pragma once

#include <QString>
#include <QStringList>

// Finding and starting the user's application for a file type the freedesktop.org way
// (POSIX only): the MIME application lists (mimeapps.list in the XDG config and data
// directories, desktop-specific ones first, then mimeinfo.cache) name desktop entries, whose
// Exec line gives the program and its arguments. No shell is involved.
namespace platform {

// The bytes of one of the desktop's small files (a mimeapps.list, a desktop entry, a MIME
// package): read only when it is a regular file (a link is followed) of at most 16 MB, since a
// FIFO there would block the read and a link to a device would never end. A missing file
// reads as empty. False, with `bytes` empty, when something else stands there or it cannot be
// read.
bool ReadDesktopFile(const QString& path, QByteArray& bytes);

// The desktop entry files of the user's applications for `mimeType`, the preferred first: the
// installed defaults, then the installed added associations, then the installed entries of
// the mimeinfo.cache files, skipping removed associations; each file once. Empty when there
// is none.
QStringList DesktopEntriesForMimeType(const QString& mimeType);

// The first of DesktopEntriesForMimeType: the user's application for `mimeType`; empty when
// there is none.
QString DesktopEntryForMimeType(const QString& mimeType);

// Whether the desktop entry asks to be run in a terminal (Terminal=true: vim, nano).
bool DesktopEntryRunsInTerminal(const QString& desktopFile);

// The program and arguments that open `hostPath` with the desktop entry `desktopFile`: its
// Exec line split by the entry's quoting rules, %f/%F as the path, %u/%U as its file URL
// (the path is added at the end when the line has none of them), %c and %k expanded, other
// field codes dropped. Empty when the entry is no usable application.
QStringList DesktopEntryCommand(const QString& desktopFile, const QString& hostPath);

} // namespace platform
