#pragma once

#include "launch/prompter.h"

#include <QString>
#include <QStringList>

// A batch file that changes to the Quake 2 directory and starts the game:
//   @echo off / rem Created with ... / D: / CD \ / CD "Games\Quake2" / the command line.

// The proposed file name: the game directory + ".bat", "StartQ2.bat" for baseq2.
QString SetBatchName(const QString& patchName);

// A host directory as a Windows path with a drive letter. On Windows that is the path itself.
// Elsewhere the home directory stands for "C:\" (as everywhere in the launcher), so a
// directory under it becomes "C:\..."; any other directory becomes "Z:\..." after its path
// from the file-system root, the drive under which Wine shows the root.
QString WindowsDirectoryText(const QString& hostDirectory);

// The six lines for a Quake 2 directory in Windows form ("D:\Games\Quake2") and a line.
QStringList BatchFileLines(const QString& quake2Directory, const QString& commandLine);

// Writes the batch file `name` in the host directory `directory` (CR LF line ends) for the
// Quake 2 host directory `quake2Directory`, then tells the user "Created Batch File", or
// "Unable To Create Batch File" on failure. The file is replaced whole: a failure (a full
// disk) leaves an existing file as it was and no partly written file behind. The current
// directory is not changed. True on success.
bool WriteBatchFile(const QString& directory, const QString& name, const QString& quake2Directory,
                    const QString& commandLine, Prompter& prompter);
