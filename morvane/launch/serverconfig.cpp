/*
 * Builds the server config text from the launch settings and launcher options and writes it as one
 * file. MakeServerConfig first logs and checks the values of ServerConfigValues. Only then does it
 * build the lines with ServerConfigLines, end each with CR LF in the local 8-bit encoding and hand
 * the bytes to WriteFileAtomically. ServerConfigValues lists the same settings-based values that
 * the lines carry (hostname, limits, password, Armour values, map), so the check sees what will be
 * written, with the map in its engine form. Groups are separated by empty lines, and the ban
 * list's place depends on whether there is a map line.
 */
#include "launch/serverconfig.h"

#include "launch/activemod.h"
#include "launch/dmflags.h"
#include "launch/enginenames.h"
#include "launch/enginetext.h"
#include "launch/helpers.h"
#include "platform/atomicwrite.h"
#include "platform/winpath.h"

namespace {

// Wraps the text in double quotes, adding nothing else.
QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QStringList ServerConfigLines(LaunchSettings& settings, const LauncherOptions& options,
                              Prompter& prompter) {
    QStringList lines;
    lines << QStringLiteral("//Server Settings");
    // With no hostname the server is named "Unnamed " + AppTitle + " Server".
    const QString hostName = settings.cboHostName.isEmpty()
                                 ? QStringLiteral("Unnamed ") + AppTitle + QStringLiteral(" Server")
                                 : settings.cboHostName;
    lines << QStringLiteral("set hostname ") + Quoted(hostName);
    // Only the exact text "0" leaves the limit out; "00" or " 0" is written as it stands.
    if (settings.txtFrag != QLatin1String("0")) {
        lines << QStringLiteral("set fraglimit ") + settings.txtFrag;
    }
    if (settings.txtTime != QLatin1String("0")) {
        lines << QStringLiteral("set timelimit ") + settings.txtTime;
    }
    // PatchDMFlags may prompt and change the settings, which is why they are not const here.
    lines << QStringLiteral("dmflags ") + FormatFlagValue(PatchDMFlags(settings, prompter));
    if (settings.chkPassword == 1) {
        // The password goes in without quotes.
        lines << QStringLiteral("set password ") + settings.txtPassword;
    }
    lines << QString();

    lines << QStringLiteral("//Allow donwloads settings")
          << QStringLiteral("set allow_download %1").arg(options.allow_download)
          << QStringLiteral("set allow_download_players %1").arg(options.allow_download_players)
          << QStringLiteral("set allow_download_models %1").arg(options.allow_download_models)
          << QStringLiteral("set allow_download_sounds %1").arg(options.allow_download_sounds)
          << QStringLiteral("set allow_download_maps %1").arg(options.allow_download_maps)
          << QString();

    lines << QStringLiteral("//mesage flood settings")
          << QStringLiteral("set flood_msgs %1").arg(options.flood_msgs)
          << QStringLiteral("set flood_persecond %1").arg(options.flood_persecond)
          << QStringLiteral("set flood_waitdelay %1").arg(options.flood_waitdelay) << QString();

    // A ban list is used when listip.cfg lies in the patch directory or in baseq2.
    const bool banList = FileExists(PatchName(settings) + QStringLiteral("\\listip.cfg")) ||
                         FileExists(QStringLiteral("baseq2\\listip.cfg"));
    const QStringList banLines = {QStringLiteral("//exec ip ban list"),
                                  QStringLiteral("exec listip.cfg")};
    // "sv addip" needs the game library, which only the map command loads: before a map line
    // every entry would fail with "No game loaded.". Commands after "map" run once the map is
    // up, so the ban list goes after it; without a map line it stays in its own group here.
    const bool hasMap = !settings.cboMapName.isEmpty();
    // Without a map line the ban-list lines form their own group here, followed by an empty line.
    if (banList && !hasMap) {
        lines << banLines << QString();
    }

    // The first active mod page decides; only Armour has lines of its own, MAD and Entities
    // carry their settings on the command line.
    if (ArmourActive(settings)) {
        // This group has no trailing empty line, so a map line follows it directly.
        lines << QStringLiteral("//Armour Back Settings")
              << QStringLiteral("set maxrunes ") + settings.txtMaxRunes
              << QStringLiteral("set numteams ") + settings.txtArmourMaxNumTeams
              << QStringLiteral("set teamsize ") + settings.txtArmourMaxTeamSize;
    }

    if (hasMap) {
        // With a map and a ban list the file ends in: map line, empty line, "//exec ip ban list",
        // "exec listip.cfg".
        lines << QStringLiteral("map ") +
                     Quoted(EngineMapName(settings.cboMapName, PatchName(settings)));
        if (banList) {
            lines << QString() << banLines;
        }
    }
    return lines;
}

QList<EngineValue> ServerConfigValues(const LaunchSettings& settings) {
    // The hostname is checked as typed, even when empty, not as the "Unnamed" default written for
    // it.
    QList<EngineValue> values = {{QStringLiteral("Hostname"), settings.cboHostName}};
    if (settings.txtFrag != QLatin1String("0")) {
        values.append({QStringLiteral("Frag Limit"), settings.txtFrag});
    }
    if (settings.txtTime != QLatin1String("0")) {
        values.append({QStringLiteral("Time Limit"), settings.txtTime});
    }
    if (settings.chkPassword == 1) {
        values.append({QStringLiteral("Password"), settings.txtPassword});
    }
    if (ArmourActive(settings)) {
        values.append({QStringLiteral("Max Number of Powerups"), settings.txtMaxRunes});
        values.append({QStringLiteral("Max Number of Teams"), settings.txtArmourMaxNumTeams});
        values.append({QStringLiteral("Max Team Size"), settings.txtArmourMaxTeamSize});
    }
    if (!settings.cboMapName.isEmpty()) {
        // The map is checked in the same engine form that the map line carries.
        values.append(
            {QStringLiteral("Map"), EngineMapName(settings.cboMapName, PatchName(settings))});
    }
    return values;
}

ServerConfigWrite MakeServerConfig(const QString& path, LaunchSettings& settings,
                                   const LauncherOptions& options, const ProgramState& state,
                                   Prompter& prompter) {
    state.DebugLog(QStringLiteral("Making MvnServer.cfg file..."));
    // Checking comes before building the lines, so a refused value writes nothing and raises no
    // dmflags prompt.
    if (!CheckEngineValues(ServerConfigValues(settings), state, prompter)) {
        return ServerConfigWrite::Refused;
    }
    QByteArray bytes;
    for (const QString& line : ServerConfigLines(settings, options, prompter)) {
        // Every line, the last one included, ends with CR LF.
        bytes += line.toLocal8Bit() + "\r\n";
    }
    // The Windows-form path is resolved to the host path. A failed write leaves the old file in
    // place.
    if (platform::WriteFileAtomically(platform::ResolvePath(path), bytes)) {
        return ServerConfigWrite::Written;
    }
    state.DebugLog(QStringLiteral("\t# error writing MvnServer.cfg"));
    prompter.Message(Prompter::Icon::Information, QStringLiteral("Error Writing Settings File"),
                     QStringLiteral("Error writing server config file ") + path +
                         QStringLiteral("\r\nSome settings may be incorrect"));
    // The caller decides whether a failed write stops the launch.
    return ServerConfigWrite::Failed;
}
