#include "launch/batchfile.h"

#include "platform/frontenderror.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>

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

[[noreturn]] void RaiseInOutError() {
    throw FrontEndError(InOutErrorText(errno));
}

} // namespace

QString BatchFilePath(const QString& frontEndDirectory) {
    return QDir(frontEndDirectory).filePath("Skarn.bat");
}

void WriteBatchFile(const QString& path, const QString& line) {
    QFile::remove(path);
    const QByteArray content = line.toLocal8Bit() + "\r\n";
    errno = 0;
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        RaiseInOutError();
    if (std::fwrite(content.constData(), 1, content.size(), file) != size_t(content.size())) {
        const int error = errno;
        std::fclose(file);
        errno = error;
        RaiseInOutError();
    }
    if (std::fclose(file) != 0)
        RaiseInOutError();
}
