/*
 * Adjusts the letter case of the game directory and map names passed to the engine. On Windows
 * each name only goes through unchanged or in lower case. On other systems each name is checked
 * against what lies on disk under platform::ResolvePath.
 */
#include "launch/enginenames.h"

#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QFileInfo>
#include <QStringList>

QString EngineGameDir(const QString& gameDir) {
#ifdef Q_OS_WIN
    return gameDir;
#else
    // Names holding a separator, and names that are not an existing directory, are never looked
    // up.
    if (gameDir.contains(QLatin1Char('\\')) || gameDir.contains(QLatin1Char('/')) ||
        !platform::IsDirectory(gameDir)) {
        return gameDir;
    }
    const QString onDisk = QFileInfo(platform::ResolvePath(gameDir)).fileName();
    // The on-disk name is taken only when it matches the text in all but letter case; any other
    // resolved name keeps the text.
    return onDisk.compare(gameDir, Qt::CaseInsensitive) == 0 ? onDisk : gameDir;
#endif
}

QString EngineMapName(const QString& mapText, const QString& patchName) {
    const QString lower = mapText.toLower();
#ifdef Q_OS_WIN
    Q_UNUSED(patchName);
    return lower;
#else
    if (lower.contains(QLatin1Char('\\')) || lower.contains(QLatin1Char('/'))) {
        return lower;
    }
    // Where the engine looks for the file, and the part of the file name the text names.
    QString subDir = QStringLiteral("maps");
    QString extension = QStringLiteral(".bsp");
    // Demo and cinematic texts already carry their extension, so none is appended and the whole
    // file name is kept below.
    if (lower.endsWith(QLatin1String(".dm2"))) {
        subDir = QStringLiteral("demos");
        extension.clear();
    } else if (lower.endsWith(QLatin1String(".cin"))) {
        subDir = QStringLiteral("video");
        extension.clear();
    }
    QStringList dirs{patchName};
    // baseq2 is searched after the game directory, and only once when it is the game directory
    // itself.
    if (patchName.compare(QLatin1String("baseq2"), Qt::CaseInsensitive) != 0) {
        dirs << QStringLiteral("baseq2");
    }
    for (const QString& dir : dirs) {
        const QString where = dir + QLatin1Char('\\') + subDir + QLatin1Char('\\');
        // Of case twins (Base1.bsp beside base1.bsp) the text names the one spelt as it.
        const QFileInfo asTyped(platform::ResolvePath(where + mapText + extension));
        // This comparison is case-sensitive, so an exact twin wins over a lower-case lookup.
        if (asTyped.isFile() && asTyped.fileName() == mapText + extension) {
            return mapText;
        }
        const QFileInfo found(platform::ResolvePath(where + lower + extension));
        if (found.isFile()) {
            // Cutting to the length of the text drops the appended ".bsp". For "Base1" found as
            // "BASE1.bsp", the answer is "BASE1".
            return found.fileName().left(lower.size());
        }
    }
    return lower;
#endif
}
