// Steps that a handler carries on past: what they report and what they leave in the log.
#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include <stdexcept>

#include "platform/steps.h"

namespace {

// The program's log lines while it is alive.
class CapturedLog {
 public:
  CapturedLog() : previous_(qInstallMessageHandler(&CapturedLog::record)) { lines().clear(); }
  ~CapturedLog() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg) lines() << QString::fromLatin1(context.category) + ": " + text;
  }
  QtMessageHandler previous_;
};

TEST(SkippedSteps, AFailingStepIsLoggedByNameAndTheNextOneRuns) {
  CapturedLog log;
  EXPECT_TRUE(skipOnError("do nothing", [] {}));
  EXPECT_FALSE(skipOnError("read the flag", [] { throw std::runtime_error("no such table"); }));
  EXPECT_EQ(CapturedLog::lines(), QStringList{"tesmarin: skipped read the flag: no such table"});
}

TEST(SkippedSteps, WhatIsNoExceptionOfTheProgramGoesOnToTheCaller) {
  CapturedLog log;
  EXPECT_THROW(skipOnError("throw a number", [] { throw 42; }), int);
  EXPECT_TRUE(CapturedLog::lines().isEmpty());
}

}  // namespace
