#pragma once

#include "launch/enginetext.h"
#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "launch/programstate.h"
#include "launch/prompter.h"

#include <QStringList>

// The server config file a hosted game executes: "baseq2\MvnServer.cfg".
inline const QString ServerConfigPath = QStringLiteral("baseq2\\MvnServer.cfg");

// The lines of the server config file, without line ends. With a map line, the ban-list lines
// come after it (the engine can only apply the list once the map has loaded the game). Reads the
// dmflags value, so it may show "Value To Big" and reset the extra value (see DMFlags).
QStringList ServerConfigLines(LaunchSettings& settings, const LauncherOptions& options,
                              Prompter& prompter);

// The values of the settings that the server config file carries as they stand, each with the
// field it comes from (the numbers the launcher formats itself are not among them).
QList<EngineValue> ServerConfigValues(const LaunchSettings& settings);

// Writes the server config file at `path` (Windows form, relative to the current directory),
// CR LF line ends, replacing the old file. The values of ServerConfigValues are checked first
// (CheckEngineValues): when one is refused nothing is written, the answer is false and the
// caller stops the launch. Otherwise the answer is true, also when writing failed: the file is
// written line by line and a failure stops at the failing line, leaving what was written (the
// file is rebuilt from the settings on every launch and holds nothing of the user's own, and
// the failure box tells the user that some settings may be incorrect); the launch goes on.
bool MakeServerConfig(const QString& path, LaunchSettings& settings, const LauncherOptions& options,
                      const ProgramState& state, Prompter& prompter);
