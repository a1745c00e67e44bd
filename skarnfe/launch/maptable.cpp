/*
 * Builds the two fixed map lists. Each list is built once, on the first call, into a
 * function-local static and returned by reference, so every caller shares that one list.
 */
#include "launch/maptable.h"

namespace {

// Appends rows for prefix1 through prefixcount, each titled in upper case. For example, "e1m" with
// 8 gives E1M1/e1m1 through E1M8/e1m8.
void AppendRange(QList<MapRow>& rows, const QString& prefix, int count) {
    for (int i = 1; i <= count; ++i) {
        const QString name = prefix + QString::number(i);
        rows.append(MapRow{name.toUpper(), name});
    }
}

QList<MapRow> MakeOriginalQuakeMaps() {
    // A separator row carries an empty file name, standing for no map.
    const MapRow separator{"-", {}};
    QList<MapRow> rows;
    AppendRange(rows, "dm", 6);
    rows.append(separator);
    AppendRange(rows, "e1m", 8);
    rows.append(separator);
    AppendRange(rows, "e2m", 7);
    rows.append(separator);
    AppendRange(rows, "e3m", 7);
    rows.append(separator);
    AppendRange(rows, "e4m", 8);
    rows.append(separator);
    rows.append(MapRow{"START", "start"});
    rows.append(MapRow{"END", "end"});
    return rows;
}

} // namespace

const QList<MapRow>& OriginalQuakeMaps() {
    static const QList<MapRow> rows = MakeOriginalQuakeMaps();
    return rows;
}

const QList<MapRow>& SkarnMaps() {
    static const QList<MapRow> rows = {
        {"The Skarn Gate", "skstart"},  {"Pelm Foundry", "sk1m1"}, {"Ashen Cloister", "sk1m2"},
        {"The Drowned Vault", "sk1m3"}, {"Hollow Keep", "sk1m4"},  {"Skarn Arena", "skdm1"},
    };
    return rows;
}
