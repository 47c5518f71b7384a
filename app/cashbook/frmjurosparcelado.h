#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmjurosparcelado;
}

// The instalment calculator: splits an amount plus simple interest into equal instalments
// whose due dates lie a fixed number of days apart, and lists them. It reads and writes
// nothing outside its own controls.
class frmjurosparcelado : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  // The largest number of instalments the calculator lists.
  static constexpr double kMaxInstalments = 9999;

  frmjurosparcelado();
  ~frmjurosparcelado() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cmdcalcular_Click();
  // The input that has the focus (nullptr for none) is light yellow, the other inputs white.
  void paintInputs(QWidget* focused);

  std::unique_ptr<Ui::frmjurosparcelado> ui;
};
