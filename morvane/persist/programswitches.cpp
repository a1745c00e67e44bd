/*
 * Carries out the program's command-line switches against the launch window through SwitchActions.
 * ProcessCommandLine runs three steps in order: /use: loads a profile, the value switches are
 * applied to a copy of the window's settings, and /go: may launch Quake 2 or start a timer. Any
 * step can close the program, so actions.Ended() is checked after each one. MapToUse turns a /map:
 * value into a map name. It may ask for one, or copy a map file into baseq2 when neither baseq2
 * nor the current mod has it. FileTypeDir and WaitDelay are small helpers for those steps.
 */
#include "persist/programswitches.h"

#include "content/mapfiles.h"
#include "launch/dmflags.h"
#include "launch/fieldchecks.h"
#include "launch/helpers.h"
#include "launch/leadingnumber.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/fileops.h"
#include "platform/winpath.h"

#include <QDir>

#include <cmath>

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;
using ValueCase = ProgramState::ValueCase;

// A "/map:" value holding a backslash names a file. Elsewhere than on Windows so does one
// holding a slash, unless it is a relative name that is no file in the Quake 2 directory: then
// it names a map in a folder under "maps" ("dm/arena"), loose or in a pack file, as a slash
// does on Windows.
bool IsFilePath(const QString& value) {
#ifdef Q_OS_WIN
    return value.contains(QLatin1Char('\\'));
#else
    if (value.contains(QLatin1Char('\\')))
        return true;
    if (!value.contains(QLatin1Char('/')))
        return false;
    return value.startsWith(QLatin1Char('/')) || value.startsWith(QLatin1Char('~')) ||
           FileExists(value);
#endif
}

// Where a copied file goes, as a box shows it: the host's own separators throughout.
QString CopyTargetText(const QString& sub, const QString& name) {
    // For example, a sub of "maps\" and the name "q2dm1.bsp" give the current directory followed
    // by baseq2/maps/q2dm1.bsp, in the host's separators.
    return QDir::toNativeSeparators(platform::CurrentDirectory() + QStringLiteral("/baseq2/") +
                                    QString(sub).replace(QLatin1Char('\\'), QLatin1Char('/')) +
                                    name);
}

