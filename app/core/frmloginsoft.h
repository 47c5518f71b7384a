#pragma once

#include <QWidget>
#include <memory>

#include "platform/forms.h"

namespace Ui {
class frmloginsoft;
}

// The lock screen: it hides the running program behind a user name and password. The name
// and password of any stored user bring the hidden windows back; "Cancelar", and closing the
// window, end the program.
class frmloginsoft : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmloginsoft();
  ~frmloginsoft() override;

  void formLoad() override;
  void formUnload() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void cmdentrar_Click();
  void cmdcancelar_Click();

  std::unique_ptr<Ui::frmloginsoft> ui;
  // Set while the window unloads itself after an unlock; any other unload of the lock screen
  // (its close box) ends the program, so that it never runs on with every window hidden.
  bool unloadingAfterUnlock_ = false;
};

// The command "Bloquear software": hides every visible window of the program, remembers them,
// and shows the lock screen (loading it on first use). Until an unlock, the data file is the
// one the settings name at the lock (database::pinDataFile). A successful unlock shows exactly
// the remembered windows again.
void lockProgram();
