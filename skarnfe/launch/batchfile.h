#pragma once

#include <QString>

// Skarn.bat in the front end's directory.
QString BatchFilePath(const QString& frontEndDirectory);

// Deletes an earlier batch file (the result is not looked at), then creates the file and writes
// the line with CR LF in the system code page. Creating, writing and closing are each checked;
// a failure throws FrontEndError with the input/output error's text ("File access denied",
// "Disk full", "I/O error %d", ...).
void WriteBatchFile(const QString& path, const QString& line);
