#pragma once

#include "launch/launchsettings.h"

// Every launch setting away from its first-start value, with values the launch window keeps
// as they are: a dedicated server joined from a single-player window, every flag group partly
// ticked and one flag box greyed, a fractional extra flag, a history in both combo boxes, texts
// outside ASCII.
LaunchSettings EveryLaunchSettingChanged();
