// Reading and rewriting skarnfe's Pelm.ini as it grows: the section read (with its rule that
// the first line of a key wins) and the save that keeps every other line. Both should grow
// linearly with the number of keys; the reported complexity says whether they do.
#include "platform/profilefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A Pelm.ini whose [settings] section holds `keys` keys, every second one a repeat of an
// earlier key in another letter case, after a section of the same size that saving keeps.
QString WriteProfile(const QTemporaryDir& dir, int keys) {
    QByteArray text = "[other]\r\n";
    for (int i = 0; i < keys; ++i)
        text += "Other" + QByteArray::number(i) + ".Text=''J\xf6rg''\r\n";
    text += "[settings]\r\n";
    for (int i = 0; i < keys; ++i) {
        const QByteArray number = QByteArray::number(i / 2);
        text += (i % 2 ? "EDIT" : "Edit") + number + ".Text=''" + number + "''\r\n";
    }
    const QString path = dir.filePath("Pelm.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

void ReadSection(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = WriteProfile(dir, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ReadProfileSection(path, "settings"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadSection)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void ReplaceSection(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = WriteProfile(dir, int(state.range(0)));
    const QList<platform::ProfilePair> pairs = platform::ReadProfileSection(path, "settings");
    for (auto _ : state)
        platform::ReplaceProfileSection(path, "settings", pairs);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReplaceSection)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

} // namespace

BENCHMARK_MAIN();
