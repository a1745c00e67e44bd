#include "platform/savefile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace platform {

namespace {

// Forgets the error of an earlier step.
void ClearStepError() {
    errno = 0;
#ifdef Q_OS_WIN
    SetLastError(ERROR_SUCCESS);
#endif
}

// The error of a step that failed: its errno when the step set one, else `fallback`.
int StepError(int fallback) {
#ifdef Q_OS_WIN
    // Windows' file functions report through GetLastError, which is given its errno here.
    switch (GetLastError()) {
    case ERROR_SUCCESS:
        return errno != 0 ? errno : fallback;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return EIO;
    }
#else
    return errno != 0 ? errno : fallback;
#endif
}

// Pushes what was written to the device; space is often taken only then.
bool SyncToDevice(QFileDevice& file) {
    bool synced = file.flush();
#ifdef Q_OS_UNIX
    synced = synced && ::fsync(file.handle()) == 0;
#endif
    return synced;
}

// Puts `bytes` over the whole content of the open file.
bool Overwrite(QFile& file, const QByteArray& bytes) {
    return file.seek(0) && file.write(bytes) == bytes.size() && SyncToDevice(file) &&
           file.resize(bytes.size()) && SyncToDevice(file);
}

// Writes `bytes` over a regular file in place, for a file whose directory takes no new file.
// Bytes written over the file's own take no new space; only what grows past the old size can
// meet a full disk, and then the old bytes, read first, are put back, so a failure leaves the
// file as it was. The caller has bounded the file's size.
int WriteInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ClearStepError();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return StepError(EACCES);
    ClearStepError();
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return StepError(EIO);
    ClearStepError();
    if (Overwrite(file, bytes))
        return 0;
    const int error = StepError(EIO);
    Overwrite(file, old);
    return error;
}

} // namespace

int SaveWholeFile(const QString& path, const QByteArray& bytes, InPlaceFallback fallback) {
    // QSaveFile would put a regular file in place of a link; write through to its target.
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    const QFileInfo info(target);
    // The new file would take the place of whatever is there: a device node, a FIFO or a link
    // would become a regular file.
    if (info.isDir())
        return EISDIR;
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return EACCES;
    QSaveFile file(target);
    ClearStepError();
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = StepError(EACCES);
        if (fallback == InPlaceFallback::WhenDirectoryIsReadOnly && info.isFile() &&
            !QFileInfo(info.absolutePath()).isWritable())
            return WriteInPlace(target, bytes);
        return error;
    }
    ClearStepError();
    if (file.write(bytes) != bytes.size() || !SyncToDevice(file)) {
        const int error = StepError(EIO);
        file.cancelWriting();
        return error;
    }
    if (file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return EIO;
    }
    ClearStepError();
    return file.commit() ? 0 : StepError(EIO);
}

} // namespace platform
