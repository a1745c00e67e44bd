#include "launch/batchfile.h"

#include "platform/frontenderror.h"
#include "platform/savefile.h"

#include <QDir>
#include <cerrno>

namespace {

QString InOutErrorText(int error) {
    switch (error) {
    // Creating a file meets a missing or non-directory path component, which Windows reports
    // as a path not found.
    case ENOENT:
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "File access denied";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Disk full";
    default:
        return QString("I/O error %1").arg(error);
    }
}

} // namespace

QString BatchFilePath(const QString& frontEndDirectory) {
    return QDir(frontEndDirectory).filePath("Skarn.bat");
}

void WriteBatchFile(const QString& path, const QString& line) {
    if (const int error = platform::SaveWholeFile(path, line.toLocal8Bit() + "\r\n"))
        throw FrontEndError(InOutErrorText(error));
}
