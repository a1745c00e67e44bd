/*
 * Test helpers that write and read whole files, hold the current directory for a scope, and create
 * and later remove a file named by raw bytes.
 */
#include "support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <utility>

QString WriteTestFile(const QString& root, const QString& relativePath, const QByteArray& content) {
    const QString path = root + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncate drops any older, longer content; a failed open still returns the path.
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

RawNamedFile::RawNamedFile(QByteArray path) : path_(std::move(path)) {
    // fopen takes the name's bytes unchanged, without Qt decoding them.
    if (std::FILE* file = std::fopen(path_.constData(), "w")) {
        std::fclose(file);
        created_ = true;
    }
}

RawNamedFile::~RawNamedFile() {
    if (created_)
        std::remove(path_.constData());
}
