#pragma once

#include <QString>
#include <QStringList>

class ProgramState;
class Prompter;

// The game directories (mods) of the Quake 2 directory, which is the current directory.

// FindPatch's listing: logs "Listing mods in Quake2 dir...", then gives every immediate
// subdirectory other than baseq2 (any case) that holds a file matching game*.dll, or game*.so
// (a mod's game library on Linux), or *.pak, in the order the directory listing yields them.
// Hidden directories (a leading dot on POSIX) are not listed, as the listing leaves them out.
QStringList FindPatch(const ProgramState& state);

// The check made when the game-directory box is left: `text` loses its leading and trailing
// blanks (the caller puts it back into the box). When no entry of that name exists in the
// Quake 2 directory, the user is told in a "Directory Not Found!" box and the result is
// false (the caller gives the focus back to the box). The empty text means baseq2 and
// counts as existing.
bool CheckGameDir(QString& text, Prompter& prompter);
