#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmcarregando;
}

// The progress window that long loads show: its callers set the title, the text and the bar,
// show it modeless, and unload it when done. It always stays above the other windows.
class frmcarregando : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmcarregando();
  ~frmcarregando() override;

  void formLoad() override;

  // The title and the text above the bar.
  void setTitle(const QString& title);
  void setText(const QString& text);
  // The bar's limits and value, as its callers count their steps (an impossible limit is
  // passed over, as the bar does).
  void setMinimum(int minimum);
  void setMaximum(int maximum);
  void setValue(int value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<Ui::frmcarregando> ui;
};
