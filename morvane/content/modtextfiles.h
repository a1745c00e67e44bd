#pragma once

#include <QString>

// The map cycle and message-of-the-day files of the mods MAD and Entities, named on their
// pages and kept in the mod's game directory. The launcher never reads or writes their
// content.

// The file a page names: game directory + "\" + name, and ".txt" added when `addTxt` (all
// but MAD's map cycle file). Texts are used as they stand.
QString ModTextFilePath(const QString& gameDir, const QString& name, bool addTxt);

// "Edit File": the file is created empty when nothing exists at the path (an existing file is
// never touched), then opened as text for editing. Failures are not reported.
void EditModTextFile(const QString& path);
