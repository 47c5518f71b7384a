#pragma once

#include <memory>

#include "app/registers/recordform.h"

namespace Ui {
class frmcadcli;
}

// The customer record form: one customer typed in (name, CPF or CNPJ, birth date, phone, postal
// code, state, city, district, address, e-mail, site) and added to the register, or a stored
// customer changed. The birth date is compulsory.
class frmcadcli : public RecordForm {
  Q_OBJECT

 public:
  frmcadcli();
  ~frmcadcli() override;

  // The add save and the edit save (RecordForm::addSave, editSave) under the form's own names.
  // The confirm button runs those two saves itself, by its caption, after its birth-date test;
  // nothing calls these.
  void adicionarcli();
  void editarcli();

 private:
  std::unique_ptr<Ui::frmcadcli> ui;
};
