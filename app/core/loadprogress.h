#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <optional>

class frmcarregando;

// The progress window while a list or a report is filled. It is shown on construction and
// unloaded by close() or when the object goes, however the fill ends.
class LoadProgress {
 public:
  struct Texts {
    QString title;
    QString text;
  };

  // Shows the window with `texts` (its own texts when none), lets pending window events run
  // once when `letEventsRun`, and sets its bar to run from `minimum` to `rows` (a limit the
  // bar refuses leaves it as it was).
  LoadProgress(int rows, std::optional<int> minimum, const std::optional<Texts>& texts,
                 bool letEventsRun);
  ~LoadProgress();
  LoadProgress(const LoadProgress&) = delete;
  LoadProgress& operator=(const LoadProgress&) = delete;

  // Row `row` (from 1) is being filled. The bar moves at most ten times a second, and at the
  // last row: repainting it for every row would cost more than the fill itself.
  void rowDone(int row);
  void close();

 private:
  int rows_;
  QPointer<frmcarregando> window_;
  QElapsedTimer sinceMoved_;
  bool open_ = true;
};

