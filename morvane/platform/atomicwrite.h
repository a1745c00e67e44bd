#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Whole-file replacement that never leaves a short file behind. Every file that holds the
// user's data (profiles, the address book, lists, configs the launcher rewrites) is written
// through here.
namespace platform {

// Opens a QSaveFile for writing when what stands at its path may be replaced: a regular file
// (a link to one is written through, as QSaveFile does) or nothing yet. Anything else - a
// FIFO, a device, a directory, or a link to one - is refused: QSaveFile would rename a
// regular file over it, and so, run as root, replace a device node with a file.
bool OpenSaveFile(QSaveFile& file);

// Finishes a QSaveFile that has been written: flushes it, pushes it to the device and checks
// the device's error before committing; on any failure the temporary file is dropped and the
// old file stays as it was. QSaveFile::commit() alone answers true after a final flush that
// failed for lack of space, and then renames a short file over the old one.
bool CommitSaveFile(QSaveFile& file);

// Who may read a file that WriteFileAtomically creates; a file it replaces keeps its mode.
enum class NewFileAccess {
    Default, // as the user's umask gives
    Owner,   // the user alone (a file that holds a password)
};

// Replaces the file at the host path `hostPath` with `bytes`. False, with the old file whole,
// when it cannot be written completely or is no regular file (see OpenSaveFile).
bool WriteFileAtomically(const QString& hostPath, const QByteArray& bytes,
                         NewFileAccess access = NewFileAccess::Default);

} // namespace platform
