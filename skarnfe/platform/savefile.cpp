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

} // namespace

int SaveWholeFile(const QString& path, const QByteArray& bytes, InPlaceFallback fallback) {
    // QSaveFile would put a regular file in place of a link; write through to its target.
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops)
        target = QFileInfo(target).symLinkTarget();
    if (QFileInfo(target).isDir())
        return EISDIR;
    QSaveFile file(target);
    file.setDirectWriteFallback(fallback == InPlaceFallback::WhenDirectoryIsReadOnly);
    ClearStepError();
    if (!file.open(QIODevice::WriteOnly))
        return StepError(EACCES);
    ClearStepError();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = StepError(EIO);
        file.cancelWriting();
        return error;
    }
#ifdef Q_OS_UNIX
    // Space is often taken only when the data reaches the device; a failure here can still be
    // answered by dropping the new file.
    ClearStepError();
    if (::fsync(file.handle()) != 0) {
        const int error = StepError(EIO);
        file.cancelWriting();
        return error;
    }
#endif
    if (file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return EIO;
    }
    ClearStepError();
    return file.commit() ? 0 : StepError(EIO);
}

} // namespace platform