// A name the engine would split or cut: it reads ";" and line ends as command ends and '"'
// as the end of a quoted value; other control characters have no business in a file name.
bool FileNameReachesEngine(const QString& path, const QString& name) {
    // The whole path is checked, not only the name, because the full path is what the copy and the
    // messages use.
    for (QChar c : path) {
        if (c == QLatin1Char(';') || c == QLatin1Char('"') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            return false;
    }
    // The name also has to pass ValidMapName and must not be empty.
    return !name.isEmpty() && ValidMapName(name);
}

void UseProfile(const ProgramState& state, Prompter& prompter, const SwitchActions& actions) {
    state.DebugLog(QStringLiteral("\t/use: used..."));
    QString path = state.SwitchValue(QStringLiteral("/use:"), ValueCase::Path);
    // ".mvn" is added only when the given path does not exist and does not already end in .mvn, in
    // any case. For example, "dm" becomes "dm.mvn", while an existing file without an extension is
    // used as given.
    if (!FileExists(path) && !path.right(4).toLower().endsWith(QLatin1String(".mvn")))
        path += QStringLiteral(".mvn");
    if (FileExists(path)) {
        state.DebugLog(QStringLiteral("\tloading settings from file..."));
        actions.LoadProfile(path);
        return;
    }
    state.DebugLog(QStringLiteral("\t#/use: files not found, closing Morvane"));
    // Cancel closes the program. OK goes on with the settings the window already has, so the
    // remaining switches still apply.
    if (prompter.Message(Icon::Critical, QStringLiteral("Settings File Does Not Exist"),
                         QStringLiteral("The Morvane settings file specified in the command "
                                        "line\r\ndoes not exist (") +
                             path + QStringLiteral(")."),
                         Buttons::OkCancel) == Answer::Cancel)
        actions.Close();
}

// Steps "/dmflag:" to "/map:" on the settings; false when the program must close.
bool ApplySwitchValues(const ProgramState& state, Prompter& prompter, LaunchSettings& s) {
    const auto present = [&state](const char* name) {
        return state.SwitchPresent(QLatin1String(name));
    };
    const auto value = [&state](const char* name) {
        return state.SwitchValue(QLatin1String(name));
    };
    if (present("/dmflag:")) {
        state.DebugLog(QStringLiteral("\tsetting command line dmflags..."));
        // Only the leading number of the value is used, through LeadingNumber.
        SetDMFlags(s, LeadingNumber(value("/dmflag:")));
    }
    if (present("/mod:")) {
        const QString mod = value("/mod:");
        // An empty value clears the mod. A mod that is not found leaves the current one in place
        // when the user answers OK, and stops the program on Cancel.
        if (mod.isEmpty() || FileExists(mod)) {
            s.cboPatchName = mod;
            state.DebugLog(QStringLiteral("\tsetting command line mod..."));
        } else if (prompter.Message(Icon::Critical, QStringLiteral("MOD Not Found"),
                                    "The '" + mod +
                                        "' mod specified in the command line was not "
                                        "found\r\nin the Quake directory.",
                                    Buttons::OkCancel) == Answer::Cancel) {
            state.DebugLog(QStringLiteral("\t#mod not found, closing Morvane"));
            return false;
        }
    }
    // These three values are copied into their text fields as given, with no check.
    const struct {
        const char* name;
        const char* line;
        QString LaunchSettings::*field;
    } texts[] = {
        {"/fraglimit:", "\tsetting command line fraglimit...", &LaunchSettings::txtFrag},
        {"/timelimit:", "\tsetting command line time limit...", &LaunchSettings::txtTime},
        {"/maxclients:", "\tsetting command line max clients...", &LaunchSettings::txtMaxPlayers},
    };
    for (const auto& t : texts) {
        if (present(t.name)) {
            state.DebugLog(QLatin1String(t.line));
            s.*t.field = value(t.name);
        }
    }
    if (present("/hostname:")) {
        state.DebugLog(
            QStringLiteral("\tsetting command line host name and enabling multiplayer options"));
        s.cboHostName = value("/hostname:");
        s.chkMPOptions = 1;
    }
    // The order of the steps matters. When both switches are given, /hostgame comes later and
    // wins. /multi: comes after all the switches that turn multiplayer on, so it has the last
    // word.
    if (present("/joingame")) {
        state.DebugLog(QStringLiteral("\tsetting Morvane for joining a game..."));
        s.optHost = {false, true};
        s.chkMPOptions = 1;
    }
    if (present("/hostgame")) {
        state.DebugLog(QStringLiteral("\tsetting Morvane for hosting a game..."));
        s.optHost = {true, false};
        s.chkMPOptions = 1;
    }
    if (present("/multi:")) {
        const QString multi = value("/multi:");
        // Only these three exact words turn multiplayer off. Any other value, an empty one
        // included, turns it on.
        const bool off = multi == QLatin1String("no") || multi == QLatin1String("off") ||
                         multi == QLatin1String("false");
        s.chkMPOptions = off ? 0 : 1;
        state.DebugLog(off ? QStringLiteral("\tforcing multiplayer options to OFF...")
                           : QStringLiteral("\tforcing multiplayer options to ON..."));
    }
    if (present("/addcom:")) {
        state.DebugLog(QStringLiteral("\tadding /addcom: text to Quake2 command line..."));
        s.cboAddidCommand = value("/addcom:");
    }
    if (present("/map:")) {
        state.DebugLog(QStringLiteral("\tsetting command line map..."));
        // /map: runs last, so PatchName sees any mod that /mod: set. A value that is not a file
        // path is lowercased before MapToUse gets it.
        const QString raw = state.SwitchValue(QStringLiteral("/map:"), ValueCase::Path);
        const std::optional<QString> map = MapToUse(IsFilePath(raw) ? raw : raw.toLower(),
                                                    s.cboMapName, PatchName(s), state, prompter);
        if (!map)
            return false;
        s.cboMapName = *map;
    }
    return true;
}

void ShowWaitError(Prompter& prompter) {
    prompter.Message(Icon::Critical, QStringLiteral("/go:wait x Failed!"),
                     QStringLiteral("/go:wait x failed: unable to detremin delay\r\n"
                                    "Note x MUST be at least 1"));
}

void Go(const ProgramState& state, Prompter& prompter, const SwitchActions& actions) {
    // /end is read before the launch so that it can close the program afterwards, unless the
    // launch has already ended it.
    const bool end = state.SwitchPresent(QStringLiteral("/end"));
    switch (state.Go()) {
    case ProgramState::GoMode::None:
        return;
    case ProgramState::GoMode::Now:
        state.DebugLog(QStringLiteral("\t/go:now used, launching Quake2..."));
        actions.RunQuake();
        if (end && !actions.Ended()) {
            state.DebugLog(QStringLiteral("\t/end used, closing Morvane..."));
            actions.Close();
        }
        return;
    case ProgramState::GoMode::Ask:
        state.DebugLog(QStringLiteral("\t/go:ask used. asking to launch quake2..."));
        // Only Yes launches. No carries on loading with the settings already applied.
        if (prompter.Message(Icon::Question, QStringLiteral("Start Now?"),
                             QStringLiteral("Launch Quake2 with these settings now?"),
                             Buttons::YesNo) == Answer::Yes) {
            state.DebugLog(QStringLiteral("\t\tYES - launching Quake2..."));
            actions.RunQuake();
            if (end && !actions.Ended()) {
                state.DebugLog(QStringLiteral("\t\t/end used closing Morvane..."));
                actions.Close();
            }
        } else {
            state.DebugLog(QStringLiteral("\t\tNO - continueing to load Morvane..."));
        }
        return;
    case ProgramState::GoMode::Wait: {
        state.DebugLog(QStringLiteral("\t/go:wait used..."));
        const std::optional<int> delay = WaitDelay(state);
        // Two cases differ here. A line that is not "/go:wait x" closes the program after the
        // error. A delay that works out to 0 only shows the error, and the program carries on
        // without a timer.
        if (!delay) {
            state.DebugLog(QStringLiteral("\t\t#unable to work out wait time, closing Morvane"));
            ShowWaitError(prompter);
            actions.Close();
        } else if (*delay < 1) {
            ShowWaitError(prompter);
        } else {
            state.DebugLog(QStringLiteral("\t\tStarting timer to launch quake2..."));
            actions.Wait(*delay);
        }
        return;
    }
    case ProgramState::GoMode::Unknown:
        state.DebugLog(QStringLiteral("\tinvalid /go: command"));
        prompter.Message(Icon::None, QString(),
                         QStringLiteral("/go: command line option not understood. /go: usage "
                                        "is :\r\n/go:<now|ask|wait x>\r\n"
                                        "Where x is the number of seconds to wait"));
        return;
    }
}

} // namespace

