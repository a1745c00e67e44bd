/*
 * Finds the map entries in the pack files of a game directory. It lists the directory through the
 * platform layer, matches each wanted pack name against that listing, and hands an opened QFile to
 * ReadPakMaps. GetMapsFromPak first gathers the entry texts of every pack and converts them to map
 * names once at the end, so names follow pack order from pak0 to pak9. Undecodable entry names get
 * the Windows-style pack path as a prefix before they reach the caller.
 */
#include "content/scanpakfile.h"

#include "content/pakreader.h"
#include "platform/winpath.h"

#include <QFile>

namespace {

bool ReadPakFile(const QString& hostPath, QStringList& list, QStringList* undecodable = nullptr) {
    QFile file(hostPath);
    // A pack that cannot be opened gives false before anything is appended.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    return ReadPakMaps(file, list, undecodable);
}

// The entry of `names` that the path "<dir>\<wanted>" resolves to: the exact spelling when
// present, else the first match without regard to case; empty when there is none.
QString ResolvedName(const QStringList& names, const QString& wanted) {
    QString found;
    for (const QString& name : names) {
        // An exact spelling wins even over an earlier match that differs only in case. For
        // example, with names {"PAK0.PAK", "pak0.pak"} and wanted "pak0.pak", the result is
        // "pak0.pak".
        if (name == wanted)
            return name;
        if (found.isEmpty() && name.compare(wanted, Qt::CaseInsensitive) == 0)
            found = name;
    }
    return found;
}

} // namespace

bool ListPakMaps(const QString& path, QStringList& list) {
    // A path that names a directory or nothing lists no ordinary file, so it gives false without
    // any attempt to open it.
    if (platform::ListDirectory(path, platform::ListFilter::OrdinaryFiles).isEmpty())
        return false;
    return ReadPakFile(platform::ResolvePath(path), list);
}

void GetMapsFromPak(const QString& dirName, QStringList& maps, QStringList* undecodable) {
    const QStringList packs = platform::ListDirectory(dirName + QStringLiteral("\\pak?.pak"),
                                                      platform::ListFilter::OrdinaryFiles);
    if (packs.isEmpty())
        return;
    const QString hostDir = platform::ResolvePath(dirName);
    QStringList texts;
    // Only pak0 to pak9 are asked for, in that order. Other names that the wildcard lists are
    // never read.
    for (int i = 0; i <= 9; ++i) {
        const QString name = ResolvedName(packs, QStringLiteral("pak%1.pak").arg(i));
        if (name.isEmpty())
            continue;
        // Each pack gets a fresh list, so only its own undecodable names get its path as a prefix.
        QStringList unreadable;
        // The result is ignored, so texts read before a failure still count.
        ReadPakFile(hostDir + QLatin1Char('/') + name, texts, undecodable ? &unreadable : nullptr);
        for (const QString& entry : unreadable)
            undecodable->append(dirName + QLatin1Char('\\') + name + QStringLiteral(": ") + entry);
    }
    AppendPakMapNames(std::move(texts), maps);
}
