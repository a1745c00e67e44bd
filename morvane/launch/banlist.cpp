/*
 * Reads and writes the listip.cfg ban list: LoadIPBanList keeps the address from each "sv addip"
 * line, and SaveIPBanList rebuilds the whole file from the list and filterban.
 */
#include "launch/banlist.h"

#include "launch/helpers.h"
#include "platform/atomicwrite.h"
#include "platform/winpath.h"

#include <QFile>

QString BanListPath(const LaunchSettings& settings) {
    return PatchName(settings) + QStringLiteral("\\listip.cfg");
}

QString IPNum(const QString& line) {
    QString rest = line.mid(2).trimmed();
    return rest.mid(5).trimmed();
}

void LoadIPBanList(const QString& path, QStringList& list, const ProgramState& state) {
    QFile file(platform::ResolvePath(path));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return;
    }
    state.DebugLog(QStringLiteral("\tloading saved ip's from listip.cfg..."));
    const QList<QByteArray> rawLines = file.readAll().split('\n');
    for (const QByteArray& raw : rawLines) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        // The pattern is tested on a lowered copy, so any case of "sv addip" matches, but the
        // stored address keeps its case; trimming has already removed a CR left by the split.
        if (MatchesPattern(line.toLower(), QStringLiteral("sv addip*"))) {
            list << IPNum(line);
        }
    }
}

bool SaveIPBanList(const QString& path, const QStringList& list, int filterban,
                   const ProgramState& state) {
    state.DebugLog(QStringLiteral("\tsaving ip list..."));
    QByteArray bytes = QStringLiteral("set filterban %1\r\n").arg(filterban).toLocal8Bit();
    for (const QString& entry : list) {
        bytes += (QStringLiteral("sv addip ") + entry).toLocal8Bit() + "\r\n";
    }
    bytes += "\r\n";

    if (!platform::WriteFileAtomically(platform::ResolvePath(path), bytes)) {
        state.DebugLog(QStringLiteral("\t# error saving listip.cfg"));
        return false;
    }
    return true;
}
