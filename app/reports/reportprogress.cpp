/*
 * Drives the shared progress window for a report over a known number of rows. The constructor
 * shows and sets up the window, rowDone moves its bar, and close unloads it, from the destructor
 * at the latest.
 */
#include "app/reports/reportprogress.h"

#include "app/core/frmcarregando.h"
#include "platform/forms.h"

namespace reports {

namespace {
constexpr qint64 kMoveEveryMs = 100;
}

ReportProgress::ReportProgress(int rows, std::optional<int> minimum,
                               const std::optional<Texts>& texts, bool letEventsRun)
    : rows_(rows) {
  frmcarregando& window = forms::shared<frmcarregando>();
  forms::showModeless(&window);
  if (texts) {
    window.setTitle(texts->title);
    window.setText(texts->text);
  }
  if (letEventsRun) forms::processPendingEvents();
  window.setMaximum(rows);
  if (minimum) window.setMinimum(*minimum);
  window_ = &window;
  sinceMoved_.start();
}

ReportProgress::~ReportProgress() { close(); }

// Moves the bar at the last row, or at a multiple of 256 once 100 ms have passed since the last
// move. With 1000 rows that means possibly at 256, 512 and 768, and certainly at 1000. The clock
// is read only at those multiples, which keeps the call cheap for the other rows.
void ReportProgress::rowDone(int row) {
  if (!window_) return;
  if (row != rows_ && (row % 256 != 0 || sinceMoved_.elapsed() < kMoveEveryMs)) return;
  window_->setValue(row);
  sinceMoved_.restart();
}

void ReportProgress::close() {
  // Lets an explicit close be followed by the destructor's without unloading the window twice.
  if (!open_) return;
  open_ = false;
  forms::unload<frmcarregando>();
}

}  // namespace reports
