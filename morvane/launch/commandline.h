#pragma once

#include "launch/addressbookentry.h"
#include "launch/launcheroptions.h"
#include "launch/launchsettings.h"
#include "launch/programstate.h"
#include "launch/prompter.h"

#include <QString>

#include <optional>

// The Quake 2 command line: "Quake2.exe" followed by "+set" and "+exec" tokens.
//
// `quake2Directory` is the Quake 2 directory (the current directory) as the line names it in
// " +set basedir "; QuakeDirectoryText() gives it for the running program.
//
// While "Host Game" is selected, building the line also writes "baseq2\MvnServer.cfg"
// (MakeServerConfig), also for a single-player line, which does not refer to it. The settings
// are taken mutably because the dmflags value may reset the extra value (see DMFlags).
//
// Every value the line carries, but the additional parameters, is checked first
// (CheckEngineValues; the config of "When running Quake always execute this file" as one
// name); a value the engine would split into commands of its own gives no line (after the box
// naming it), and the server config is then not written either. Max Clients goes as
// MaxPlayersValue gives it. A server config that cannot be written gives no multiplayer line
// either (after its box): the hosted game would start without the map, password and ban list.
std::optional<QString> ComString(LaunchSettings& settings, const LauncherOptions& options,
                                 const AddressBook& addressBook, const QString& quake2Directory,
                                 const ProgramState& state, Prompter& prompter);

// The current directory in the host's own spelling (C:\Quake2 on Windows).
QString QuakeDirectoryText();

// The join part: " +menu_joinserver " without a host, else " +connect " + AddressToUse.
QString HowToJoin(const LaunchSettings& settings, const AddressBook& addressBook);

// The quoted address of the first address-book entry whose alias equals the host text
// (without regard to case), else the quoted host text; double quotes, semicolons and line
// ends are left out.
QString AddressToUse(const QString& hostText, const AddressBook& addressBook);

// The tokens of the active mod pages, Armour, MAD, Entities in that order.
QString PatchComString(const LaunchSettings& settings);
QString ArmourComString(const LaunchSettings& settings);
QString MADComString(const LaunchSettings& settings);
QString EntitiesComString(const LaunchSettings& settings);
