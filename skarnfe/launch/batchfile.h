#pragma once

#include <QString>

// Skarn.bat in the front end's directory.
QString BatchFilePath(const QString& frontEndDirectory);

// Replaces the batch file whole with the line and CR LF in the system code page; an earlier
// batch file stays as it was when the new one cannot be written completely. A failure throws
// FrontEndError with the input/output error's text ("File access denied", "Disk full",
// "I/O error %d", ...).
void WriteBatchFile(const QString& path, const QString& line);
