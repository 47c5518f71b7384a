#pragma once

#include <exception>
#include <utility>

#include "platform/log.h"

// Runs one step of a handler that carries on past failures, except those for which
// `passOn(error)` is true, which go on to the caller. Any other exception of the program or of
// the standard library thrown by the step is logged as a warning, naming the step, and reported
// as false, so that the handler goes on with its next step. Anything else is not the program's
// to swallow and goes on to the caller.
template <class PassOn, class Step>
bool skipOnErrorUnless(const char* what, PassOn&& passOn, Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception& error) {
    if (passOn(error)) throw;
    qCWarning(lcTesmarin, "skipped %s: %s", what, error.what());
    return false;
  }
}

// The same for a step all of whose failures are passed over.
template <class Step>
bool skipOnError(const char* what, Step&& step) {
  return skipOnErrorUnless(
      what, [](const std::exception&) { return false; }, std::forward<Step>(step));
}
