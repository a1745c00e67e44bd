#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Splits a command line into program and arguments by the Windows C runtime's rules:
// blanks and tabs separate; double quotes group; 2n backslashes before a quote give n
// backslashes and the quote toggles quoting; 2n+1 give n backslashes and a literal quote;
// backslashes not before a quote are literal; "" inside quotes is a literal quote. The
// program name (first element) follows the simpler rule the system uses for it: quotes
// only group, backslashes are literal.
QStringList SplitCommandLine(const QString& commandLine);

// Starts a command line as a detached process with `workingDirectory` as its working
// directory, never through a shell. The program is looked up in the working directory
// without regard to case (a program name with a directory part is resolved with
// ResolvePath); when no such file exists there, the same name without ".exe" is tried;
// failing both, a name without a directory part is looked up on PATH. An empty working
// directory means the current one. False when nothing could be started.
bool StartProcess(const QString& commandLine, const QString& workingDirectory);

// The program's own command line on POSIX rebuilt from argv (without argv[0]): arguments
// joined by single blanks as they stand, except that an argument holding a blank and no
// double quote is written as its switch up to the first colon followed by the rest in
// double quotes (or, without a colon, wholly in double quotes).
QString RebuildCommandLine(const QStringList& arguments);

// The shell's "Open" on a file, folder or web address; a local path is resolved with
// ResolvePath against `workingDirectory` (the current directory when empty). On Windows this
// is ShellExecute's "open" verb. Elsewhere it starts xdg-open detached (platform/ stays on
// QtCore, so QDesktopServices is not used): false when a local path does not exist or
// xdg-open cannot be started; what xdg-open then does is not reported back.
bool OpenWithShell(const QString& target, const QString& workingDirectory);

} // namespace platform
