#pragma once

#include <QString>

// The game directory as the engine gets it after " +set game ". Engines on case-sensitive
// file systems match directory names exactly, so a single-name directory that exists under
// another letter case is spelled as on disk; on Windows, and for names not found, the text
// goes as it stands.
QString EngineGameDir(const QString& gameDir);

// The map text as the engine gets it after "map": in lower case. Engines on case-sensitive
// file systems find a loose file only under its exact name, so on POSIX a map
// ("maps\<name>.bsp"), demo ("demos\<name>.dm2") or cinematic ("video\<name>.cin") that
// exists as a loose file under another letter case, in the game directory `patchName` or else
// in baseq2, is spelled as on disk; of case twins there (Base1.bsp, base1.bsp) the one spelt
// exactly as the text, else the lower-case one. Maps only inside pack files, names holding a
// path, and all names on Windows go in lower case.
QString EngineMapName(const QString& mapText, const QString& patchName);
