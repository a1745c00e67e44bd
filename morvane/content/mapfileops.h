#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Prompter;

// Renaming and deleting the file the map text names: a map (maps\<text>.bsp), a demo
// (demos\<text>, ".dm2") or a cinematic (video\<text>, ".cin"), looked for in the current
// game directory and then in baseq2. Every rename and delete acts on the one file named, taken
// literally: a text that ValidMapName refuses (wildcards, separators, "..\") is not found.

// What kind of file a map text names.
struct MapTextKind {
    bool isMap;        // a map base name: renamed and deleted by RenameMap and DeleteMap
    QString subDir;    // "maps\", "demos\" or "video\"
    QString extension; // ".bsp", ".dm2" or ".cin"
    QString typeWord;  // "demo" or "cin" in the messages; empty for maps
};
MapTextKind KindOfMapText(const QString& mapText);

// GetFileDir for a file the user named: the directory prefix ("<game dir>\demos\") where
// `fileName` lies, literally; empty when it lies in neither directory or is no valid name, and
// when the first directory holding it holds several files of that name in other letter case
// (case twins on a case-sensitive file system) but none spelt exactly so.
QString NamedFileDir(const QString& patchName, const QString& fileName, const QString& subDir);

// Asks for a new name of `filePath` + `oriName` and renames it. The answer is trimmed; the
// extension is appended unless the name already ends with it in any case; a name that is not
// longer than `maxLen` or that ValidMapName refuses, or that another file already has, is
// refused with its box. The new name, or empty when nothing was renamed.
QString RenameFile(const QString& oriName, const QString& filePath, Prompter& prompter,
                   const QString& fileType = QStringLiteral("file"),
                   const QString& fileExten = QString(), int maxLen = 0);

// Asks (Yes as default) and deletes `filePath` + `fName`. True when the file was deleted.
bool DeleteFile(const QString& fName, const QString& filePath, const QString& fileType,
                Prompter& prompter);

// Renames the map `mapText` (already trimmed, not empty) after asking for its new name until
// the answer is usable. The new name once maps\<old>.bsp has been renamed; nothing when the
// user gave up or the map was not found or could not be renamed (each with its box).
std::optional<QString> RenameMap(const QString& mapText, const QString& patchName,
                                 Prompter& prompter);

// Deletes the map `mapText` after asking (No as default): its .bsp file, and with `allFiles`
// every file of its directory named <map>.<extension> as well. False when nothing was asked
// or the user said No; true once the user said Yes, also when a deletion failed (which is
// reported), since the map list is then updated all the same.
bool DeleteMap(const QString& mapText, const QString& patchName, bool allFiles, Prompter& prompter);

// The files DeleteMap removes from the host directory listing `names` for the map `mapName`
// whose .bsp file is spelt `bspName` there: that file and, with `allFiles`, every name made of
// the map's name in any case, a dot and an extension, except those that belong to another map
// spelt in other letter case (a case twin whose own .bsp file is in the directory).
QStringList MapFilesToDelete(const QStringList& names, const QString& mapName,
                             const QString& bspName, bool allFiles);

// The map list after the map `removed` is deleted: the first entry spelt exactly as it (the
// list may hold case twins), else the first equal to it without regard to case, leaves `maps`,
// and the result is the new map text. With i its place and n the
// entries left: the entry now at i when i < n - 1, else the first entry when i > 0, else
// empty. Nothing when no entry names the map; the list then stays as it is.
std::optional<QString> RemoveDeletedMap(QStringList& maps, const QString& removed);
