#include "platform/openfile.h"

#include "platform/desktopentry.h"
#include "platform/process.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace platform {

namespace {

// The host path of an existing file; empty when there is none.
QString ExistingFile(QString path) {
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.isEmpty())
        return QString();
    const QString host = ResolvePath(path);
    return QFileInfo(host).isFile() ? QFileInfo(host).absoluteFilePath() : QString();
}

#ifndef Q_OS_WIN
bool StartDesktopEntry(const QString& desktopFile, const QString& hostPath) {
    if (desktopFile.isEmpty())
        return false;
    QStringList command = DesktopEntryCommand(desktopFile, hostPath);
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command, CurrentDirectory());
}
#endif

} // namespace

bool OpenAsText(const QString& path) {
    const QString host = ExistingFile(path);
    if (host.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(host)});
#else
    return StartDesktopEntry(DesktopEntryForMimeType(QStringLiteral("text/plain")), host);
#endif
}

bool OpenWithDefault(const QString& path) {
    const QString host = ExistingFile(path);
    if (host.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return OpenWithShell(host, QString());
#else
    // The name decides, as it does for the document types; the content only when the name
    // says nothing (an empty file would otherwise count as a type of its own).
    const QMimeDatabase mimeTypes;
    QMimeType type = mimeTypes.mimeTypeForFile(host, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        type = mimeTypes.mimeTypeForFile(host);
    for (const QString& name : QStringList{type.name()} + type.allAncestors()) {
        const QString entry = DesktopEntryForMimeType(name);
        if (!entry.isEmpty())
            return StartDesktopEntry(entry, host);
    }
    return false;
#endif
}

} // namespace platform
