/*
 * Finds where map, demo and cinematic files lie and describes them for the map box. GetFileDir and
 * FindFiles both try the game directory before baseq2. GetFileDir stops at the first directory
 * with a match and returns its prefix, which callers join with the file name, while FindFiles
 * gathers names from both. The tool tips build on GetFileDir, or on a MapFileSeen listing when it
 * fits the same game directory and map, and DemoMapName reads the recorded map from a demo's first
 * bytes.
 */
#include "content/mapfiles.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QFile>
#include <QLocale>

namespace {

const QString BaseDir = QStringLiteral("baseq2");

bool HasAny(const QString& pattern) {
    return platform::ListsAny(pattern, platform::ListFilter::OrdinaryFiles);
}

bool IsDemo(const QString& mapText) {
    return MatchesPattern(mapText.toLower(), QStringLiteral("*.dm2"));
}

bool IsCinematic(const QString& mapText) {
    return MatchesPattern(mapText.toLower(), QStringLiteral("*.cin"));
}

// Whether the path GetFileDir gave (its directory + `name`) names a file: it does when the
// directory was found, as it holds such a file; else `name` stands in the current directory.
bool FoundOrExists(const QString& path, const QString& name) {
    return path.size() != name.size() || FileExists(path);
}

// The tool tip of a map or cinematic file at `path` (GetFileDir's directory + `name`): when it
// was made; empty when there is no such file.
QString CreatedToolTip(const QString& mapText, const QString& path, const QString& name) {
    if (!FoundOrExists(path, name))
        return QString();
    return QLatin1Char('\'') + mapText + QStringLiteral("' created on ") +
           QLocale::system().toString(platform::FileTime(path), QLocale::ShortFormat);
}

} // namespace

// Example: patchName "ctf", subDir "maps" and "q2dm1.bsp": subDir becomes "maps\",
// "ctf\maps\q2dm1.bsp" is tried, then "baseq2\maps\q2dm1.bsp". With patchName "baseq2" the same
// directory is simply tried twice.
QString GetFileDir(const QString& patchName, const QString& fileToFind, QString& subDir) {
    if (!subDir.endsWith(QLatin1Char('\\')))
        subDir += QLatin1Char('\\');
    const QString inGameDir = patchName + QLatin1Char('\\') + subDir;
    if (HasAny(inGameDir + fileToFind))
        return inGameDir;
    const QString inBaseDir = BaseDir + QLatin1Char('\\') + subDir;
    if (HasAny(inBaseDir + fileToFind))
        return inBaseDir;
    return QString();
}

void FindFiles(const QString& patchName, const QString& searchString, QStringList& addWhere,
               bool clearFirst, QStringList* undecodable) {
    if (clearFirst)
        addWhere.clear();
    // baseq2 is listed only once when it is the game directory in any case, so its names are not
    // added twice.
    QStringList dirs{patchName};
    if (patchName.toLower() != BaseDir)
        dirs << BaseDir;
    for (const QString& dir : dirs) {
        const QString pattern = dir + QLatin1Char('\\') + searchString;
        QStringList unreadable;
        addWhere += platform::ListDirectory(pattern, platform::ListFilter::OrdinaryFiles,
                                            undecodable ? &unreadable : nullptr);
        // The pattern up to its last backslash, such as "baseq2\demos\" from "baseq2\demos\*.dm2",
        // becomes the prefix of each left-out path. Without `undecodable` the unreadable list
        // stays empty, so the loop never touches the null pointer.
        const QString where = pattern.left(pattern.lastIndexOf(QLatin1Char('\\')) + 1);
        for (const QString& name : unreadable)
            undecodable->append(where + name);
    }
}

void LogUndecodableNames(const ProgramState& state, const QString& kind, const QStringList& where) {
    for (const QString& path : where)
        state.DebugLog(QStringLiteral("\t#") + kind +
                       QStringLiteral(" name not valid in the local encoding, left out: ") + path);
}

bool ValidMapName(const QString& newName) {
    return ValidFileName(newName);
}

QString DemoMapName(const QString& demoFile) {
    QFile file(platform::ResolvePath(demoFile));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(128);
    file.close();
    // A file shorter than 128 bytes gives no map name even when the text lies within the bytes
    // read.
    if (head.size() < 128)
        return QString();
    const qsizetype p = head.indexOf('\x01') + 1; // counted from 1, 0 when absent
    if (p + 1 > head.size())
        return QString();
    // Example: byte 1 at index 10 gives p = 11, and the text starts at index 12, skipping the byte
    // after the marker. The check above refuses a marker in the last byte (p = 128), which leaves
    // nothing after it.
    const QByteArray rest = head.mid(p + 1);
    const qsizetype q = rest.indexOf('\r');
    if (q < 0)
        return QString();
    return QString::fromLocal8Bit(rest.left(q));
}

QString MapFrameCaption(const QString& mapText) {
    // A demo is tested before a cinematic, and anything else counts as a map.
    if (IsDemo(mapText))
        return QStringLiteral("Demo");
    if (IsCinematic(mapText))
        return QStringLiteral("Cin");
    return QStringLiteral("Map");
}

QString MapToolTip(const QString& patchName, const QString& mapText) {
    if (IsDemo(mapText)) {
        QString subDir = QStringLiteral("demos\\");
        const QString path = GetFileDir(patchName, mapText, subDir) + mapText;
        if (!FoundOrExists(path, mapText))
            return QString();
        return QLatin1Char('\'') + mapText + QStringLiteral("' recored on map '") +
               DemoMapName(path) + QLatin1Char('\'');
    }
    const bool cinematic = IsCinematic(mapText);
    const QString name = cinematic ? mapText : mapText + QStringLiteral(".bsp");
    QString subDir = cinematic ? QStringLiteral("video\\") : QStringLiteral("maps\\");
    return CreatedToolTip(mapText, GetFileDir(patchName, name, subDir) + name, name);
}

QString MapToolTip(const QString& patchName, const QString& mapText, const MapFileSeen& seen) {
    const QString name = mapText + QStringLiteral(".bsp");
    // The listing is used only when it was made for this exact file name (letter case counts) and
    // game directory, and when it settles the question: the game directory is known, and baseq2 is
    // also known whenever the game directory lacked the file.
    if (IsDemo(mapText) || IsCinematic(mapText) || seen.fileName != name ||
        seen.patchName != patchName || !seen.inGameDir || (!*seen.inGameDir && !seen.inBaseDir))
        return MapToolTip(patchName, mapText);
    // GetFileDir's answer, from the listing.
    QString dir;
    if (*seen.inGameDir)
        dir = patchName + QStringLiteral("\\maps\\");
    else if (*seen.inBaseDir)
        dir = BaseDir + QStringLiteral("\\maps\\");
    // When neither directory holds the file, dir stays empty and CreatedToolTip checks the bare
    // name, just as it does after GetFileDir returns empty.
    return CreatedToolTip(mapText, dir + name, name);
}
