#pragma once

#include "launch/runsettings.h"

#include <QString>

// The option text: every token whose condition holds, in the fixed order, each value exactly
// as its control holds it. Conditions look at check and selection states only, whether or not
// the control is enabled.
QString OptionText(const RunSettings& settings);

// "glquake.exe" when "Using GLQuake" is checked, else "wq.bat" when "Using WinQuake" is
// checked, else "quake.exe".
QString ExecutableName(const RunSettings& settings);

// The one line of Skarn.bat: executable, option text, " +map " and the map file name.
QString BatchLine(const RunSettings& settings);
