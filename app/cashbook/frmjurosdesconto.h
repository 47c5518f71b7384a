#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmjurosdesconto;
}

// The interest and discount calculator: adds a percentage of interest to an amount, or takes a
// percentage of discount off it. It reads and writes nothing outside its own controls.
class frmjurosdesconto : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmjurosdesconto();
  ~frmjurosdesconto() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cboorigem_Click();
  void cmdcalcular_Click();
  // The input that has the focus is light yellow, the other inputs take the window colour.
  void paintInputs(QWidget* focused);

  std::unique_ptr<Ui::frmjurosdesconto> ui;
};
