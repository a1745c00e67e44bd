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

// What MakeServerConfig did.
enum class ServerConfigWrite {
    Written,
    Refused, // a value was refused (CheckEngineValues): nothing was written
    Failed,  // the file could not be written whole: the old file stays
};

// Writes the server config file at `path` (Windows form, relative to the current directory),
// CR LF line ends, replacing the old file whole. The values of ServerConfigValues are checked
// first (CheckEngineValues): when one is refused nothing is written. When the file cannot be
// written whole (a full disk, a missing directory) the old file stays as it was and the
// failure is logged and reported ("Error Writing Settings File"). The caller stops the launch
// on a refused value, and on a failed write for a hosted game, which would start without the
// map, password and ban list of the settings.
ServerConfigWrite MakeServerConfig(const QString& path, LaunchSettings& settings,
                                   const LauncherOptions& options, const ProgramState& state,
                                   Prompter& prompter);
