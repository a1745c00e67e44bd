/*
 * Gives each test a clean Pelm.ini at the path platform::ProfileFilePath resolves, and windows
 * that record launches instead of making them. The constructor deletes any old file and creates
 * its directory; the destructor deletes it again.
 */
#include "support/frontendfixture.h"

#include "platform/profilefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FrontEndTest::FrontEndTest() {
    QFile::remove(PelmPath());
    QDir().mkpath(QFileInfo(PelmPath()).absolutePath());
}

FrontEndTest::~FrontEndTest() {
    QFile::remove(PelmPath());
}

QString FrontEndTest::PelmPath() {
    return platform::ProfileFilePath("Pelm.ini");
}

void FrontEndTest::WritePelm(const QByteArray& section) {
    QFile file(PelmPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[settings]\r\n" + section);
}

QByteArray FrontEndTest::ReadPelm() {
    QFile file(PelmPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FrontEndTest::PelmLines() {
    // Splits on CRLF without empty entries and drops a leading [settings] header, leaving only the
    // key lines.
    QStringList lines = QString::fromLocal8Bit(ReadPelm()).split("\r\n", Qt::SkipEmptyParts);
    if (!lines.isEmpty() && lines.front() == "[settings]")
        lines.removeFirst();
    return lines;
}

std::unique_ptr<TfrmMain> FrontEndTest::NewWindow() {
    return std::make_unique<TfrmMain>(
        frontEndDirectory.path(), errors,
        [this](const QString& file, const QString& parameters, const QString& directory, int show) {
            // Each launch becomes one entry, file|parameters|directory|show, for tests to compare
            // as text.
            executed.append(
                QStringList{file, parameters, directory, QString::number(show)}.join('|'));
        });
}
