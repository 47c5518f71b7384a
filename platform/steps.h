#pragma once

#include <exception>
#include <utility>

// Runs one step of a handler that carries on past failures: an exception thrown by the step
// is swallowed and reported as false, so the handler goes on with its next step.
template <class Step>
bool skipOnError(Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (...) {
    return false;
  }
}
