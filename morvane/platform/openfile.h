#pragma once

#include <QString>

// Opening a file for the user. Paths are Windows-style and relative to the current directory
// (resolved with ResolvePath); a path given in double quotes has them removed first. Neither
// call ever runs the file itself or goes through a shell.
namespace platform {

// Opens a text file for editing in a text editor, whatever its name or type: on Windows
// Notepad, started directly; elsewhere the user's application for plain text (text/plain in
// the MIME application lists). A file without extension or one marked executable opens as
// text too. False when the file does not exist or no editor could be started.
bool OpenAsText(const QString& path);

// Opens a document with the user's application for its own type: on Windows the shell's
// "Open"; elsewhere the application the MIME application lists name for the file's type
// (or the nearest type it belongs to). False when the file does not exist, no application
// is known for its type, or it could not be started.
bool OpenWithDefault(const QString& path);

} // namespace platform
