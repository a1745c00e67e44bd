#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Whole-file replacement that never leaves a short file behind. Every file that holds the
// user's data (profiles, the address book, lists, configs the launcher rewrites) is written
// through here.
namespace platform {

// Finishes a QSaveFile that has been written: flushes it, pushes it to the device and checks
// the device's error before committing; on any failure the temporary file is dropped and the
// old file stays as it was. QSaveFile::commit() alone answers true after a final flush that
// failed for lack of space, and then renames a short file over the old one.
bool CommitSaveFile(QSaveFile& file);

// Replaces the file at the host path `hostPath` with `bytes`. False, with the old file whole,
// when it cannot be written completely.
bool WriteFileAtomically(const QString& hostPath, const QByteArray& bytes);

} // namespace platform
