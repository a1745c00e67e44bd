#pragma once

#include <benchmark/benchmark.h>

// Runs the benchmarks the command line chooses, as BENCHMARK_MAIN does, for a main that first
// sets up what they need (a home of their own, the application object). Answers the exit code.
inline int RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