void ProcessCommandLine(const ProgramState& state, Prompter& prompter,
                        const SwitchActions& actions) {
    state.DebugLog(QStringLiteral("Processing full command line..."));
    if (state.SwitchPresent(QStringLiteral("/use:"))) {
        // Cancel in UseProfile may have closed the program, so nothing else should run.
        UseProfile(state, prompter, actions);
        if (actions.Ended())
            return;
    }
    // The settings are read after any profile has been loaded, so the switches override the
    // profile's values.
    const LaunchSettings before = actions.ReadSettings();
    LaunchSettings settings = before;
    const bool goOn = ApplySwitchValues(state, prompter, settings);
    // The settings are written back only when a switch changed them. This happens even when a
    // later switch stops the program, so the values set before that switch are kept.
    if (settings != before)
        actions.ApplySettings(settings);
    if (!goOn) {
        actions.Close();
        return;
    }
    Go(state, prompter, actions);
    if (actions.Ended())
        return;
    state.DebugLog(QStringLiteral("completed command line..."));
}

std::optional<QString> MapToUse(const QString& value, const QString& currentMap,
                                const QString& patchName, const ProgramState& state,
                                Prompter& prompter) {
    QString map = value;
    // A value of "?" asks for the map, with the current map offered as the default. An empty
    // answer or a cancel stops the program.
    if (map == QLatin1String("?")) {
        state.DebugLog(QStringLiteral("\tmap = ?, bringing up map requester"));
        map = prompter.Input(QStringLiteral("Enter the name of the map"),
                             QStringLiteral("Enter The Map Name"), currentMap);
        if (map.isEmpty()) {
            state.DebugLog(QStringLiteral("\tno map, closing Morvane..."));
            return std::nullopt;
        }
    } else if (IsFilePath(map)) {
        state.DebugLog(QStringLiteral("\tmap name contains path..."));
        const QString name = FileNamePart(map);
        const QString sub = FileTypeDir(map);
        if (!FileNameReachesEngine(map, name)) {
            state.DebugLog(QStringLiteral("\t#map file name not usable, closing Morvane..."));
            prompter.Message(Icon::Critical, "Can't Use '" + name + "'",
                             "The file '" + map +
                                 "'\r\ncan't be passed to Quake2: its name holds a character "
                                 "Quake2 can't take\r\n(one of \\ / : < > | ; ? \" * or a "
                                 "control character).");
            return std::nullopt;
        }
        state.DebugLog("\tmap file name : " + name);
        state.DebugLog("\tmap path : " + sub);
        state.DebugLog(QStringLiteral("\tchecking baseq2..."));
        // The map is looked for first in baseq2, then in the current mod folder, both under the
        // sub-folder its extension gives. It is copied only when neither has it.
        const QString target = "baseq2\\" + sub + name;
        if (FileExists(target)) {
            state.DebugLog(QStringLiteral("\tmap found in baseq2, no need to copy"));
        } else {
            state.DebugLog(QStringLiteral("\tmap not found, checking current mod dir..."));
            if (FileExists(patchName + "\\" + sub + name)) {
                state.DebugLog(QStringLiteral("\tmap found in current mod dir, no need to copy"));
            } else {
                state.DebugLog(QStringLiteral("\tfile not found, copying to baseq2..."));
                const QString directory = "baseq2\\" + DropRight(sub, 1);
                // The folder is created only for a file type that has one and only when it is
                // missing. A failure here shows up as the copy failing.
                if (!sub.isEmpty() && !platform::IsDirectory(directory)) {
                    state.DebugLog("\tno " + sub + " in baseq2, creating one...");
                    platform::CreateDirectory(directory);
                }
                state.DebugLog(QStringLiteral("\tcopying file..."));
                if (!platform::CopyFile(map, target, false)) {
                    state.DebugLog(QStringLiteral("\terror copying map, closing Morvane..."));
                    prompter.Message(Icon::Critical, "Can't Copy '" + name + "'",
                                     "Error copying '" + map + "'\r\nto '" +
                                         CopyTargetText(sub, name) + "'");
                    return std::nullopt;
                }
                // The original file is deleted only after a successful copy. When the map was
                // already in place, the original stays. A failed delete only warns and loading
                // continues.
                if (state.SwitchPresent(QStringLiteral("/delfile"))) {
                    state.DebugLog(
                        QStringLiteral("\t/delfile in command line, deleting origonal file..."));
                    if (!platform::DeleteFile(map)) {
                        state.DebugLog(
                            QStringLiteral("\terror deleting, continue to load Morvane...."));
                        prompter.Message(Icon::Critical, "Can't Delete " + name,
                                         "Unable to delete " + map);
                    }
                }
            }
        }
        // From here on, only the file name is used, so the launch refers to the copy and not to
        // the original path.
        map = name;
    }
    // A trailing ".bsp" in any case is dropped. For example, "q2dm1.BSP" gives "q2dm1". Other
    // extensions, such as ".dm2", stay in the name.
    if (map.right(4).toLower() == QLatin1String(".bsp"))
        map.chop(4);
    state.DebugLog(QStringLiteral("\tcompleted map procesing..."));
    return map;
}

