#pragma once

// What the benchmark programs share: figures as the median of several single runs, and the
// peak memory of the whole program.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

inline void medianOf(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
      ->ReportAggregatesOnly(true);
}

inline void printPeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
}
