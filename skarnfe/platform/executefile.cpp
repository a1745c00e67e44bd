/*
 * Finds and starts the program a command line names. FindEntry matches a directory listing exactly
 * and then without regard to case, and FindProgram retries the name without a four-character
 * ".exe" or ".bat". StartCommandLine splits the line and starts the found program detached.
 * ExecuteFile hands the file to ShellExecuteW on Windows, and elsewhere reads the file's first
 * line and passes it to StartCommandLine.
 */
#include "platform/executefile.h"

#include "platform/commandlinesplit.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace platform {

namespace {

QString FindEntry(const QString& directory, const QString& name) {
    // QDir::Hidden lists dot-files too, so a hidden program can still be found.
    const QStringList entries = QDir(directory).entryList(QDir::Files | QDir::Hidden);
    if (entries.contains(name))
        return name;
    // When several entries differ only in case, the first in listing order wins.
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString FindProgram(const QString& directory, const QString& name) {
    QString entry = FindEntry(directory, name);
    if (entry.isEmpty() &&
        (name.endsWith(".exe", Qt::CaseInsensitive) || name.endsWith(".bat", Qt::CaseInsensitive)))
        entry = FindEntry(directory, name.chopped(4));
    return entry.isEmpty() ? QString() : QDir(directory).filePath(entry);
}

bool StartCommandLine(const QString& commandLine, const QString& directory) {
    QStringList parts = SplitCommandLine(commandLine);
    if (parts.isEmpty())
        return false;
    // takeFirst leaves only the arguments in parts, which is what startDetached expects.
    const QString program = FindProgram(directory, parts.takeFirst());
    return !program.isEmpty() && QProcess::startDetached(program, parts, directory);
}

#ifdef Q_OS_WIN
void ExecuteFile(const QString& fileName, const QString& parameters, const QString& directory,
                 int showCode) {
    // A null verb lets the shell use the file's default action. The directory gets native
    // separators because ShellExecuteW is given it as it stands.
    ShellExecuteW(nullptr, nullptr, reinterpret_cast<LPCWSTR>(fileName.utf16()),
                  reinterpret_cast<LPCWSTR>(parameters.utf16()),
                  reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(directory).utf16()), showCode);
}
#else
void ExecuteFile(const QString& fileName, const QString&, const QString& directory, int) {
    QFile file(QDir(directory).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Only the first line is used. Its CR and LF are stripped so they cannot end up inside the
    // last argument.
    QString line = QString::fromLocal8Bit(file.readLine());
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    StartCommandLine(line, directory);
}
#endif

} // namespace platform
