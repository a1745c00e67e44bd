/*
 * The constructor records the current directory, makes baseq2 and then switches into the tree. The
 * destructor switches back. Every path is resolved against the temporary directory, not the
 * current one.
 */
#include "support/quaketree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QuakeTree::QuakeTree() : previous_(QDir::currentPath()) {
    makeDirectory(QStringLiteral("baseq2"));
    // previous_ was already filled in the initializer list, before this change of directory.
    QDir::setCurrent(dir_.path());
}

QuakeTree::~QuakeTree() {
    QDir::setCurrent(previous_);
}

QString QuakeTree::filePath(const QString& relative) const {
    return dir_.filePath(relative);
}

void QuakeTree::makeDirectory(const QString& relative) const {
    QDir(dir_.path()).mkpath(relative);
}

void QuakeTree::writeFile(const QString& relative, const QByteArray& bytes) const {
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    // Truncate replaces any earlier content. If the open fails, nothing is written and nothing is
    // reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

QByteArray QuakeTree::readFile(const QString& relative) const {
    QFile file(filePath(relative));
    // A missing file and an unreadable file both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool QuakeTree::exists(const QString& relative) const {
    return QFileInfo::exists(filePath(relative));
}
