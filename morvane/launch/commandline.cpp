#include "launch/commandline.h"

#include "launch/activemod.h"
#include "launch/enginenames.h"
#include "launch/enginetext.h"
#include "launch/fieldchecks.h"
#include "launch/helpers.h"
#include "launch/serverconfig.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QDir>

namespace {

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A directory in double quotes when it holds a blank, so that it stays one argument of the
// engine. (Engines that turn "+set" back into console text without the quotes find one word
// too many and leave the value as it was: the base directory stays the one they were started
// in, the Quake 2 directory. Unquoted, the first word alone would be taken.)
QString QuotedIfBlank(const QString& directory) {
    return directory.contains(QLatin1Char(' ')) ? Quoted(directory) : directory;
}

// " +set cddir <CD>\install\data" only when that directory exists: current engines refuse to
// start when cddir names a directory that is not there. The base directory always goes. The
// values that go are added to `values` when it is given.
QString CdPiece(const LauncherOptions& options, const QString& quake2Directory,
                QList<EngineValue>* values) {
    QString cd;
    const QString cdData = options.CDLetter.trimmed() + QStringLiteral("\\install\\data");
    if (platform::IsDirectory(cdData)) {
        cd = QStringLiteral(" +set cddir ") + QuotedIfBlank(cdData);
        if (values) {
            values->append({QStringLiteral("CD drive"), cdData});
        }
    }
    if (values) {
        values->append({QStringLiteral("Quake2 directory"), quake2Directory});
    }
    return cd + QStringLiteral(" +set basedir ") + QuotedIfBlank(quake2Directory);
}

// The file names the active MAD and Entities pages put on the line.
void AppendModValues(const LaunchSettings& settings, QList<EngineValue>& values) {
    if (MADActive(settings)) {
        values.append({QStringLiteral("MAD MOTD File"), settings.txtMAD_MOTD});
        values.append({QStringLiteral("MAD Map Cycle File"), settings.txtMAD_MapFile});
    }
    if (EntitiesActive(settings)) {
        values.append({QStringLiteral("Entities MOTD File"), settings.txtEntMOTD});
        values.append({QStringLiteral("Entities Map Cycle File"), settings.txtEnt_MapsFile});
    }
}

// The first address-book entry whose alias equals the host text without regard to case.
const AddressBookEntry* AliasEntry(const QString& hostText, const AddressBook& addressBook) {
    for (const AddressBookEntry& entry : addressBook) {
        if (entry.alias.compare(hostText, Qt::CaseInsensitive) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::optional<QString> ComString(LaunchSettings& settings, const LauncherOptions& options,
                                 const AddressBook& addressBook, const QString& quake2Directory,
                                 const ProgramState& state, Prompter& prompter) {
    state.DebugLog(QStringLiteral("Setting Quake2 command line before launch..."));
    const bool multiplayer = settings.chkMPOptions == 1;
    QList<EngineValue> values;

    const QString exe = QStringLiteral("Quake2.exe ");

    QString game;
    if (!settings.cboPatchName.isEmpty()) {
        const QString gameDir = EngineGameDir(settings.cboPatchName);
        values.append({QStringLiteral("Game dir"), gameDir, true});
        game = QStringLiteral("+set game ") + Quoted(gameDir);
    }
    if (!settings.cboAddidCommand.isEmpty()) {
        game += QLatin1Char(' ') + settings.cboAddidCommand + QLatin1Char(' ');
    }
    if (!options.AlwaysExecCFG.isEmpty() && options.AlwaysExecCFG != QLatin1String("[none]")) {
        const QString config = options.AlwaysExecCFG.trimmed();
        values.append(
            {QStringLiteral("When running Quake always execute this file"), config, true});
        game += QStringLiteral(" +exec ") + config;
    }

    QString join;
    if (settings.Joining()) {
        join = HowToJoin(settings, addressBook);
        if (multiplayer && !settings.cboHostName.isEmpty()) {
            const AddressBookEntry* entry = AliasEntry(settings.cboHostName, addressBook);
            values.append(entry ? EngineValue{"Address of " + entry->alias, entry->address}
                                : EngineValue{QStringLiteral("Hostname"), settings.cboHostName});
        }
    }

    QString server;
    QString dm;
    QString maxc;
    QString cfg;
    if (settings.Hosting()) {
        if (settings.ListenServer) {
            server = QStringLiteral(" +set listen 1");
        } else if (settings.DedicatedServer) {
            server = QStringLiteral(" +set dedicated 1 ");
        }
        dm = QStringLiteral(" +set deathmatch 1 ");
        maxc = QStringLiteral(" +set maxclients ") + MaxPlayersValue(settings.txtMaxPlayers);
        cfg = QStringLiteral(" +exec MvnServer.cfg ");
    }

    const QString cd = CdPiece(options, quake2Directory, multiplayer ? nullptr : &values);
    QString map;
    if (!settings.cboMapName.isEmpty()) {
        const QString mapName = EngineMapName(settings.cboMapName, PatchName(settings));
        if (!multiplayer) {
            values.append({QStringLiteral("Map"), mapName});
        }
        map = QStringLiteral(" +map ") + Quoted(mapName);
    }
    const QString mods = PatchComString(settings);
    AppendModValues(settings, values);

    if (!CheckEngineValues(values, state, prompter)) {
        return std::nullopt;
    }
    if (settings.Hosting()) {
        // A single-player line does not refer to the file: only a hosted game needs it whole.
        const ServerConfigWrite config =
            MakeServerConfig(ServerConfigPath, settings, options, state, prompter);
        if (config == ServerConfigWrite::Refused ||
            (config == ServerConfigWrite::Failed && multiplayer)) {
            return std::nullopt;
        }
    }

    const QString line = multiplayer ? exe + game + join + dm + maxc + server + mods + cfg
                                     : exe + game + cd + mods + map;
    return ReplaceText(line.trimmed(), QStringLiteral("  "), QStringLiteral(" "));
}

QString QuakeDirectoryText() {
    return QDir::toNativeSeparators(platform::CurrentDirectory());
}

QString HowToJoin(const LaunchSettings& settings, const AddressBook& addressBook) {
    if (settings.cboHostName.isEmpty()) {
        return QStringLiteral(" +menu_joinserver ");
    }
    return QStringLiteral(" +connect ") + AddressToUse(settings.cboHostName, addressBook);
}

QString AddressToUse(const QString& hostText, const AddressBook& addressBook) {
    const AddressBookEntry* entry = AliasEntry(hostText, addressBook);
    return Quoted(entry ? entry->address : hostText);
}

QString PatchComString(const LaunchSettings& settings) {
    QString tokens;
    if (ArmourActive(settings)) {
        tokens += ArmourComString(settings);
    }
    if (MADActive(settings)) {
        tokens += MADComString(settings);
    }
    if (EntitiesActive(settings)) {
        tokens += EntitiesComString(settings);
    }
    return tokens;
}

QString ArmourComString(const LaunchSettings& settings) {
    if (settings.chkArmourCapture == 1) {
        return QStringLiteral(" +set captrue 1 ");
    }
    if (settings.chkArmourArena == 1) {
        return QStringLiteral(" +set arena 1 ");
    }
    return QString();
}

QString MADComString(const LaunchSettings& settings) {
    QString tokens = QStringLiteral(" +set file_motd ") + Quoted(settings.txtMAD_MOTD) +
                     QStringLiteral(" +set file_maps ") + Quoted(settings.txtMAD_MapFile);
    if (settings.chkMADCTF == 1) {
        tokens += QStringLiteral(" +set captrue 1 ");
    }
    return tokens;
}

QString EntitiesComString(const LaunchSettings& settings) {
    return QStringLiteral(" +set file_motd ") + Quoted(settings.txtEntMOTD) +
           QStringLiteral(" +set file_maps ") + Quoted(settings.txtEnt_MapsFile);
}
