#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmprincipal;
}

// The program's main window: the hub every command starts from. Closing it ends the program.
class frmprincipal : public QMainWindow, public forms::Form {
  Q_OBJECT

 public:
  frmprincipal();
  ~frmprincipal() override;

  void formUnload() override;

 private:
  std::unique_ptr<Ui::frmprincipal> ui;
};
