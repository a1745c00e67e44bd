#pragma once

#include "platform/fileassociations.h"

#include <QString>
#include <QStringList>

// The file types morvane registers: maps, demos and cinematics (each with "open" and
// "Morvane") and profiles ("open", "Start", "Start on map..."). `program` is the full path of
// morvane's executable; it is written in double quotes, so a path with blanks stays one
// program.
struct FileTypeOptions {
    bool deleteOriginal = true; // "/delfile" on the "open" verb of maps, demos, cinematics
    bool noMod = true;          // "/mod:" with an empty quoted value on that verb
};

// Each registers one type with its verbs and answers what could not be written.
QStringList AssocBSPFiles(const QString& program, const FileTypeOptions& options,
                          const platform::AssociationTools& tools);
QStringList AssocDM2Files(const QString& program, const FileTypeOptions& options,
                          const platform::AssociationTools& tools);
QStringList AssocCINFiles(const QString& program, const FileTypeOptions& options,
                          const platform::AssociationTools& tools);
QStringList AssocMvnFiles(const QString& program, const platform::AssociationTools& tools);
