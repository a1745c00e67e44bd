#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The times of a subject and of its floor, measured in the same iterations of a benchmark so
// that both meet the same load of the machine.
class FloorTimes {
  public:
    // One iteration: the floor took `floor` and the subject `subject`, the iteration's time.
    void Add(benchmark::State& state, Clock::duration floor, Clock::duration subject) {
        floor_ += floor;
        subject_ += subject;
        state.SetIterationTime(Seconds(subject));
    }

    // The floor's mean time (floor_ms) and the subject's time as a multiple of it (x_floor).
    void Report(benchmark::State& state) const {
        if (state.iterations() == 0)
            return;
        state.counters["floor_ms"] = 1000 * Seconds(floor_) / double(state.iterations());
        state.counters["x_floor"] = Seconds(subject_) / Seconds(floor_);
    }

  private:
    Clock::duration floor_{};
    Clock::duration subject_{};
};
