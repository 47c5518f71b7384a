#include "app/reports/reportprogress.h"

#include <QLabel>

#include "app/core/frmcarregando.h"
#include "platform/controls/progressbar.h"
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
    window.lbltitulo->setText(texts->title);
    window.lbltexto->setText(texts->text);
  }
  if (letEventsRun) forms::processPendingEvents();
  window.progressobarra->setMax(rows);
  if (minimum) window.progressobarra->setMin(*minimum);
  bar_ = window.progressobarra;
  sinceMoved_.start();
}

ReportProgress::~ReportProgress() { close(); }

void ReportProgress::rowDone(int row) {
  if (!bar_) return;
  if (row != rows_ && (row % 256 != 0 || sinceMoved_.elapsed() < kMoveEveryMs)) return;
  bar_->setValue(row);
  sinceMoved_.restart();
}

void ReportProgress::close() {
  if (!open_) return;
  open_ = false;
  forms::unload<frmcarregando>();
}

}  // namespace reports
