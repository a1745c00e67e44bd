#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Writes a fuzz input as the file `name` in a temporary directory kept for the whole run and
// answers its path.
inline QString WriteInputFile(const uint8_t* data, size_t size, const QString& name) {
    static QTemporaryDir directory;
    const QString path = directory.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}
