/*
 * Adapts the shared record form to customers: the constructor hands RecordForm the customer
 * register, the texts and a way to reach the open customer list, and both saves pass straight to
 * the base class.
 */
#include "app/registers/frmcadcli.h"

#include "app/registers/frmclientes.h"
#include "app/registers/registers.h"
#include "ui_frmcadcli.h"

frmcadcli::frmcadcli()
    : RecordForm(registers::customers(),
                 {QStringLiteral("Adicionar cliente"), QStringLiteral("Editar cliente"),
                  QStringLiteral("O nome do cliente não pode esta vazio!"), QStringLiteral("Erro"),
                  QStringLiteral("Dados salvos com sucesso!"), QStringLiteral("Salvar")},
                 []() -> RegisterList* { return forms::loadedInstance<frmclientes>(); }),
      ui(std::make_unique<Ui::frmcadcli>()) {
  // setupUi creates the two buttons, so it must run before setUpFields receives them.
  ui->setupUi(this);
  setUpFields(ui->cmdadicionar, ui->cmdcancelar);
}

frmcadcli::~frmcadcli() = default;

void frmcadcli::adicionarcli() { addSave(); }

void frmcadcli::editarcli() { editSave(); }
