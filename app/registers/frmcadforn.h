#pragma once

#include <memory>

#include "app/registers/recordform.h"

namespace Ui {
class frmcadforn;
}

// The supplier record form: one supplier typed in (name, CPF or CNPJ, phone, postal code, state,
// city, district, address, e-mail, site, notes) and added to the register, or a stored supplier
// changed.
class frmcadforn : public RecordForm {
  Q_OBJECT

 public:
  frmcadforn();
  ~frmcadforn() override;

  // The add save and the edit save (RecordForm::addSave, editSave) under the form's own names.
  // The confirm button runs those two saves itself, by its caption; nothing calls these.
  void adicionarforn();
  void editarforn();

 private:
  std::unique_ptr<Ui::frmcadforn> ui;
};
