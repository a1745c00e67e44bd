#pragma once

#include "launch/launchsettings.h"

#include <QString>

#include <functional>
#include <optional>

class ProgramState;
class Prompter;

// What the program's own switches need of the launch window. The window supplies each; tests
// supply fakes.
struct SwitchActions {
    // Loads a profile file into the window ("/use:"); a file it cannot read is reported there.
    std::function<void(const QString& path)> LoadProfile;
    // The window's settings now, and setting them back (every control at once).
    std::function<LaunchSettings()> ReadSettings;
    std::function<void(const LaunchSettings&)> ApplySettings;
    // "Run Quake2" pressed (the full launch with its checks).
    std::function<void()> RunQuake;
    // The countdown window, shown modally; it launches when the count runs out.
    std::function<void(int seconds)> Wait;
    // Closes the launch window through the normal exit.
    std::function<void()> Close;
    // True once the program has ended (closed by any of the above).
    std::function<bool()> Ended;
};

// Applies the program's switches in their fixed order ("/use:", "/dmflag:", "/mod:", limits,
// host name, join/host, "/multi:", "/addcom:", "/map:", then "/go:"). Stops as soon as the
// program has ended.
void ProcessCommandLine(const ProgramState& state, Prompter& prompter,
                        const SwitchActions& actions);

// The map name for a "/map:" value: "?" asks for one; a file path (holding a backslash, or on
// POSIX a slash, but for a relative name that is no file, which names a map in a folder under
// "maps") is looked up in baseq2 and the game directory `patchName` and copied into baseq2
// when neither holds it ("/delfile" then deletes the source); ".bsp" is dropped. No
// value when the program must close (no name given, a failed copy, a file name that cannot
// reach Quake 2); the boxes have been shown and the lines logged.
std::optional<QString> MapToUse(const QString& value, const QString& currentMap,
                                const QString& patchName, const ProgramState& state,
                                Prompter& prompter);

// "maps\" for a ".bsp" name, "demos\" for ".dm2", "video\" for ".cin" (the last four
// characters, any case); empty otherwise.
QString FileTypeDir(const QString& fileName);

// The "/go:wait x" delay in whole seconds: no value when "/go:wait " (with its blank) is not
// in the line; otherwise the number after it, rounded, which is 0 when it is not a number
// from 1 to 32767.
std::optional<int> WaitDelay(const ProgramState& state);
