#pragma once

#include "launch/launchsettings.h"
#include "launch/programstate.h"

#include <QString>
#include <QStringList>

// The server's IP ban list "listip.cfg" in the game directory: "set filterban " + filterban,
// one "sv addip " + address line per entry, an empty line; CR LF line ends.

// PatchName + "\listip.cfg".
QString BanListPath(const LaunchSettings& settings);

// The address part of an "sv addip" line: without "sv", blanks, "addip" and blanks.
QString IPNum(const QString& line);

// Appends the entry of every "sv addip" line of the file (Windows-form path, relative to the
// current directory) to `list`; a missing file leaves the list unchanged.
void LoadIPBanList(const QString& path, QStringList& list, const ProgramState& state);

// Writes the whole file atomically (the list is the user's own data: a failed write leaves
// the old file). False when it could not be written.
bool SaveIPBanList(const QString& path, const QStringList& list, int filterban,
                   const ProgramState& state);
