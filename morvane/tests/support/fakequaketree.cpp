#include "support/fakequaketree.h"

#include "platform/process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

FakeQuakeTree::FakeQuakeTree(const QString& name)
    : root_(name.isEmpty() ? dir_.path() : dir_.filePath(name)), previous_(QDir::currentPath()) {
    root_.mkpath(QStringLiteral("baseq2"));
#ifdef Q_OS_WIN
    QFile::copy(QStringLiteral(START_RECORDER), file(QStringLiteral("Quake2.exe")));
#else
    write(QStringLiteral("Quake2.exe"),
          "#!/bin/sh\n"
          "out=\"$(pwd)/launch.record.tmp\"\n"
          "pwd > \"$out\"\n"
          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n"
          "mv \"$out\" \"$(pwd)/launch.record\"\n");
    QFile::setPermissions(file(QStringLiteral("Quake2.exe")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    QDir::setCurrent(root_.path());
}

FakeQuakeTree::~FakeQuakeTree() {
    QDir::setCurrent(previous_);
}

QString FakeQuakeTree::write(const QString& relative, const QByteArray& content) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

namespace {

// Reads the stand-in's record; false when it is not there or cannot be read (yet).
bool ReadRecord(const QString& path, FakeQuakeTree::Record& record) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
#ifdef Q_OS_WIN
    // The command line as the program received it, and its working directory.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lines.size() != 2)
        return false;
    record.commandLine = lines[0];
    record.workingDirectory = QDir::fromNativeSeparators(lines[1]);
    record.arguments = platform::SplitCommandLine(record.commandLine).mid(1);
#else
    QStringList lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return false;
    record.workingDirectory = lines.takeFirst();
    record.arguments = lines;
#endif
    return true;
}

} // namespace

// The stand-in renames its record into place whole, but on Windows a file that has just
// appeared can still be refused for a moment, so a record that cannot be read is tried again.
bool FakeQuakeTree::waitForRecord(Record& record) const {
    const QDeadlineTimer deadline(30000);
    while (!ReadRecord(file(QStringLiteral("launch.record")), record)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
