#include "platform/atomicwrite.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

bool CommitSaveFile(QSaveFile& file) {
    bool written = file.error() == QFileDevice::NoError && file.flush();
#ifdef Q_OS_UNIX
    // Space is often taken only when the data goes to the device, so ask for that here,
    // where a failure can still be answered by dropping the temporary file.
    written = written && ::fsync(file.handle()) == 0;
#endif
    if (!written || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteFileAtomically(const QString& hostPath, const QByteArray& bytes) {
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

} // namespace platform
