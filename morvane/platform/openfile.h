#pragma once

#include <QString>

// Opening a file for the user. Paths are Windows-style and relative to the current directory
// (resolved with ResolvePath); a path given in double quotes has them removed first. Neither
// call ever runs the file itself or goes through a shell.
namespace platform {

// Opens a text file for editing in a text editor, whatever its name or type: on Windows
// Notepad, started directly; elsewhere the user's application for plain text (text/plain in
// the MIME application lists), or the next one when it cannot be started. A file without
// extension or one marked executable opens as text too. A file that does not exist is opened
// all the same, as Notepad does, so that the editor creates it. False when the path is empty
// or a directory, or no editor could be started.
bool OpenAsText(const QString& path);

// Opens a document with the user's application for its own type: on Windows the shell's
// "Open"; elsewhere the first application the MIME application lists name for the file's
// type (or the nearest type it belongs to) that can be started. False when the file does not
// exist, no application is known for its type, or none could be started.
bool OpenWithDefault(const QString& path);

// Elsewhere than on Windows, an application whose desktop entry says Terminal=true (vim, nano)
// runs in the user's terminal: the program $TERMINAL names, else x-terminal-emulator, given
// "-e" and the command. Without a terminal such an application counts as one that cannot be
// started.

} // namespace platform
