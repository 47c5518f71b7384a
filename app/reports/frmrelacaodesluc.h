#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmrelacaodesluc;
}
namespace hosting {
class ControlSite;
}
namespace analysisdata {
class Period;
}
namespace controls {
class ListView;
}  // namespace controls
class QButtonGroup;
class QLabel;

// The debits against the credits of every account, one row per account in table order with its
// balance and a totals label, over all dates or a range ("Relação Geral"), one day picked in the
// month calendar ("Por dia"), a month of a year ("Por mês") or a year ("Por ano"). Each tab keeps
// its own list until its "Ver" runs again. The window only reads.
class frmrelacaodesluc : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmrelacaodesluc();
  ~frmrelacaodesluc() override;

  void formLoad() override;

 private:
  void cmdvergeral_Click();
  void cmdverdiario_Click();
  void cmdvermensal_Click();
  void cmdveranual_Click();
  // Fills `list` with one row per account for the movements of `period`, and `label` with the
  // totals. A failure leaves both as they were.
  void compare(const analysisdata::Period& period, controls::ListView* list, QLabel* label);

  std::unique_ptr<Ui::frmrelacaodesluc> ui;
  hosting::ControlSite* caldia = nullptr;
  QButtonGroup* optmes = nullptr;
};
