#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ProgramState;

// Lookups on the map, demo and cinematic files of the current game directory and baseq2,
// shared by the map box, the map and demo file operations, the insert-map popup and the
// pre-launch checks. `patchName` is the current game directory as PatchName gives it; paths
// are Windows-style and relative to the Quake 2 directory.

// The directory prefix ("<game dir>\maps\" or "baseq2\maps\") where `fileToFind` (wildcards
// allowed) lies below `subDir`, the game directory first; empty when neither holds it.
// `subDir` gets a trailing backslash when it has none (the caller's text changes too).
QString GetFileDir(const QString& patchName, const QString& fileToFind, QString& subDir);

// Appends the names (without directory) of the ordinary files matching `searchString`
// ("demos\*.dm2") in the game directory and then, unless it is baseq2, in baseq2. The list
// is emptied first when `clearFirst` is set. Duplicates stay. With `undecodable`, a name that is
// not valid text in the local encoding (it names no file anything could be given) is left out
// and its path appended there, bytes escaped ("baseq2\demos\caf\xE9.dm2").
void FindFiles(const QString& patchName, const QString& searchString, QStringList& addWhere,
               bool clearFirst = true, QStringList* undecodable = nullptr);

// Logs each name left out for not being valid text in the local encoding: a tab + "#" + `kind`
// ("map", "demo") + " name not valid in the local encoding, left out: " + where it was found.
void LogUndecodableNames(const ProgramState& state, const QString& kind, const QStringList& where);

// False when the name holds any of \ / : < > | ; ? " *; true otherwise, the empty name too.
bool ValidMapName(const QString& newName);

// The map a demo file was recorded on: the text that follows the first byte 1 (and the byte
// after it) within the file's first 128 bytes, up to the next carriage return. Empty text
// when the file cannot be read, is shorter than 128 bytes, or holds no such text.
QString DemoMapName(const QString& demoFile);

// The caption of the map frame for the map text: "Demo", "Cin" or "Map".
QString MapFrameCaption(const QString& mapText);

// The tool tip of the map box for the map text: where the demo was recorded, or when the
// cinematic or map file was made; empty when the file is in neither directory.
QString MapToolTip(const QString& patchName, const QString& mapText);

// What a listing of the "maps" directories learnt about one map file (a name such as
// "base1.bsp", wildcards allowed): for the game directory `patchName` and for baseq2, whether
// it holds an ordinary file matching it; nothing for a directory that was not listed.
struct MapFileSeen {
    QString fileName;
    QString patchName;
    std::optional<bool> inGameDir;
    std::optional<bool> inBaseDir;
};

// MapToolTip, taking where a map's file lies from `seen` when it was listed for this game
// directory and map text, instead of looking the directories up again.
QString MapToolTip(const QString& patchName, const QString& mapText, const MapFileSeen& seen);
