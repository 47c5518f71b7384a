#pragma once

#include <QWidget>
#include <memory>

#include "platform/controls/commondialog.h"
#include "platform/forms.h"

namespace Ui {
class frmrede;
}

// The network-mode window: switches network mode on or off, chooses the shared data file and
// tests it. Every change is saved when it is made; there is no OK or Cancel.
class frmrede : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmrede();
  ~frmrede() override;

  void formLoad() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void chkrede_Click(bool marcado);
  void cmdlocal_Click();
  void cmdtestabd_Click();

  std::unique_ptr<Ui::frmrede> ui;
  controls::CommonDialog dialogo;
};
