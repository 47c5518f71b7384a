#pragma once

#include <memory>

#include "app/registers/registerlist.h"

namespace Ui {
class frmfornecedores;
}

// The supplier list window: every stored supplier, with buttons that add one, edit or remove the
// selected ones, and close the window. Its add button bears the name cmdimprimir.
class frmfornecedores : public RegisterList {
  Q_OBJECT

 public:
  frmfornecedores();
  ~frmfornecedores() override;

 private:
  std::unique_ptr<Ui::frmfornecedores> ui;
};
