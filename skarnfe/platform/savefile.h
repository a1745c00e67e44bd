#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// How a file is replaced when the new file cannot be made beside it.
enum class InPlaceFallback {
    Never,                   // the write fails
    WhenDirectoryIsReadOnly, // a writable file in a read-only directory is written in place
};

// Replaces the file at `path` (through a symbolic link, its target) with `bytes`: the bytes go
// to a new file beside it, which is flushed, pushed to the device and checked for a device
// error before it takes the old file's place, so a full disk or a crash leaves the old file as
// it was. QSaveFile::commit() alone answers true after a final flush that failed for lack of
// space and then puts a short file in place of the old one. Only a regular file, or nothing
// yet, is replaced: a device, a FIFO, a directory or a loop of links stays as it is and the
// write fails. A file written in place keeps its old bytes when the new ones do not all reach
// the device. Answers 0, or the error number (errno) of the step that failed.
int SaveWholeFile(const QString& path, const QByteArray& bytes,
                  InPlaceFallback fallback = InPlaceFallback::Never);

} // namespace platform
