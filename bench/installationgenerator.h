#pragma once

#include <QString>

// Synthetic Quake 2 installations for the benchmarks: "baseq2" and one mod, "mymod", each
// holding pak0.pak to pak9.pak and loose maps in "maps". Of `totalMaps` maps, each game
// directory holds half: a quarter of all loose, a quarter spread evenly over its ten packs.
// Every pack also holds as many other entries (sounds, textures) as maps. Map names are
// random mixed-case letters with a running number, the same for every run.
void GenerateInstallation(const QString& root, int totalMaps);
