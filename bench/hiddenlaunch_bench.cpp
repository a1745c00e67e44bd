// The whole hidden launch, as a shortcut starts it: `morvane /path:TREE /map:q2dm1 /go:now
// /end /dontsave` on a synthetic installation, timed from the start of the process to the
// start of the stand-in engine (which creates a file the benchmark waits for). In the same
// iterations the floor: a bare QApplication program started and run until it has quit.
// Counters: the floor time and the ratio of the launch to it, and the same ratio of the CPU
// time the two programs used (less disturbed by other load on the machine). The map list is not
// built in a hidden start, so the time should not grow with the number of maps.
#include "installationgenerator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// User and system time of the children waited for so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A generated installation whose Quake2.exe marks its start with the file "started".
QString Installation(int maps) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    std::unique_ptr<QTemporaryDir>& tree = trees[maps];
    if (!tree) {
        tree = std::make_unique<QTemporaryDir>();
        GenerateInstallation(tree->path(), maps);
        QFile engine(tree->filePath(QStringLiteral("Quake2.exe")));
        if (engine.open(QIODevice::WriteOnly))
            engine.write("#!/bin/sh\n: > started\n");
        engine.close();
        engine.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return tree->path();
}

void BM_HiddenLaunch(benchmark::State& state) {
    const QString root = Installation(int(state.range(0)));
    const QString started = root + QStringLiteral("/started");
    const QStringList arguments{"/path:" + root, "/map:q2dm1", "/go:now", "/end", "/dontsave"};
    Clock::duration launch{};
    Clock::duration floor{};
    double floorCpu = 0;
    double launchCpu = 0;
    for (auto _ : state) {
        QFile::remove(started);
        const double cpuBefore = ChildrenCpuSeconds();
        const auto floorStart = Clock::now();
        QProcess bare;
        bare.start(QStringLiteral(BARE_QAPPLICATION_BIN), QStringList());
        bare.waitForFinished(30000);
        const double cpuBetween = ChildrenCpuSeconds();
        const auto launchStart = Clock::now();
        QProcess morvane;
        morvane.start(QStringLiteral(MORVANE_BIN), arguments);
        const auto deadline = launchStart + std::chrono::seconds(30);
        while (!QFile::exists(started) && Clock::now() < deadline)
            QThread::usleep(100);
        const auto engineStarted = Clock::now();
        if (!QFile::exists(started)) {
            state.SkipWithError("the engine was not started");
            break;
        }
        morvane.waitForFinished(30000);
        floorCpu += cpuBetween - cpuBefore;
        launchCpu += ChildrenCpuSeconds() - cpuBetween;
        floor += launchStart - floorStart;
        launch += engineStarted - launchStart;
        state.SetIterationTime(Seconds(engineStarted - launchStart));
    }
    if (state.iterations() > 0) {
        state.counters["floor_ms"] = 1000 * Seconds(floor) / double(state.iterations());
        state.counters["x_floor"] = Seconds(launch) / Seconds(floor);
        state.counters["cpu_x_floor"] = launchCpu / floorCpu;
    }
}
BENCHMARK(BM_HiddenLaunch)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The programs run headless with a home of their own, so no real settings are touched.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("data"));
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
