#pragma once

#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"

// Every launch setting away from its first-start value, with values the launch window keeps
// as they are: a dedicated server joined from a single-player window, every flag group partly
// ticked and one flag box greyed, a fractional extra flag, a history in both combo boxes, texts
// outside ASCII.
LaunchSettings EveryLaunchSettingChanged();

// Every option that the settings store and a profile both keep, away from its first-start
// value. "AlwaysSave" and "FirstRun" keep theirs: they change what is stored and how the
// program starts.
LauncherOptions EveryOptionChanged();
