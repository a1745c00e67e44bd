/*
 * Collects map names for the launch window from loose .bsp files and from pack files, first in the
 * game directory and then in baseq2. ListMaps turns each listed file name into a map name by
 * cutting it at its first .bsp. AllMaps and AddMapsOf call it along with GetMapsFromPak, gather
 * names that are not valid local text into one list, and log that list at the end. AllMaps can
 * also pass listing probes and report through MapFileSeen which directory holds one map file. The
 * rest read switches and the Sort Maps setting and pick a random map.
 */
#include "content/maplist.h"

#include "content/scanpakfile.h"
#include "launch/programstate.h"
#include "platform/settingsstore.h"
#include "platform/winpath.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>

namespace {

const QString BaseDir = QStringLiteral("baseq2");

bool IsBaseDir(const QString& dir) {
    return dir.toLower() == BaseDir;
}

// The number a text starts with, as Basic's Val reads it: leading blanks skipped, then an
// optional sign, digits and a decimal part; 0 when there is none.
double LeadingNumber(const QString& text) {
    // Examples: " 1.5x" gives 1.5 and "1" gives 1. For "abc", "" or "+" the captured text does not
    // convert, so the result is 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d*\\.?\\d*)"));
    const QString digits = number.match(text).captured(1);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

bool IsUpper(QChar c, char16_t upper) {
    const char16_t unit = c.unicode();
    // For ASCII, clearing bit 0x20 maps a lower-case letter onto its capital, so 'b' (0x62)
    // becomes 'B' (0x42). Any other character counts when its upper case is that letter.
    return unit < 0x80 ? (unit & ~0x20) == upper : c.toUpper() == QChar(upper);
}

// Where ".BSP" first occurs in the upper-cased name; -1 when it does not.
qsizetype FirstBspExtension(QStringView name) {
    for (qsizetype i = 0; i + 4 <= name.size(); ++i) {
        if (name[i] == u'.' && IsUpper(name[i + 1], u'B') && IsUpper(name[i + 2], u'S') &&
            IsUpper(name[i + 3], u'P'))
            return i;
    }
    return -1;
}

} // namespace

void ListMaps(const QString& dir, QStringList& maps, QStringList* undecodable,
              platform::ListingProbe* probe) {
    QStringList unreadable;
    QStringList files = platform::ListDirectory(dir + QStringLiteral("\\maps\\*.bsp"),
                                                platform::ListFilter::OrdinaryFiles,
                                                undecodable ? &unreadable : nullptr, probe);
    for (const QString& name : unreadable)
        undecodable->append(dir + QStringLiteral("\\maps\\") + name);
    for (QString& file : files) {
        const qsizetype extension = FirstBspExtension(file);
        // Example: "q2dm1.bsp" is cut at 5 into "q2dm1". A name starting with ".bsp" (index 0) or
        // holding no ".bsp" (-1) is dropped.
        if (extension > 0) {
            file.truncate(extension);
            maps.append(std::move(file));
        }
    }
}

QStringList AllMaps(const ProgramState& state, const QString& patchName, bool addIdMaps,
                    MapFileSeen* seen) {
    state.DebugLog(QStringLiteral("Listing maps..."));
    // A map file named without a directory part and ending in ".bsp" can only be an entry
    // the listing meets.
    std::optional<platform::ListingProbe> inGameDir;
    std::optional<platform::ListingProbe> inBaseDir;
    if (seen != nullptr && seen->fileName.endsWith(QStringLiteral(".bsp"), Qt::CaseInsensitive) &&
        !seen->fileName.contains(QLatin1Char('\\')) && !seen->fileName.contains(QLatin1Char('/'))) {
        inGameDir = platform::ListingProbe{seen->fileName};
        inBaseDir = platform::ListingProbe{seen->fileName};
    }
    QStringList maps;
    QStringList unreadable;
    // The order is the game directory's loose maps and then its packs, followed by the same for
    // baseq2.
    ListMaps(patchName, maps, &unreadable, inGameDir ? &*inGameDir : nullptr);
    if (addIdMaps)
        GetMapsFromPak(patchName, maps, &unreadable);
    if (!IsBaseDir(patchName)) {
        ListMaps(BaseDir, maps, &unreadable, inBaseDir ? &*inBaseDir : nullptr);
        if (addIdMaps)
            GetMapsFromPak(BaseDir, maps, &unreadable);
    } else if (patchName == BaseDir && inGameDir) {
        // Only the exact spelling "baseq2" is taken as the same directory for the probe.
        inBaseDir = inGameDir; // the same directory, listed once
    } else {
        inBaseDir.reset(); // a case twin of baseq2 stands for another directory, not listed
    }
    if (seen != nullptr) {
        seen->patchName = patchName;
        // A directory that was not probed stays unknown, so MapToolTip given this `seen` falls
        // back to looking the file up.
        seen->inGameDir = inGameDir ? std::optional<bool>(inGameDir->found) : std::nullopt;
        seen->inBaseDir = inBaseDir ? std::optional<bool>(inBaseDir->found) : std::nullopt;
    }
    LogUndecodableNames(state, QStringLiteral("map"), unreadable);
    return maps;
}

bool AddMapsAllowed(const ProgramState& state) {
    return state.Go() != ProgramState::GoMode::Now &&
           !state.SwitchPresent(QStringLiteral("/nomap"));
}

void AddMapsOf(QString& dirToUse, const ProgramState& state, bool addIdMaps, QStringList& maps) {
    dirToUse = dirToUse.trimmed();
    QStringList unreadable;
    ListMaps(dirToUse, maps, &unreadable);
    if (addIdMaps && state.CommandLine().toLower() != QLatin1String("/nopak"))
        GetMapsFromPak(dirToUse, maps, &unreadable);
    LogUndecodableNames(state, QStringLiteral("map"), unreadable);
}

bool AddMapsResult(const QString& dirToUse, qsizetype mapCount) {
    return IsBaseDir(dirToUse) || mapCount > 0;
}

bool SortMapsRequested() {
    const QString value = platform::ReadSetting(AppTitle, QStringLiteral("Settings"),
                                                QStringLiteral("Sort Maps"), QStringLiteral("0"));
    // Any text that reads as 1, such as "1", "1.0" or " 1 ", turns sorting on. The default "0" and
    // any other number leave it off.
    return LeadingNumber(value) == 1.0;
}

QString RandomMap(const QStringList& maps) {
    if (maps.isEmpty())
        return QString();
    // bounded gives an index from 0 to size - 1.
    return maps.at(QRandomGenerator::global()->bounded(maps.size()));
}
