#include "launch/commandline.h"

#include "launch/activemod.h"
#include "launch/helpers.h"
#include "launch/serverconfig.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// " +set cddir <CD>\install\data" only when that directory exists: current engines refuse to
// start when cddir names a directory that is not there. The base directory always goes.
QString CdPiece(const LauncherOptions& options, const QString& quake2Directory) {
    QString cd;
    const QString cdData = options.CDLetter.trimmed() + QStringLiteral("\\install\\data");
    if (platform::IsDirectory(cdData)) {
        cd = QStringLiteral(" +set cddir ") + cdData;
    }
    return cd + QStringLiteral(" +set basedir ") + quake2Directory;
}

} // namespace

QString ComString(LaunchSettings& settings, const LauncherOptions& options,
                  const AddressBook& addressBook, const QString& quake2Directory,
                  const ProgramState& state, Prompter& prompter) {
    state.DebugLog(QStringLiteral("Setting Quake2 command line before launch..."));

    const QString exe = QStringLiteral("Quake2.exe ");

    QString game;
    if (!settings.cboPatchName.isEmpty()) {
        game = QStringLiteral("+set game ") + Quoted(EngineGameDir(settings.cboPatchName));
    }
    if (!settings.cboAddidCommand.isEmpty()) {
        game += QLatin1Char(' ') + settings.cboAddidCommand + QLatin1Char(' ');
    }
    if (!options.AlwaysExecCFG.isEmpty() && options.AlwaysExecCFG != QLatin1String("[none]")) {
        game += QStringLiteral(" +exec ") + options.AlwaysExecCFG;
    }

    QString join;
    if (settings.Joining()) {
        join = HowToJoin(settings, addressBook);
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
        maxc = QStringLiteral(" +set maxclients ") + settings.txtMaxPlayers;
        MakeServerConfig(ServerConfigPath, settings, options, state, prompter);
        cfg = QStringLiteral(" +exec MvnServer.cfg ");
    }

    const QString cd = CdPiece(options, quake2Directory);
    QString map;
    if (!settings.cboMapName.isEmpty()) {
        map = QStringLiteral(" +set map ") + Quoted(settings.cboMapName.toLower());
    }
    const QString mods = PatchComString(settings);

    const QString line = settings.chkMPOptions == 1
                             ? exe + game + join + dm + maxc + server + mods + cfg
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

// An address from the address book file or the host box never carries a double quote (which
// would end the quoted value), a semicolon or a line end into the engine's console.
QString AddressToUse(const QString& hostText, const AddressBook& addressBook) {
    QString address = hostText;
    for (const AddressBookEntry& entry : addressBook) {
        if (entry.alias.compare(hostText, Qt::CaseInsensitive) == 0) {
            address = entry.address;
            break;
        }
    }
    address.remove(QRegularExpression(QStringLiteral("[\";\r\n]")));
    return Quoted(address);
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

QString EngineGameDir(const QString& gameDir) {
#ifdef Q_OS_WIN
    return gameDir;
#else
    if (gameDir.contains(QLatin1Char('\\')) || gameDir.contains(QLatin1Char('/')) ||
        !platform::IsDirectory(gameDir)) {
        return gameDir;
    }
    const QString onDisk = QFileInfo(platform::ResolvePath(gameDir)).fileName();
    return onDisk.compare(gameDir, Qt::CaseInsensitive) == 0 ? onDisk : gameDir;
#endif
}
