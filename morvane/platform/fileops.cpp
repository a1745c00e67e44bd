#include "platform/fileops.h"

#include "platform/atomicwrite.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Whether two host paths name the same entry: on Windows, whose names ignore case, paths equal
// without regard to case; elsewhere the same entry after links are followed.
bool SameEntry(const QString& first, const QString& second) {
#ifdef Q_OS_WIN
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath())
               .compare(QDir::cleanPath(QFileInfo(second).absoluteFilePath()),
                        Qt::CaseInsensitive) == 0;
#else
    return QFileInfo(first).canonicalFilePath() == QFileInfo(second).canonicalFilePath();
#endif
}

} // namespace

bool CopyFile(const QString& from, const QString& to, bool overwrite) {
    const QString source = ResolvePath(from);
    const QString target = ResolvePath(to);
    if (!QFileInfo(source).isFile() || QFileInfo(target).isDir()) {
        return false;
    }
    if (!overwrite && QFileInfo::exists(target)) {
        return false;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        return false;
    }
    QSaveFile output(target);
    if (!OpenSaveFile(output)) {
        return false;
    }
    constexpr qint64 ChunkSize = 1 << 16;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(ChunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            output.cancelWriting();
            return false;
        }
        if (output.write(chunk) != chunk.size()) {
            output.cancelWriting();
            return false;
        }
    }
    if (!CommitSaveFile(output)) {
        return false;
    }
    QFile::setPermissions(target, input.permissions());
    return true;
}

bool RenameFile(const QString& from, const QString& to) {
    const QString source = ResolvePath(from);
    if (!QFileInfo::exists(source)) {
        return false;
    }
    // The new name keeps the caller's spelling; only its directory is resolved.
    QString newName = to;
    newName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype cut = newName.lastIndexOf(QLatin1Char('/'));
    const QString name = newName.mid(cut + 1);
    const QString directory = cut >= 0 ? ResolvePath(newName.left(cut + 1)) : QDir::currentPath();
    if (name.isEmpty()) {
        return false;
    }
    const QString target = QDir(directory).filePath(name);
    const QString existing = ResolvePath(target);
    if (QFileInfo::exists(existing) && !SameEntry(existing, source)) {
        return false;
    }
    if (target == source) {
        return true;
    }
#ifdef Q_OS_WIN
    // A change of case only goes through a name of its own: a rename onto the same file's
    // other spelling can leave the old spelling in place.
    if (QFileInfo::exists(existing)) {
        const QString step = QDir(directory).filePath(name + QStringLiteral(".case-rename"));
        if (QFileInfo::exists(step) || !QDir().rename(source, step))
            return false;
        if (QDir().rename(step, target))
            return true;
        QDir().rename(step, source);
        return false;
    }
#endif
    return QDir().rename(source, target);
}

bool DeleteFile(const QString& path) {
    const QString target = ResolvePath(path);
    return !QFileInfo(target).isDir() && QFile::remove(target);
}

bool CreateDirectory(const QString& path) {
    return QDir().mkdir(ResolvePath(path));
}

bool IsDirectory(const QString& path) {
    return QFileInfo(ResolvePath(path)).isDir();
}

QDateTime FileTime(const QString& path) {
    const QFileInfo info(ResolvePath(path));
    return info.exists() ? info.lastModified() : QDateTime();
}

} // namespace platform
