#pragma once

#include <QString>

// Synthetic Quake 2 installations for the benchmarks: "baseq2" and one mod, "mymod", each
// holding pak0.pak to pak9.pak and loose maps in "maps". Of `totalMaps` maps, each game
// directory holds half: a quarter of all loose, a quarter spread evenly over its ten packs.
// Every pack also holds as many other entries (sounds, textures) as maps. Map names are
// random mixed-case letters with a running number, the same for every run.
void GenerateInstallation(const QString& root, int totalMaps);

// The generated installation of `totalMaps` maps for this run, made on first use in a
// temporary directory that is removed at exit. With `engineScript` the tree also holds a
// Quake2.exe shell script of that text (the same script for every call of one program).
QString CachedInstallation(int totalMaps, const QByteArray& engineScript = QByteArray());

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME into `home` and makes the programs headless,
// so a benchmark and the programs it starts touch no real settings.
void UseBenchmarkHome(const QString& home);
