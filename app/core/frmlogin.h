#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmlogin;
}

// The start-up window: it opens the data file and either asks for a user name and password or
// goes straight to the main window. It stays loaded, hidden, for the whole run; unloading it
// ends the program.
class frmlogin : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmlogin();
  ~frmlogin() override;

  void formLoad() override;
  void formUnload() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void cmdentrar_Click();
  void cmdcancelar_Click();
  void showMainWindow();

  std::unique_ptr<Ui::frmlogin> ui;
};

// Ends the program: every loaded window is unloaded, the most recently loaded first, and the
// start-up window last.
void exitProgram();
