// Directory listing and path resolution on a directory of 100,000 files, and collapsing the
// blanks of long texts.
#include "launch/helpers.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int FileCount = 100000;

// A directory of FileCount empty map files, made once for all benchmarks.
const QString& LargeDirectory() {
    // Static, so the directory is created only on the first call and is removed only at exit.
    static QTemporaryDir temp;
    static const QString directory = [] {
        const QString path = temp.path() + QStringLiteral("/Maps");
        QDir().mkpath(path);
        for (int i = 0; i < FileCount; ++i) {
            QFile file(path + QStringLiteral("/Map%1.BSP").arg(i));
            file.open(QIODevice::WriteOnly);
        }
        return path;
    }();
    return directory;
}

void BM_ListOrdinaryFiles(benchmark::State& state) {
    // The pattern uses a backslash and a lower-case extension, while the files end in .BSP.
    const QString pattern = LargeDirectory() + QStringLiteral("\\*.bsp");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            platform::ListDirectory(pattern, platform::ListFilter::OrdinaryFiles));
    }
    // Every iteration lists all FileCount files, so throughput is counted in files.
    state.SetItemsProcessed(state.iterations() * FileCount);
}
BENCHMARK(BM_ListOrdinaryFiles)->Unit(benchmark::kMillisecond);

// A name that is not there: the whole directory is read.
void BM_ResolveCaseInsensitive(benchmark::State& state) {
    const QString path = LargeDirectory() + QStringLiteral("\\NoSuchMap.bsp");
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::ResolvePath(path));
    }
}
BENCHMARK(BM_ResolveCaseInsensitive)->Unit(benchmark::kMillisecond);

void BM_ResolveManyWithOneResolver(benchmark::State& state) {
    const QString directory = LargeDirectory();
    for (auto _ : state) {
        // A new resolver for each iteration, so the 1000 lookups start from a resolver that has
        // not yet been used.
        platform::PathResolver resolver;
        for (int i = 0; i < 1000; ++i) {
            benchmark::DoNotOptimize(
                resolver.Resolve(directory + QStringLiteral("\\map%1.bsp").arg(i)));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ResolveManyWithOneResolver)->Unit(benchmark::kMillisecond);

void BM_CollapseBlanks(benchmark::State& state) {
    // The text is range(0) spaces with no other characters, so every pair of blanks is a candidate
    // for collapsing.
    const QString text(state.range(0), QLatin1Char(' '));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReplaceText(text, QStringLiteral("  "), QStringLiteral(" ")));
    }
    // One byte is counted per character of the text.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// Google Benchmark's default multiplier of 8 gives lengths of 1024, 8192, 65536, 524288 and
// 1048576.
BENCHMARK(BM_CollapseBlanks)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

// No Qt application object is created, because these benchmarks only touch files and strings.
BENCHMARK_MAIN();
