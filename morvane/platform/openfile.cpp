#include "platform/openfile.h"

#include "platform/desktopentry.h"
#include "platform/process.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

// The host path of `path`, double quotes around it removed; empty for an empty path.
QString HostPath(QString path) {
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return path.isEmpty() ? QString() : QFileInfo(ResolvePath(path)).absoluteFilePath();
}

// The host path of an existing file; empty when there is none.
QString ExistingFile(const QString& path) {
    const QString host = HostPath(path);
    return QFileInfo(host).isFile() ? host : QString();
}

#ifndef Q_OS_WIN
// The user's terminal and the option after which it runs a command with its arguments: the
// program $TERMINAL names, else the system's x-terminal-emulator. Empty when neither is there.
QStringList TerminalCommand() {
    QStringList terminal = QProcess::splitCommand(qEnvironmentVariable("TERMINAL"));
    if (terminal.isEmpty() || QStandardPaths::findExecutable(terminal.first()).isEmpty()) {
        const QString system =
            QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (system.isEmpty())
            return {};
        terminal = QStringList{system};
    }
    return terminal << QStringLiteral("-e");
}

// Starts the desktop entry on the file; an entry that asks for a terminal (a terminal text
// editor, which would end at once without one) runs in the user's terminal, and not at all
// when there is none.
bool StartDesktopEntry(const QString& desktopFile, const QString& hostPath) {
    QStringList command = DesktopEntryCommand(desktopFile, hostPath);
    if (command.isEmpty())
        return false;
    if (DesktopEntryRunsInTerminal(desktopFile)) {
        const QStringList terminal = TerminalCommand();
        if (terminal.isEmpty())
            return false;
        command = terminal + command;
    }
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command, CurrentDirectory());
}

// Starts the first of the user's applications for one of the MIME types (in order) that can be
// started on the file.
bool StartApplicationFor(const QStringList& mimeTypes, const QString& hostPath) {
    for (const QString& mimeType : mimeTypes) {
        for (const QString& entry : DesktopEntriesForMimeType(mimeType)) {
            if (StartDesktopEntry(entry, hostPath))
                return true;
        }
    }
    return false;
}
#endif

} // namespace

bool OpenAsText(const QString& path) {
    const QString host = HostPath(path);
    if (host.isEmpty() || QFileInfo(host).isDir())
        return false;
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(host)});
#else
    return StartApplicationFor({QStringLiteral("text/plain")}, host);
#endif
}

bool OpenWithDefault(const QString& path) {
    const QString host = ExistingFile(path);
    if (host.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return OpenWithShell(QDir::toNativeSeparators(host), QString());
#else
    // The name decides, as it does for the document types; the content only when the name
    // says nothing (an empty file would otherwise count as a type of its own).
    const QMimeDatabase mimeTypes;
    QMimeType type = mimeTypes.mimeTypeForFile(host, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        type = mimeTypes.mimeTypeForFile(host);
    return StartApplicationFor(QStringList{type.name()} + type.allAncestors(), host);
#endif
}

} // namespace platform
