#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmbanco;
}

// The window that registers a new account (bank account or cash box) with its name, its
// opening balance and free notes. It stays above the other windows while it is open.
class frmbanco : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmbanco();
  ~frmbanco() override;

  void formLoad() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdinserir_Click();

  std::unique_ptr<Ui::frmbanco> ui;
};
