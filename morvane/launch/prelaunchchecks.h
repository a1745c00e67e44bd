#pragma once

#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"

#include <QString>

#include <functional>

class ProgramState;
class Prompter;

// What the checks need of the launch window besides its settings.
struct CheckActions {
    // Shows the console-log dialog for the game directory that holds the old log; the
    // dialog clears LaunchAllowed to stop the launch.
    std::function<void(const QString& logFoundDir)> ShowLogFound;
    // Gives the password field the focus.
    std::function<void()> FocusPassword;
};

// The pre-launch checks, in order: a demo with a map, joining with a demo, an old console log,
// a server without a map, the password. True when the launch may go on. Skipped (true) when
// CheckAllErrors is off or the command line holds "/nocheck". The first check may clear
// cboMapName.
bool CheckOKRun(LaunchSettings& settings, const LauncherOptions& options, ProgramState& state,
                Prompter& prompter, const CheckActions& actions);
