#include "app/cashbook/frmeditarbanco.h"

#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "platform/controls/button.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmeditarbanco.h"

using ModfuncBasicas::janelanotopo;

frmeditarbanco::frmeditarbanco() : ui(std::make_unique<Ui::frmeditarbanco>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  txtnome = ui->txtnome;
  txtvalorini = ui->txtvalorini;
  txtvalor = ui->txtvalor;
  txtinfo = ui->txtinfo;
  appearance::accountFields(txtnome, txtinfo, {txtvalorini}, {ui->cmdinserir, ui->cmdcancelar});
  connect(ui->cmdinserir, &QPushButton::clicked, this, &frmeditarbanco::cmdinserir_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

frmeditarbanco::~frmeditarbanco() = default;

void frmeditarbanco::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }

void frmeditarbanco::formLoad() {
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  });
}

void frmeditarbanco::cmdinserir_Click() {
  if (txtvalor->text().trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo valor deve ser preenchido!"));
    return;
  }
  if (txtnome->text().trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo nome deve ser preenchido!"));
    return;
  }
  const QString erroAoCadastrar =
      QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ");
  try {
    if (!conexao) throw ado::Error(0, ado::descriptions::objectClosed());
    ado::Transaction transacao(*conexao);
    // The first account of that name; a name stored twice is edited in its first row only.
    const ado::Recordset conta =
        conexao->query(QStringLiteral("SELECT rowid FROM banco WHERE banco = ? COLLATE CASELESS "
                                      "ORDER BY rowid LIMIT 1"),
                       {modgeral::bancoeditado});
    const QVariant linha = conta.value(QStringLiteral("rowid"));

    // Left as shown, the available value keeps the stored opening balance; changed, the typed
    // value becomes the opening balance as typed.
    const std::optional<currency::Currency> digitado =
        currency::Currency::parseBrazilian(txtvalor->text());
    const std::optional<currency::Currency> mostrado =
        currency::Currency::parseBrazilian(modgeral::saldoeditado);
    if (!digitado || !mostrado) throw ado::Error(13, QStringLiteral("Tipos incompatíveis"));
    ado::FieldValues campos = {{QStringLiteral("informacoes"), txtinfo->text().trimmed() + u' '}};
    if (*digitado != *mostrado)
      campos.append(
          {QStringLiteral("saldo"), format::formatAmountText(txtvalor->text(), format::kAmount)});
    conexao->update(QStringLiteral("banco"), campos, QStringLiteral("rowid = ?"), {linha});
    transacao.commit();
  } catch (const std::exception& erro) {
    appearance::showError(this, erroAoCadastrar + errorDescription(erro));
    return;
  }
  hide();
  try {
    modgeral::carregarcaixabanco();
  } catch (const std::exception& erro) {
    appearance::showError(this, erroAoCadastrar + errorDescription(erro));
    return;
  }
  forms::unload(this);
}
