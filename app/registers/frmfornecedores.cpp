/*
 * Ties the shared register list to the supplier table and the supplier record form; loading,
 * editing and removal all run in the base class.
 */
#include "app/registers/frmfornecedores.h"

#include "app/registers/frmcadforn.h"
#include "app/registers/registers.h"
#include "ui_frmfornecedores.h"

frmfornecedores::frmfornecedores()
    : RegisterList(registers::suppliers(), QStringLiteral("o fornecedor "),
                   []() -> RecordForm& { return forms::shared<frmcadforn>(); }),
      ui(std::make_unique<Ui::frmfornecedores>()) {
  // setupUi creates the controls that setUpControls then wires.
  ui->setupUi(this);
  setUpControls(ui->lstrelatorio, ui->cmdimprimir, ui->cmdeditar, ui->cmdremover, ui->cmdsair);
}

frmfornecedores::~frmfornecedores() = default;
