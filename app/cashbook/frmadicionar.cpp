#include "app/cashbook/frmadicionar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/cashbook/listcommands.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "platform/clock.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/format.h"
#include "platform/keys.h"
#include "platform/msgbox.h"
#include "platform/steps.h"
#include "ui_frmadicionar.h"

using ModfuncBasicas::janelanotopo;

namespace {

void conectar() {
  ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
}

}  // namespace

frmadicionar::frmadicionar() : ui(std::make_unique<Ui::frmadicionar>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  cboorigem = ui->cboorigem;
  txtdata = ui->txtdata;
  txtdescricao = ui->txtdescricao;
  txtdebito = ui->txtdebito;
  txtcredito = ui->txtcredito;
  cmdinserir = ui->cmdinserir;
  cmdcancelar = ui->cmdcancelar;

  setFont(appearance::formFont(true));
  txtdescricao->setFont(appearance::formFont(false));

  // The account is picked from the list; its text cannot be typed over, but it can still show
  // a name that the list does not hold (an entry whose account was removed).
  cboorigem->lineEdit()->setReadOnly(true);
  forms::enterMovesFocus(cboorigem, true);
  forms::focusColours(cboorigem, forms::focusYellow(), appearance::windowColour());

  // The description completes from its own list (autocompletar), not from Qt's completer.
  txtdescricao->setCompleter(nullptr);
  // Typing reaches the box itself (its edit part takes its key releases straight from the box,
  // unseen by filters); a release sent to the edit part goes no further. Both are watched.
  txtdescricao->installEventFilter(this);
  txtdescricao->lineEdit()->installEventFilter(this);
  appearance::dataField(txtdescricao);

  // While the date is being picked the window is not kept on top, so that the calendar shows.
  connect(txtdata, &controls::DateField::focusGained, this, [this] {
    txtdata->setBackColor(forms::focusYellow());
    janelanotopo(this, QStringLiteral("desativo"));
  });
  connect(txtdata, &controls::DateField::focusLost, this, [this] {
    txtdata->setBackColor(appearance::windowColour());
    janelanotopo(this, QStringLiteral("ativo"));
  });
  connect(txtdata, &controls::DateField::keyPressed, this, [this](int& tecla) {
    if (tecla == 13) focusNextChild();
  });

  connect(cmdinserir, &QPushButton::clicked, this, &frmadicionar::cmdinserir_Click);
  connect(cmdcancelar, &QPushButton::clicked, this, &frmadicionar::cmdcancelar_Click);
  forms::centerOnScreen(this);
}

frmadicionar::~frmadicionar() = default;

void frmadicionar::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }

void frmadicionar::formLoad() {
  skipOnError([this] { janelanotopo(this, QStringLiteral("ativo")); });
  txtdata->setValue(format::storedDate(Clock::today()));
  skipOnError(conectar);
  skipOnError([this] {
    const ado::Recordset descricoes = conexao->query(
        QStringLiteral("SELECT DISTINCT descricao COLLATE CASELESS AS descricao FROM pagar "
                       "WHERE descricao IS NOT NULL"));
    for (int i = 0; i < descricoes.recordCount(); ++i)
      txtdescricao->addItem(descricoes.textAt(i, QStringLiteral("descricao")));
  });
  // Filling the list does not choose a description.
  txtdescricao->setCurrentIndex(-1);
  txtdescricao->setEditText(QString());
}

void frmadicionar::carregarbanco() {
  skipOnError(conectar);
  ado::Recordset contas;
  const bool lidas = skipOnError(
      [&] { contas = conexao->query(QStringLiteral("SELECT banco FROM banco ORDER BY rowid")); });
  cboorigem->clear();
  if (!lidas) return;
  for (int i = 0; i < contas.recordCount(); ++i)
    cboorigem->addItem(contas.textAt(i, QStringLiteral("banco")));
  if (contas.recordCount() > 0) {
    cboorigem->setCurrentIndex(0);
    cboorigem->setEditText(contas.textAt(0, QStringLiteral("banco")));
  }
}

bool frmadicionar::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == txtdescricao || watched == txtdescricao->lineEdit()) &&
      event->type() == QEvent::KeyRelease) {
    ModfuncBasicas::autocompletar(keys::virtualKeyCode(static_cast<QKeyEvent*>(event)),
                                  txtdescricao);
  }
  return QWidget::eventFilter(watched, event);
}

QString frmadicionar::blankRequiredData() const {
  QString faltam;
  // A date typed only in part, or one that does not exist, is no date.
  if (txtdata->value().trimmed().isEmpty() || !txtdata->date().isValid())
    faltam += QStringLiteral("\nData");
  if (txtdescricao->currentText().trimmed().isEmpty()) faltam += QStringLiteral("\nDescrição");
  return faltam;
}

void frmadicionar::cmdinserir_Click() {
  const QString faltam = blankRequiredData();
  if (!faltam.isEmpty()) {
    appearance::showError(this, QStringLiteral("Os seguintes dados estão em branco: ") +
                                    QStringLiteral("\n") + faltam);
    return;
  }
  const bool adicionando = cmdinserir->caption().toLower() == QStringLiteral("adicionar");
  try {
    conectar();
    if (!conexao) throw ado::Error(0, ado::descriptions::objectClosed());
    const ado::FieldValues campos = {
        {QStringLiteral("origem"), cboorigem->currentText()},
        {QStringLiteral("data"), format::storedDate(txtdata->date())},
        {QStringLiteral("descricao"), txtdescricao->currentText()},
        {QStringLiteral("debito"), format::formatAmountText(txtdebito->text(), format::kAmount)},
        {QStringLiteral("credito"), format::formatAmountText(txtcredito->text(), format::kAmount)},
    };
    if (adicionando)
      conexao->insert(QStringLiteral("pagar"), campos);
    else
      conexao->update(QStringLiteral("pagar"), campos, QStringLiteral("\"código\" = ?"),
                      {modgeral::codigoeditado});
    hide();
    modgeral::carregarpagar();
    modgeral::carregarcaixabanco();
  } catch (const std::exception& erro) {
    appearance::showError(this,
                          QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ") +
                              errorDescription(erro));
    return;
  }
  forms::unload(this);
}

void frmadicionar::cmdcancelar_Click() { forms::unload(this); }
