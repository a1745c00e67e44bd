#pragma once

#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "launch/programstate.h"
#include "launch/prompter.h"

#include <QStringList>

// The server config file a hosted game executes: "baseq2\MvnServer.cfg".
inline const QString ServerConfigPath = QStringLiteral("baseq2\\MvnServer.cfg");

// The lines of the server config file, without line ends. Reads the dmflags value, so it
// may show "Value To Big" and reset the extra value (see DMFlags).
QStringList ServerConfigLines(LaunchSettings& settings, const LauncherOptions& options,
                              Prompter& prompter);

// Writes the server config file at `path` (Windows form, relative to the current directory),
// CR LF line ends, replacing the old file. The file is written line by line and a failure
// stops at the failing line, leaving what was written: the file is rebuilt from the settings
// on every launch and holds nothing of the user's own, and the failure box tells the user
// that some settings may be incorrect. The launch goes on either way.
void MakeServerConfig(const QString& path, LaunchSettings& settings, const LauncherOptions& options,
                      const ProgramState& state, Prompter& prompter);
