#pragma once

#include <QString>
#include <QStringList>

// The file types morvane registers: maps, demos and cinematics (each with "open" and
// "Morvane") and profiles ("open", "Start", "Start on map..."). `program` is the full path of
// morvane's executable; it is written in double quotes, so a path with blanks stays one
// program.
enum class FileType { Maps, Demos, Cinematics, Profiles };

struct FileTypeOptions {
    bool deleteOriginal = true; // "/delfile" on the "open" verb of maps, demos, cinematics
    bool noMod = true;          // "/mod:" with an empty quoted value on that verb
};

// Registers one type with its verbs for the current user; answers what could not be written.
QStringList AssocFileType(FileType type, const QString& program, const FileTypeOptions& options);

// Removes the current user's registration of one type; answers what could not be removed.
QStringList UnassocFileType(FileType type);

// Once the desktop's databases are updated: what of a type registered with these texts is
// not in place, or would not start `program`.
QStringList CheckFileType(FileType type, const QString& program, const FileTypeOptions& options);
