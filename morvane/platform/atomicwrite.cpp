#include "platform/atomicwrite.h"

#include "platform/regularfile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

bool OpenSaveFile(QSaveFile& file) {
    const EntryKind kind = KindOfEntry(file.fileName());
    return (kind == EntryKind::Missing || kind == EntryKind::Regular) &&
           file.open(QIODevice::WriteOnly);
}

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

bool WriteFileAtomically(const QString& hostPath, const QByteArray& bytes, NewFileAccess access) {
    const bool exists = KindOfEntry(hostPath) != EntryKind::Missing;
    QSaveFile file(hostPath);
    if (!OpenSaveFile(file)) {
        return false;
    }
    if (access == NewFileAccess::Owner && !exists &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

} // namespace platform
