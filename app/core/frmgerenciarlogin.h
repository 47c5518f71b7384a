#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "platform/forms.h"

namespace Ui {
class frmgerenciarlogin;
}

// The user manager: lists the users who may log in, adds, changes and removes them, and
// switches the login at start on or off. "Fechar" unloads it, so each opening is fresh.
class frmgerenciarlogin : public QWidget, public forms::Form {
  Q_OBJECT

 public:
  frmgerenciarlogin();
  ~frmgerenciarlogin() override;

  void formLoad() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void chkusuario_Click(bool checked);
  void lstusuarios_Click();
  void cmdadicionar_Click();
  void cdmatualizar_Click();
  void cdmremover_Click();
  void cmdcancelar_Click();

  // Clears the list and fills it with every user's name in table order.
  void loadUsers();
  // Forgets the loaded user and disables "Atualizar dados".
  void forgetLoadedUser();

  std::unique_ptr<Ui::frmgerenciarlogin> ui;
  // The `codigo` of the user loaded by the last selection in the list.
  std::optional<qint64> loadedCode_;
};
