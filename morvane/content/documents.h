#pragma once

#include <QString>
#include <QStringList>

class ProgramState;
class Prompter;

// The documents of a game directory G (PatchName): in G and then in G\docs, of the types
// "*.txt", "*.htm*", "*.doc" and "*.wri" in that order, each group in the order the file
// system yields the names. Entries are relative to G ("readme.txt", "docs\manual.htm").

// Whether a file name is of the document type `fileType`. "*.htm*" takes only names ending
// in ".htm" or ".html" (any case), so "readme.htm.exe" or "x.html.desktop" are no documents.
bool IsDocumentType(const QString& name, const QString& fileType);

// AddDocFiles: appends `filePath` + name for each ordinary file of G\`filePath` of the type.
bool AddDocFiles(const QString& patchName, const QString& filePath, const QString& fileType,
                 QStringList& lstTextFiles);
// AddAllDocFiles: the four types in order.
bool AddAllDocFiles(const QString& patchName, const QString& docPath, QStringList& lstTextFiles);
// Every document of G, then of G\docs.
QStringList FindDocFiles(const QString& patchName);

// Opens the document G\`entry` with its own application; a failure shows "Error Showing File!".
void DisplayDocument(const QString& patchName, const QString& entry, Prompter& prompter);
