#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WriteTestFile(const QString& root, const QString& relativePath, const QByteArray& content) {
    const QString path = root + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(content);
    }
    return path;
}

QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CurrentDirectoryScope::CurrentDirectoryScope(const QString& directory)
    : previous_(QDir::currentPath()) {
    QDir::setCurrent(directory);
}

CurrentDirectoryScope::~CurrentDirectoryScope() {
    QDir::setCurrent(previous_);
}
