#pragma once

#include <QProgressBar>

namespace controls {

// A progress bar with the limits of the original control: a maximum that is not above the
// minimum (or a minimum that is not below the maximum) is refused and the bar keeps its
// state; a value outside the limits is ignored. Defaults: Min 0, Max 100, Value 0.
class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent = nullptr);

  double max() const { return maximum(); }
  double min() const { return minimum(); }
  double value() const { return QProgressBar::value(); }

  // Each returns false when the bar refused the number.
  bool setMax(double max);
  bool setMin(double min);
  bool setValue(double value);
};

}  // namespace controls
