#include "app/cashbook/listcommands.h"

#include <QHash>

#include "app/cashbook/cashbookdata.h"
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/listswindow.h"
#include "app/cashbook/modgeral.h"
#include "app/core/database.h"
#include "app/core/errors.h"
#include "app/core/frmcarregando.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace modgeral {

void editarpagar() {
  ListsWindow* lists = listsWindow();
  if (!lists) return;
  const std::optional<QString> key = lists->selectedEntryKey();
  if (!key) return;
  bool isNumber = false;
  const qint64 code = key->toLongLong(&isNumber);
  if (!isNumber) return;

  frmadicionar& window = forms::shared<frmadicionar>();
  // An entry that cannot be read (it is gone) leaves the boxes as they were.
  std::optional<cashbookdata::Entry> entry;
  skipOnError("read the entry to edit", [&] { entry = cashbookdata::readEntry(code); });
  window.openToEdit(code, entry);
}

void editarcaixabanco() {
  ListsWindow* lists = listsWindow();
  if (!lists) return;
  const std::optional<ListsWindow::AccountRow> row = lists->selectedAccount();
  if (!row) return;

  frmeditarbanco& window = forms::shared<frmeditarbanco>();
  skipOnError("open the data file", database::reopen);
  // An account that cannot be read (it is gone) leaves the boxes it fills as they were.
  std::optional<cashbookdata::Account> account;
  skipOnError("read the account to edit", [&] { account = cashbookdata::readAccount(row->name); });
  window.openToEdit(row->name, row->currentBalance, account);
}

void removerpagar() {
  ListsWindow* lists = listsWindow();
  if (!lists) return;
  const int rows = lists->entryCount();
  if (rows == 0) return;
  if (msgbox::MsgBox(
          QStringLiteral("Tem certeza que deseja remover os itens selecionado do banco de dados?"),
          msgbox::vbYesNo + msgbox::vbQuestion, QStringLiteral("Remover")) != msgbox::vbYes)
    return;

  // The rows to delete are those selected when the question was answered.
  const QHash<int, QString> keys = lists->selectedEntryKeys();

  frmcarregando& progress = forms::shared<frmcarregando>();
  forms::showModeless(&progress);
  progress.setTitle(QStringLiteral("Removendo dados ..."));
  progress.setText(QStringLiteral(
      "Por favor aguarde enquanto o software remove os arquivos selecionados, este processo "
      "pode demorar dependendo do tamanho do banco de dados."));
  progress.setMinimum(1);
  progress.setMaximum(rows);

  skipOnError("remove the selected entries", [&] {
    cashbookdata::EntryRemoval removal;
    for (int row = 1; row <= rows; ++row) {
      progress.setValue(row);
      const auto key = keys.constFind(row);
      if (key == keys.constEnd()) continue;
      removal.remove(key->toLongLong());
      forms::processPendingEvents();
    }
    removal.commit();
  });
  forms::unload<frmcarregando>();
  carregarpagar();
  skipOnError("reload the accounts list", carregarcaixabanco);
}

void removercaixabanco() {
  ListsWindow* lists = listsWindow();
  if (!lists) return;
  const std::optional<ListsWindow::AccountRow> row = lists->selectedAccount();
  if (!row) return;
  if (msgbox::MsgBox(QStringLiteral("Tem certeza que deseja remover ") + row->name +
                         QStringLiteral("(") + row->notes +
                         QStringLiteral(") do banco de dados?"),
                     msgbox::vbYesNo + msgbox::vbQuestion,
                     QStringLiteral("Remover")) != msgbox::vbYes)
    return;
  try {
    cashbookdata::deleteAccounts(row->name);
    carregarcaixabanco();
  } catch (const std::exception& error) {
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(error),
                   msgbox::vbCritical, QStringLiteral("Erro"));
  }
}

}  // namespace modgeral
