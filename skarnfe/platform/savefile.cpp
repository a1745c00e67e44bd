#include "platform/savefile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {

// The error of a step that failed: its errno when the step set one, else `fallback`.
int StepError(int fallback) {
    return errno != 0 ? errno : fallback;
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
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return StepError(EACCES);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = StepError(EIO);
        file.cancelWriting();
        return error;
    }
#ifdef Q_OS_UNIX
    // Space is often taken only when the data reaches the device; a failure here can still be
    // answered by dropping the new file.
    errno = 0;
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
    errno = 0;
    return file.commit() ? 0 : StepError(EIO);
}

} // namespace platform
