// The whole hidden launch, as a shortcut starts it: `morvane /path:TREE /map:q2dm1 /go:now
// /end /dontsave` on a synthetic installation, timed from the start of the process to the
// start of the stand-in engine (which creates a file the benchmark waits for). In the same
// iterations the floor: a bare QApplication program started and run until it has quit.
// Counters: the floor time and the ratio of the launch to it, and the same ratio of the CPU
// time the two programs used (less disturbed by other load on the machine). The map list is not
// built in a hidden start, so the time should not grow with the number of maps.
#include "floortimes.h"
#include "installationgenerator.h"
#include "runbenchmarks.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

namespace {

// User and system time of the children waited for so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_HiddenLaunch(benchmark::State& state) {
    // The stand-in Quake2.exe marks its start with the file "started".
    const QString root = CachedInstallation(int(state.range(0)), "#!/bin/sh\n: > started\n");
    const QString started = root + QStringLiteral("/started");
    const QStringList arguments{"/path:" + root, "/map:q2dm1", "/go:now", "/end", "/dontsave"};
    FloorTimes times;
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
        times.Add(state, launchStart - floorStart, engineStarted - launchStart);
    }
    times.Report(state);
    if (state.iterations() > 0)
        state.counters["cpu_x_floor"] = launchCpu / floorCpu;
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
    UseBenchmarkHome(home.path());
    return RunBenchmarks(argc, argv);
}
