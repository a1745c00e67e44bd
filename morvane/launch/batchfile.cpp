/*
 * Builds and writes the batch file that starts Quake 2: SetBatchName proposes its name,
 * WindowsDirectoryText turns a host directory into a drive-letter path, BatchFileLines lays out
 * the six lines from it, and WriteBatchFile joins them with CR LF, writes atomically and reports
 * the outcome through the prompter.
 */
#include "launch/batchfile.h"

#include "launch/programstate.h"
#include "platform/atomicwrite.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>

QString SetBatchName(const QString& patchName) {
    if (patchName.compare(QLatin1String("baseq2"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("StartQ2.bat");
    }
    return patchName + QStringLiteral(".bat");
}

QString WindowsDirectoryText(const QString& hostDirectory) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QDir::cleanPath(hostDirectory));
#else
    // The path is made absolute before comparing, and home is tried both as given and in canonical
    // form, so a symbolic link into or out of home still maps under C:.
    const QString path = QDir::cleanPath(QFileInfo(hostDirectory).absoluteFilePath());
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString home = QDir::cleanPath(platform::DriveCRoot());
    const QString canonicalHome = QFileInfo(home).canonicalFilePath();
    const auto underHome = [](const QString& dir, const QString& root, QString& rest) {
        // An empty or "/" home would put every directory under C:, so such a root never matches.
        if (root.isEmpty() || root == QLatin1String("/")) {
            return false;
        }
        if (dir == root) {
            rest.clear();
            return true;
        }
        // The slash after root keeps "/x/ab" from counting as under "/x/a".
        if (dir.startsWith(root + QLatin1Char('/'))) {
            rest = dir.mid(root.size() + 1);
            return true;
        }
        return false;
    };
    QString rest;
    if (underHome(path, home, rest) ||
        (!canonical.isEmpty() && underHome(canonical, canonicalHome, rest))) {
        return QStringLiteral("C:\\") + QString(rest).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    // Outside home the leading slash is dropped and slashes turned: "/opt/q2" becomes "Z:\opt\q2".
    return QStringLiteral("Z:\\") + path.mid(1).replace(QLatin1Char('/'), QLatin1Char('\\'));
#endif
}

QStringList BatchFileLines(const QString& quake2Directory, const QString& commandLine) {
    // The drive line is the first character alone and the CD target is everything after "X:\";
    // "D:\Games\Quake2" gives "D:" and CD "Games\Quake2".
    return {QStringLiteral("@echo off"),
            QStringLiteral("rem Created with ") + AppTitle + QStringLiteral(" v") + AppVersion,
            quake2Directory.left(1).toUpper() + QLatin1Char(':'),
            QStringLiteral("CD \\"),
            QStringLiteral("CD \"") + quake2Directory.mid(3) + QLatin1Char('"'),
            commandLine};
}

bool WriteBatchFile(const QString& directory, const QString& name, const QString& quake2Directory,
                    const QString& commandLine, Prompter& prompter) {
    QByteArray bytes;
    for (const QString& line : BatchFileLines(WindowsDirectoryText(quake2Directory), commandLine)) {
        bytes += line.toLocal8Bit() + "\r\n";
    }
    if (!platform::WriteFileAtomically(platform::ResolvePath(QDir(directory).filePath(name)),
                                       bytes)) {
        prompter.Message(
            Prompter::Icon::Critical, QStringLiteral("Unable To Create Batch File"),
            QStringLiteral("Unable to created batch file\r\nPlease check that drive '") +
                WindowsDirectoryText(directory).left(1).toUpper() +
                QStringLiteral("' is not full \r\nand is write enabled"));
        return false;
    }
    prompter.Message(Prompter::Icon::Information, QStringLiteral("Created Batch File"),
                     QStringLiteral("Batch File '") + name +
                         QStringLiteral("'\r\nCreated Sucsesfully"));
    return true;
}
