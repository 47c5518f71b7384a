#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmcarregando;
}
namespace controls {
class ProgressBar;
}  // namespace controls
class QLabel;

// The progress window that long loads show: its callers set the title, the text and the bar,
// show it modeless, and unload it when done. It always stays above the other windows.
class frmcarregando : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmcarregando();
  ~frmcarregando() override;

  void formLoad() override;

  QLabel* lbltitulo;
  QLabel* lbltexto;
  controls::ProgressBar* progressobarra;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<Ui::frmcarregando> ui;
};
