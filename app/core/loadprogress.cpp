/*
 * Drives the shared frmcarregando window during a fill, limiting how often its bar moves.
 */
#include "app/core/loadprogress.h"

#include "app/core/frmcarregando.h"
#include "platform/forms.h"

namespace {
constexpr qint64 kMoveEveryMs = 100;
}

LoadProgress::LoadProgress(int rows, std::optional<int> minimum,
                               const std::optional<Texts>& texts, bool letEventsRun)
    : rows_(rows) {
  frmcarregando& window = forms::shared<frmcarregando>();
  if (texts) {
    window.setTitle(texts->title);
    window.setText(texts->text);
  }
  forms::showModeless(&window);
  if (letEventsRun) forms::processPendingEvents();
  window.setMaximum(rows);
  if (minimum) window.setMinimum(*minimum);
  window_ = &window;
  sinceMoved_.start();
}

LoadProgress::~LoadProgress() { close(); }

void LoadProgress::rowDone(int row) {
  if (!window_) return;
  // With 1000 rows, the clock is looked at only on rows 256, 512 and 768; row 1000 moves the bar
  // regardless.
  if (row != rows_ && (row % 256 != 0 || sinceMoved_.elapsed() < kMoveEveryMs)) return;
  window_->setValue(row);
  sinceMoved_.restart();
}

void LoadProgress::close() {
  if (!open_) return;
  // Without this flag, the destructor after a close() would unload a window that a later
  // LoadProgress had shown.
  open_ = false;
  forms::unload<frmcarregando>();
}

