#include "app/cashbook/frmbanco.h"

#include <QComboBox>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "platform/controls/button.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmbanco.h"

using ModfuncBasicas::janelanotopo;

frmbanco::frmbanco() : ui(std::make_unique<Ui::frmbanco>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  appearance::accountFields(ui->txtnome, ui->txtinfo, {}, {ui->cmdinserir, ui->cmdcancelar});
  connect(ui->cmdinserir, &QPushButton::clicked, this, &frmbanco::cmdinserir_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

frmbanco::~frmbanco() = default;

void frmbanco::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }

void frmbanco::formLoad() {
  skipOnError([this] { janelanotopo(this, QStringLiteral("ativo")); });
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  });
}

void frmbanco::cmdinserir_Click() {
  if (ui->txtvalor->text().trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo valor deve ser preenchido!"));
    return;
  }
  const QString nome = ui->txtnome->text();
  if (nome.trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo nome deve ser preenchido!"));
    return;
  }
  const QString erroAoCadastrar =
      QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ");
  try {
    if (!conexao) throw ado::Error(0, ado::descriptions::objectClosed());
    conexao->insert(QStringLiteral("banco"),
                    {{QStringLiteral("banco"), nome},
                     {QStringLiteral("informacoes"), ui->txtinfo->text().trimmed() + u' '},
                     {QStringLiteral("saldo"),
                      format::formatAmountText(ui->txtvalor->text(), format::kAmount)}});
    modgeral::carregarcaixabanco();
  } catch (const std::exception& erro) {
    appearance::showError(this, erroAoCadastrar + errorDescription(erro));
    return;
  }

  // An open entry window offers the new account at once, chosen.
  frmadicionar* entrada = forms::loadedInstance<frmadicionar>();
  if (entrada && entrada->isVisible()) {
    skipOnError([entrada] { entrada->carregarbanco(); });
    const int posicao =
        entrada->cboorigem->findText(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (posicao >= 0) entrada->cboorigem->setCurrentIndex(posicao);
    entrada->cboorigem->setEditText(nome);
    janelanotopo(entrada, QStringLiteral("ativo"));
    entrada->raise();
  }
  forms::unload(this);
}
