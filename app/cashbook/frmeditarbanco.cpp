#include "app/cashbook/frmeditarbanco.h"

#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/listfailures.h"
#include "platform/controls/button.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/steps.h"
#include "ui_frmeditarbanco.h"

frmeditarbanco::frmeditarbanco() : ui(std::make_unique<Ui::frmeditarbanco>()) {
  ui->setupUi(this);
  forms::setFixedBorder(this, false);
  appearance::accountFields(ui->txtnome, ui->txtinfo, {ui->txtvalorini},
                            {ui->cmdinserir, ui->cmdcancelar});
  connect(ui->cmdinserir, &QPushButton::clicked, this, &frmeditarbanco::cmdinserir_Click);
  connect(ui->cmdcancelar, &QPushButton::clicked, this, [this] { forms::unload(this); });
  forms::centerOnScreen(this);
}

frmeditarbanco::~frmeditarbanco() = default;

void frmeditarbanco::paintEvent(QPaintEvent*) { appearance::paintBackground(this); }

void frmeditarbanco::formLoad() { skipOnError("open the data file", database::reopen); }

void frmeditarbanco::openToEdit(const QString& name, const QString& shownBalance,
                                const cashbookdata::LoadedAccount& stored) {
  forms::showModeless(this);
  editedName_ = name;
  editedRow_ = stored.row;
  ui->txtnome->setText(stored.account.banco);
  ui->txtvalor->setText(shownBalance);
  ui->txtinfo->setText(stored.account.informacoes);
  ui->txtvalorini->setText(QStringLiteral("R$ ") +
                           format::formatAmountText(stored.account.saldo, format::kListAmount));
  shownBalance_ = shownBalance;
}

void frmeditarbanco::cmdinserir_Click() {
  if (ui->txtvalor->text().trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo valor deve ser preenchido!"));
    return;
  }
  if (ui->txtnome->text().trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo nome deve ser preenchido!"));
    return;
  }
  if (refuseInvalidAmount(this, ui->txtvalor)) return;
  const QString saveError =
      QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: ");
  try {
    // Left as shown, the available value keeps the stored opening balance; changed, the typed
    // value becomes the account's current balance: the opening balance is set to what, with
    // the account's credits and debits, gives it.
    const std::optional<currency::Currency> typed =
        currency::Currency::parseBrazilian(ui->txtvalor->text());
    const std::optional<currency::Currency> shown =
        currency::Currency::parseBrazilian(shownBalance_);
    std::optional<QString> saldo;
    if (typed && typed != shown)
      saldo = format::formatAmount(modgeral::openingBalanceFor(editedName_, *typed),
                                   format::kAmount);
    cashbookdata::updateAccount(editedRow_, ui->txtinfo->text().trimmed() + u' ', saldo);
  } catch (const std::exception& error) {
    if (isStaleRow(error)) {
      // The account is gone or was changed meanwhile: the list shows what is stored now, and
      // the window keeps what was typed.
      appearance::whileSteppedDown(this, [this] {
        showStaleRow(windowTitle());
        modgeral::reloadLists(false);
      });
      return;
    }
    appearance::showError(this, saveError, error);
    return;
  }
  // Stored: the window closes whatever the list's reload comes to.
  hide();
  modgeral::reloadAfterSave(this, false);
  forms::unload(this);
}
