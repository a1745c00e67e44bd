#pragma once

#include <QDateTime>
#include <QString>

class ProgramState;
class Prompter;

// The choices of the console-log dialog for a "qconsole.log" left in a game directory. Each
// answers whether the dialog closes or stays; those that stop the launch clear LaunchAllowed.
namespace logfound {

enum class Outcome { Stay, Close };

// "<dir>\qconsole.log".
QString LogPath(const QString& logFoundDir);

// "Quake2 Log (" + the date the log was last written, as year-month-day ("2026-03-07"), + ").log".
// The date is written the same way whatever the user's locale, so it never holds a "/" or a
// blank and never shrinks to a day alone.
QString DefaultLogName(const QDateTime& modified);

// The destination proposed before one has been stored: C:\quake2 logs on Windows, the
// home directory's "quake2 logs" elsewhere (written "~/quake2 logs"; "~/" stands for the
// home directory wherever a destination is read).
QString DefaultLogDir();

Outcome DeleteLog(const QString& logFoundDir, ProgramState& state, Prompter& prompter);

// Asks for a new name (proposing `proposal`) and renames the log in its directory. An empty
// or cancelled answer does nothing.
Outcome RenameLog(const QString& logFoundDir, const QString& proposal, ProgramState& state,
                  Prompter& prompter);

enum class Field { None, Destination, FileName };
// Moves the log to txtDest\txtFileName (".log" appended to txtFileName when missing). A
// confirmed overwrite replaces the target whole or not at all. A target that is the log itself
// does nothing (Stay), without a question. `focus` names the field that
// should take the focus after a refusal.
Outcome MoveLog(const QString& logFoundDir, const QString& txtDest, QString& txtFileName,
                Prompter& prompter, Field& focus);

} // namespace logfound
