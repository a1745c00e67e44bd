#pragma once

#include <QString>

namespace platform {

// The directory a program started as `startedAs` (its argv[0]) counts as living in, on a
// system where a packaged program lives in a system directory: the directory part of that
// path, taken as it stands, without resolving a symbolic link, so a link placed in the Quake 1
// directory counts as being there; relative to `currentDirectory`. A name alone, as a shell
// finds the program through PATH, gives the current directory.
QString OwnDirectory(const QString& startedAs, const QString& currentDirectory);

// The front end's own directory, where Skarn.bat is written and the game is started: on
// Windows the directory of the program file, elsewhere OwnDirectory of how this process was
// started. Needs the application object.
QString FrontEndDirectory();

} // namespace platform
