#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmeditarbanco;
}
class MoneyLineEdit;
class QLineEdit;

// The account editor: the notes and the opening balance of the account
// `modgeral::bancoeditado`, whose name is shown but cannot be changed. The value box shows the
// account's current balance; leaving it as shown keeps the stored opening balance, changing it
// makes the typed value the new opening balance.
class frmeditarbanco : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmeditarbanco();
  ~frmeditarbanco() override;

  void formLoad() override;

  QLineEdit* txtnome;
  QLineEdit* txtvalorini;
  MoneyLineEdit* txtvalor;
  QLineEdit* txtinfo;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdinserir_Click();

  std::unique_ptr<Ui::frmeditarbanco> ui;
};