QString FileTypeDir(const QString& fileName) {
    // The type is judged by the last four characters alone, in any case. A file of any other type
    // gets no sub-folder and goes straight into baseq2.
    const QString type = fileName.right(4).toLower();
    if (type == QLatin1String(".bsp"))
        return QStringLiteral("maps\\");
    if (type == QLatin1String(".dm2"))
        return QStringLiteral("demos\\");
    if (type == QLatin1String(".cin"))
        return QStringLiteral("video\\");
    return QString();
}

std::optional<int> WaitDelay(const ProgramState& state) {
    const QString line = state.LineFromSwitch(QStringLiteral("/go:"));
    const QString wait = QStringLiteral("/go:wait ");
    // Any /go: line that does not start with "/go:wait " gives nothing, which Go treats as a
    // reason to close the program.
    if (!line.startsWith(wait, Qt::CaseInsensitive))
        return std::nullopt;
    const double delay = LeadingNumber(line.mid(wait.size()).trimmed());
    // A delay that is not finite, below 0.5 or at least 32767.5 gives 0. Go reports this as an
    // error without closing the program. Any other delay is rounded by RoundToEven.
    if (!std::isfinite(delay) || delay >= 32767.5 || delay < 0.5)
        return 0;
    return RoundToEven(delay);
}
