#pragma once

#include <QString>

namespace platform {

// The program a Windows command line names, looked up in `directory` without regard to case
// (an exact match wins); when no such file exists there, the same name without ".exe" or
// ".bat" is tried. An empty string when neither exists.
QString FindProgram(const QString& directory, const QString& name);

// Starts a command line detached with `directory` as working directory, never through a
// shell: split by the Windows rules, the program found with FindProgram. False when nothing
// was started.
bool StartCommandLine(const QString& commandLine, const QString& directory);

// Asks the shell to open a file with its default action. On Windows this is ShellExecute with
// no verb, the parameters, the working directory and the show code. Elsewhere the file is a
// batch file: its first line is started with StartCommandLine in `directory`; parameters and
// show code have no meaning there. The result is not reported.
void ExecuteFile(const QString& fileName, const QString& parameters, const QString& directory,
                 int showCode);

} // namespace platform
