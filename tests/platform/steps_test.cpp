// Steps that a handler carries on past: what they report and what they leave in the log.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/steps.h"
#include "tests/support/capturedlog.h"

namespace {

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
