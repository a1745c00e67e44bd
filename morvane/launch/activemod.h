#pragma once

#include "launch/launchsettings.h"

// A mod page applies when its "use" box is checked and its game directory, trimmed and
// compared without regard to case, is the current game directory (PatchName). The command
// line, the deathmatch flags and the server config all ask these.
bool ArmourActive(const LaunchSettings& settings);
bool MADActive(const LaunchSettings& settings);
bool EntitiesActive(const LaunchSettings& settings);
