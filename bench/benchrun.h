#pragma once

// How the benchmark programs on the large cash book run: median wall times of seven single
// runs, on the data file of bench/cashbookdata.h, on a fixed day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

#include "app/core/controlregistration.h"
#include "app/core/startup.h"
#include "bench/cashbookdata.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "tests/support/datafixture.h"
#include "tests/support/scripted.h"

namespace benchdata {

inline void medianOf(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(7)
      ->ReportAggregatesOnly(true);
}

// The main of a benchmark program: an offscreen application whose message boxes never wait,
// the large cash book in a fresh data file, "today" fixed at `today`, then `beforeRuns`, the
// registered benchmarks, the peak memory and any message box that was shown.
inline int runOnLargeCashBook(int argc, char** argv, const QDate& today,
                              const std::function<void()>& beforeRuns = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  prepareApplication(app);
  ScriptedMessageBoxes boxes;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  TestDataFile data;
  ensureControlsRegistered();
  Clock::setFixedNow(QDateTime(today, QTime(12, 0)));
  fillDataFile();
  if (beforeRuns) beforeRuns();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
  if (boxes.count() > 0) std::printf("message shown: %s\n", qPrintable(boxes.last().prompt));
  forms::unloadAllNewestFirst();
  return 0;
}

}  // namespace benchdata
