#pragma once

#include "launch/launchsettings.h"

// Every launch setting away from its first-start value, with values the launch window keeps
// as they are (a dedicated server joined from a single-player window, the boxes of each flag
// group partly ticked, a history in both combo boxes).
LaunchSettings EveryLaunchSettingChanged();
