#include "content/maplist.h"

#include "content/scanpakfile.h"
#include "launch/programstate.h"
#include "platform/settingsstore.h"
#include "platform/winpath.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString BaseDir = QStringLiteral("baseq2");

bool IsBaseDir(const QString& dir) {
    return dir.toLower() == BaseDir;
}

// The number a text starts with, as Basic's Val reads it: leading blanks skipped, then an
// optional sign, digits and a decimal part; 0 when there is none.
double LeadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d*\\.?\\d*)"));
    const QString digits = number.match(text).captured(1);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

void ListMaps(const QString& dir, QStringList& maps) {
    const QStringList files = platform::ListDirectory(dir + QStringLiteral("\\maps\\*.bsp"),
                                                      platform::ListFilter::OrdinaryFiles);
    for (const QString& file : files) {
        const qsizetype extension = file.indexOf(QLatin1String(".bsp"), 0, Qt::CaseInsensitive);
        if (extension > 0)
            maps.append(file.left(extension));
    }
}

QStringList AllMaps(const ProgramState& state, const QString& patchName, bool addIdMaps) {
    state.DebugLog(QStringLiteral("Listing maps..."));
    QStringList maps;
    ListMaps(patchName, maps);
    if (addIdMaps)
        GetMapsFromPak(patchName, maps);
    if (!IsBaseDir(patchName)) {
        ListMaps(BaseDir, maps);
        if (addIdMaps)
            GetMapsFromPak(BaseDir, maps);
    }
    return maps;
}

bool AddMapsAllowed(const ProgramState& state) {
    return !state.CommandLineMatches(QStringLiteral("*/go:now*")) &&
           !state.CommandLineMatches(QStringLiteral("*/nomap*"));
}

void AddMapsOf(QString& dirToUse, const ProgramState& state, bool addIdMaps, QStringList& maps) {
    dirToUse = dirToUse.trimmed();
    ListMaps(dirToUse, maps);
    if (addIdMaps && state.CommandLine().toLower() != QLatin1String("/nopak"))
        GetMapsFromPak(dirToUse, maps);
}

bool AddMapsResult(const QString& dirToUse, qsizetype mapCount) {
    return IsBaseDir(dirToUse) || mapCount > 0;
}

bool SortMapsRequested() {
    const QString value = platform::ReadSetting(AppTitle, QStringLiteral("Settings"),
                                                QStringLiteral("Sort Maps"), QStringLiteral("0"));
    return LeadingNumber(value) == 1.0;
}

QString RandomMap(const QStringList& maps) {
    if (maps.isEmpty())
        return QString();
    return maps.at(QRandomGenerator::global()->bounded(maps.size()));
}
