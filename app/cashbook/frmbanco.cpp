/*
 * Takes a new account's name, value and notes, and stores them when the confirm button is clicked.
 * A refused or failed save leaves the window open with what was typed. A successful one reloads
 * the list, passes the name to an entry window if one is loaded, and then unloads this window.
 */
#include "app/cashbook/frmbanco.h"

#include "app/cashbook/cashbookdata.h"
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/appearance.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "platform/controls/button.h"
#include "platform/format.h"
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

// The two steps are guarded separately, so a failure to stay on top does not keep the data file
// from being opened.
void frmbanco::formLoad() {
  skipOnError("keep the account window on top",
              [this] { janelanotopo(this, QStringLiteral("ativo")); });
  skipOnError("open the data file", database::reopen);
}

void frmbanco::cmdinserir_Click() {
  if (ui->txtvalor->text().trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo valor deve ser preenchido!"));
    return;
  }
  // Trimming serves just the blank test: the name is stored, and later offered to the entry
  // window, exactly as typed.
  const QString name = ui->txtnome->text();
  if (name.trimmed().isEmpty()) {
    appearance::showError(this, QStringLiteral("O campo nome deve ser preenchido!"));
    return;
  }
  if (refuseInvalidAmount(this, ui->txtvalor)) return;
  try {
    // Notes are stored trimmed plus one space, so "  abc " becomes "abc " and blank notes become a
    // single space, not an empty text.
    cashbookdata::addAccount({name, format::formatAmountText(ui->txtvalor->text(), format::kAmount),
                              ui->txtinfo->text().trimmed() + u' '});
  } catch (const std::exception& error) {
    appearance::showError(
        this, QStringLiteral("Ocorreu o seguinte erro ao tentar cadastrar os dados: "), error);
    return;
  }
  // Stored: the window closes whatever the list's reload comes to.
  modgeral::reloadAfterSave(this, false);

  // An open entry window offers the new account at once, chosen.
  if (frmadicionar* entry = forms::loadedInstance<frmadicionar>()) entry->offerNewAccount(name);
  forms::unload(this);
}
