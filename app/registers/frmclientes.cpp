/*
 * Adapts the shared register list to customers, giving RegisterList the customer register, a
 * phrase for its messages and access to the shared customer record form.
 */
#include "app/registers/frmclientes.h"

#include "app/registers/frmcadcli.h"
#include "app/registers/registers.h"
#include "ui_frmclientes.h"

frmclientes::frmclientes()
    : RegisterList(registers::customers(), QStringLiteral("o cliente "),
                   []() -> RecordForm& { return forms::shared<frmcadcli>(); }),
      ui(std::make_unique<Ui::frmclientes>()) {
  // The controls handed over next exist only after setupUi.
  ui->setupUi(this);
  setUpControls(ui->lstrelatorio, ui->cmdadicionar, ui->cmdeditar, ui->cmdremover, ui->cmdsair);
}

frmclientes::~frmclientes() = default;
