#pragma once

#include <QList>
#include <QString>

// One row of a map list: the text shown in the list and the map file name it stands for. A
// separator row shows "-" and stands for no map.
struct MapRow {
    QString title;
    QString fileName;
};

// The original Quake maps: DM1-DM6, the four episodes and START and END, separated by "-".
const QList<MapRow>& OriginalQuakeMaps();

// The six maps of the Skarn mod.
const QList<MapRow>& SkarnMaps();
