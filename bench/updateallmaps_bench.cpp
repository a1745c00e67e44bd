// The map list of the launch window on synthetic installations of 1,000 to 100,000 maps.
// BM_UpdateAllMaps times UpdateAllMaps (map listings, pack directories and insertion into
// the sorted map box) and, in the same iterations, the floor: the same directories listed and
// the same pack directories read with nothing else done. Counters: maps listed, floor time,
// the ratio of UpdateAllMaps to the floor, and for a first build of the list into an empty
// box the peak of heap in use above what was in use before, and what the list then holds.
#include "floortimes.h"
#include "heapcounter.h"
#include "installationgenerator.h"
#include "runbenchmarks.h"

#include "content/maplist.h"
#include "launch/launcheroptions.h"
#include "launch/programstate.h"
#include "platform/directoryreader.h"
#include "ui/mapchooser.h"
#include "ui/mapcombobox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QtEndian>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void Floor(const QString& root) {
    for (const QString& game : {QStringLiteral("/mymod"), QStringLiteral("/baseq2")}) {
        platform::DirectoryReader maps(root + game + QStringLiteral("/maps"));
        while (maps.Next())
            benchmark::DoNotOptimize(maps.Name());
        platform::DirectoryReader dir(root + game);
        while (dir.Next())
            benchmark::DoNotOptimize(dir.Name());
        for (int i = 0; i < 10; ++i) {
            QFile pak(root + game + QStringLiteral("/pak%1.pak").arg(i));
            char header[12];
            if (!pak.open(QIODevice::ReadOnly) || pak.read(header, 12) != 12)
                continue;
            pak.seek(qFromLittleEndian<qint32>(header + 4));
            benchmark::DoNotOptimize(pak.read(qFromLittleEndian<qint32>(header + 8)));
        }
    }
}

class CurrentDirectory {
  public:
    explicit CurrentDirectory(const QString& dir) : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir);
    }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

void BM_UpdateAllMaps(benchmark::State& state) {
    const QString root = CachedInstallation(int(state.range(0)));
    const CurrentDirectory inTree(root);
    QGroupBox frame;
    MapComboBox box(&frame);
    const LauncherOptions options;
    const ProgramState program;
    MapChooser chooser(&box, &frame, program, options, [] { return QStringLiteral("mymod"); });

    Floor(root);
    StartHeapCount();
    chooser.UpdateAllMaps();
    const HeapCount heap = StopHeapCount();

    FloorTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        Floor(root);
        const auto floorDone = Clock::now();
        chooser.UpdateAllMaps();
        times.Add(state, floorDone - start, Clock::now() - floorDone);
    }
    state.counters["maps"] = double(box.count());
    times.Report(state);
    state.counters["peak_MB"] = double(heap.peak) / (1024 * 1024);
    state.counters["held_MB"] = double(heap.net) / (1024 * 1024);
}
BENCHMARK(BM_UpdateAllMaps)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The collecting part alone (listings and pack directories, no map box).
void BM_AllMaps(benchmark::State& state) {
    const CurrentDirectory inTree(CachedInstallation(int(state.range(0))));
    const ProgramState program;
    for (auto _ : state)
        benchmark::DoNotOptimize(AllMaps(program, QStringLiteral("mymod"), true));
}
BENCHMARK(BM_AllMaps)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Inserting the names of BM_AllMaps into an empty map box, sorted once.
void BM_MapBoxInsertion(benchmark::State& state) {
    QStringList maps;
    {
        const CurrentDirectory inTree(CachedInstallation(int(state.range(0))));
        maps = AllMaps(ProgramState(), QStringLiteral("mymod"), true);
    }
    MapComboBox box;
    for (auto _ : state) {
        box.setMaps(maps);
        state.PauseTiming();
        box.setMaps({});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MapBoxInsertion)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
