/*
 * Checks each new limit or value as a double before cutting it to QProgressBar's int, so a refused
 * number, NaN and infinity included, changes nothing.
 */
#include "platform/controls/progressbar.h"

#include <cmath>

namespace controls {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  QProgressBar::setRange(0, 100);
  QProgressBar::setValue(0);
  setTextVisible(false);
}

bool ProgressBar::setMax(double max) {
  if (!std::isfinite(max) || max <= minimum() || max > INT_MAX) return false;
  // Read first because QProgressBar resets a value that its new range leaves out. At value 80,
  // setMax(50) therefore ends at 50.
  const int oldValue = QProgressBar::value();
  QProgressBar::setMaximum(static_cast<int>(max));
  if (oldValue > maximum()) QProgressBar::setValue(maximum());
  return true;
}

bool ProgressBar::setMin(double min) {
  if (!std::isfinite(min) || min >= maximum() || min < INT_MIN) return false;
  const int oldValue = QProgressBar::value();
  QProgressBar::setMinimum(static_cast<int>(min));
  if (oldValue < minimum()) QProgressBar::setValue(minimum());
  return true;
}

bool ProgressBar::setValue(double value) {
  if (!std::isfinite(value) || value < minimum() || value > maximum()) return false;
  QProgressBar::setValue(static_cast<int>(value));
  return true;
}

}  // namespace controls
