#pragma once

// The frame of a benchmark program over the large cash book (bench/largecashbook.h).
#include <QApplication>
#include <QDateTime>

#include <cstdio>
#include <functional>

#include "app/core/controlregistration.h"
#include "app/core/startup.h"
#include "bench/benchsupport.h"
#include "bench/largecashbook.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "tests/support/datafixture.h"
#include "tests/support/scripted.h"

namespace benchdata {

// Runs the program's benchmarks in an offscreen application of the program, with message
// boxes that never wait, on a fresh data file holding the large cash book and the clock at
// noon of `today`. `prepare` runs after the data file is filled, before the benchmarks. Prints
// the peak resident memory at the end, and the last message box if one was shown.
inline int runOnLargeCashBook(int argc, char** argv, const QDate& today,
                              const std::function<void()>& prepare = {}) {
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
  if (prepare) prepare();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  printPeakMemory();
  if (boxes.count() > 0) std::printf("message shown: %s\n", qPrintable(boxes.last().prompt));
  forms::unloadAllNewestFirst();
  return 0;
}

}  // namespace benchdata
