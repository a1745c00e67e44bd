#include "platform/owndirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace platform {

QString OwnDirectory(const QString& startedAs, const QString& currentDirectory) {
    const qsizetype slash = startedAs.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return currentDirectory;
    const QString path = startedAs.startsWith(QLatin1Char('/'))
                             ? startedAs.left(slash)
                             : currentDirectory + QLatin1Char('/') + startedAs.left(slash);
    // Only empty and "." components go: ".." after a link means the link target's parent, so
    // it is left for the system to resolve.
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QString FrontEndDirectory() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath();
#else
    return OwnDirectory(QCoreApplication::arguments().value(0), QDir::currentPath());
#endif
}

} // namespace platform
