/*
 * Adapts the shared record form to suppliers: the constructor gives RecordForm the supplier
 * register, the texts and a way to reach the open supplier list, and both saves pass straight to
 * the base class.
 */
#include "app/registers/frmcadforn.h"

#include "app/registers/frmfornecedores.h"
#include "app/registers/registers.h"
#include "ui_frmcadforn.h"

frmcadforn::frmcadforn()
    : RecordForm(
          registers::suppliers(),
          {QStringLiteral("Adicionar fornecedor"), QStringLiteral("Editar fornecedor"),
           QStringLiteral("O nome do fornecedor não pode esta vazio!"), QStringLiteral("erro"),
           QStringLiteral("Dados editados com sucesso!"), QStringLiteral("Editar")},
          []() -> RegisterList* { return forms::loadedInstance<frmfornecedores>(); }),
      ui(std::make_unique<Ui::frmcadforn>()) {
  // setupUi creates the two buttons, so it must run before setUpFields receives them.
  ui->setupUi(this);
  setUpFields(ui->cmdadicionar, ui->cmdcancelar);
}

frmcadforn::~frmcadforn() = default;

void frmcadforn::adicionarforn() { addSave(); }

void frmcadforn::editarforn() { editSave(); }
