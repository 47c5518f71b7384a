#pragma once

#include <memory>

#include "app/registers/registerlist.h"

namespace Ui {
class frmclientes;
}

// The customer list window: every stored customer, with buttons that add one, edit or remove the
// selected ones, and close the window.
class frmclientes : public RegisterList {
  Q_OBJECT

 public:
  frmclientes();
  ~frmclientes() override;

 private:
  std::unique_ptr<Ui::frmclientes> ui;
};
