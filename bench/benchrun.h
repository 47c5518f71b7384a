#pragma once

// How the benchmark programs on the large cash book run: on the data file of
// bench/cashbookdata.h, on a fixed day.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

#include <cstdio>
#include <functional>

#include "app/core/controlregistration.h"
#include "app/core/startup.h"
#include "bench/benchsupport.h"
#include "bench/cashbookdata.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "tests/support/datafixture.h"
#include "tests/support/scripted.h"

namespace benchdata {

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

  printPeakMemory();
  if (boxes.count() > 0) std::printf("message shown: %s\n", qPrintable(boxes.last().prompt));
  forms::unloadAllNewestFirst();
  return 0;
}

}  // namespace benchdata
