#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmcalendario;
}
namespace hosting {
class ControlSite;
}

// The calendar window: one month calendar, Calendar1, filling a small fixed window. It shows
// the present moment as its selected date when it loads; the user browses months in it.
class frmcalendario : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmcalendario();
  ~frmcalendario() override;

  void formLoad() override;

 private:
  std::unique_ptr<Ui::frmcalendario> ui;
  // The hosted calendar, Calendar1; nullptr when its library could not make it.
  hosting::ControlSite* calendar_ = nullptr;
};
