/*
 * Runs the pre-launch questions in a fixed order through the prompter, each able to stop the
 * launch by making RunChecks return false. CheckOKRun is the entry point. It skips everything when
 * CheckAllErrors is off or "/nocheck" is given, and it turns a std::exception thrown by a check
 * into a message plus a true result. Settings may be changed along the way (the map name cleared),
 * and the log check hands over to the window through CheckActions and reads the outcome back from
 * state.LaunchAllowed.
 */
#include "launch/prelaunchchecks.h"

#include "launch/helpers.h"
#include "launch/programstate.h"
#include "launch/prompter.h"
#include "platform/winpath.h"

#include <exception>

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using Answer = Prompter::Answer;

// Strips spaces only, not tabs: "  dm1 " becomes "dm1".
QString TrimBlanks(QString text) {
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

bool RunChecks(LaunchSettings& s, ProgramState& state, Prompter& prompter,
               const CheckActions& actions) {
    // Lower-cased copies let the patterns match regardless of case. The settings keep the text as
    // typed.
    QString map = s.cboMapName.toLower();
    const QString extra = s.cboAddidCommand.toLower();
    // True when "+demomap" appears anywhere in the extra command.
    const bool demomap = MatchesPattern(extra, QStringLiteral("*+demomap*"));

    if (demomap && !map.isEmpty()) {
        state.DebugLog(QStringLiteral("\t! +demomap and map name"));
        const Answer answer = prompter.Message(
            Icon::Question, QStringLiteral("Clear Map Name?"),
            QStringLiteral("You have chosen to play a demo.\r\n"
                           "But you have also chosen a map.\r\n"
                           "Quake2 will start on the map and not play the demo.\r\n"
                           "Do you want to clear the map name?"),
            Buttons::YesNoCancel);
        // Cancel stops the launch. No keeps the map and goes on to the next check.
        if (answer == Answer::Cancel)
            return false;
        if (answer == Answer::Yes) {
            s.cboMapName.clear();
            // The local copy is cleared too, so the later checks see no map.
            map.clear();
        }
    }

    // Joining with a ".dm2" map or with "+demomap"; only No stops the launch.
    if ((MatchesPattern(map, QStringLiteral("*.dm2")) || demomap) && s.Joining()) {
        state.DebugLog(QStringLiteral("\t! join game and demo is set in map box"));
        if (prompter.Message(Icon::Question, QStringLiteral("Join Game And Playdemo, Continue?"),
                             QStringLiteral("You have selected to join a game, but\r\n"
                                            "you are also attempting to play a demo."
                                            "Continue running Quake2?"),
                             Buttons::YesNo) == Answer::No)
            return false;
    }

    // The log question comes up only when logging is turned on ("+set logfile" but not "+set
    // logfile 0") and the patch directory already holds an ordinary file named qconsole.log.
    const QString patch = PatchName(s);
    if (MatchesPattern(extra, QStringLiteral("*+set logfile*")) &&
        !MatchesPattern(extra, QStringLiteral("*+set logfile 0*")) &&
        !platform::ListDirectory(patch + QStringLiteral("\\qconsole.log"),
                                 platform::ListFilter::OrdinaryFiles)
             .isEmpty()) {
        state.DebugLog(QStringLiteral("\t! old qconsole.log file and -condebug in command line"));
        // The dialog clears LaunchAllowed when cancelled; the flag is read right after it closes.
        actions.ShowLogFound(patch);
        if (!state.LaunchAllowed)
            return false;
    }

    // A map of blanks only counts as none. The question is asked only when hosting a multiplayer
    // server, not when joining or playing a demo.
    if (TrimBlanks(map).isEmpty() && !demomap && !s.Joining() && s.chkMPOptions == 1) {
        state.DebugLog(QStringLiteral("\t! no map for multiplayer server"));
        if (prompter.Message(Icon::Question, QStringLiteral("No Map, Continue?"),
                             QStringLiteral("No map selected!\r\nAre you sure you want to "
                                            "continue?"),
                             Buttons::YesNo) == Answer::No)
            return false;
    }

    // Both password failures show an OK-only message, move the focus to the password field and
    // stop the launch.
    if (s.chkPassword == 1) {
        if (s.txtPassword.isEmpty()) {
            state.DebugLog(QStringLiteral("\t! pasword enabled but none entered"));
            prompter.Message(Icon::Information, QStringLiteral("No Password!"),
                             QStringLiteral("You must enter a password or disable the password "
                                            "option"));
            actions.FocusPassword();
            return false;
        }
        if (s.txtPassword.contains(QLatin1Char(' ')) || !ValidFileName(s.txtPassword)) {
            state.DebugLog(QStringLiteral("\t! not vallid password"));
            prompter.Message(Icon::Information, QStringLiteral("Not A Valid Password!"),
                             s.txtPassword + QStringLiteral(" is not a valid password!"));
            actions.FocusPassword();
            return false;
        }
    }
    return true;
}

} // namespace

bool CheckOKRun(LaunchSettings& settings, const LauncherOptions& options, ProgramState& state,
                Prompter& prompter, const CheckActions& actions) {
    // When checks are skipped, not even the opening debug line is written.
    if (!options.CheckAllErrors || state.SwitchPresent(QStringLiteral("/nocheck")))
        return true;
    state.DebugLog(QStringLiteral("Checking for any posible problems with Morvane setup before "
                                  "launching Quake2..."));
    // Only std::exception is caught. Changes already made, such as a cleared map name, remain when
    // the launch goes on.
    try {
        return RunChecks(settings, state, prompter, actions);
    } catch (const std::exception&) {
        state.DebugLog(QStringLiteral("\t# unknow fatal error in Morvane"));
        prompter.Message(Icon::Critical, QStringLiteral("Non-Fatal Error"),
                         QStringLiteral("An unknown non-fatal error occoured"));
        return true;
    }
}
