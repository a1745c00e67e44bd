#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole for a test (a failure fails the test); reads one whole, empty when it
// cannot be read.
void WriteTestFile(const QString& path, const QByteArray& content);
QByteArray ReadTestFile(const QString& path);
