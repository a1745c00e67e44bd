#pragma once

#include <QString>
#include <QStringList>

// Finding the maps inside the pack files of a game directory. Paths are Windows-style and
// relative to the Quake 2 directory.

// Appends the texts of the map entries of one pack file ("base1.bsp") to `list`. False when
// no ordinary file exists at the path or it could not be read as a pack (see ReadPakMaps);
// texts appended before a failure stay.
bool ListPakMaps(const QString& path, QStringList& list);

// Appends the maps held by pak0.pak to pak9.pak of `dirName` (in that order; no other pack
// names) to `maps`, as map names without ".bsp". Packs that are missing or unreadable are
// skipped silently. The directory is listed once for all ten names. Map entries whose names
// are not valid text in the local encoding are left out; with `undecodable`, each is appended
// there as the pack's path, a colon, a blank and the entry's name with its bytes escaped.
void GetMapsFromPak(const QString& dirName, QStringList& maps, QStringList* undecodable = nullptr);
