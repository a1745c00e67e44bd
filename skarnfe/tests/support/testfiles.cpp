/*
 * Writes and reads whole test files: a failed open or a short write fails the test, and an
 * unreadable file reads as empty.
 */
#include "support/testfiles.h"

#include <QFile>
#include <gtest/gtest.h>

void WriteTestFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size()) << path.toStdString();
}

QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
