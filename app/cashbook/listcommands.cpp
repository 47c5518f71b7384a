#include "app/cashbook/listcommands.h"

#include <QWidget>

#include "app/cashbook/cashbookdata.h"
#include "app/cashbook/entrylist.h"
#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/listswindow.h"
#include "app/cashbook/modgeral.h"
#include "app/core/database.h"
#include "app/core/frmcarregando.h"
#include "app/core/listfailures.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace modgeral {

namespace {

// The title of the window that shows the lists, for the boxes about its rows.
QString titleOf(const ListsWindow* lists) {
  const auto* window = dynamic_cast<const QWidget*>(lists);
  return window ? window->windowTitle() : QString();
}

// The row chosen in the main window, as `read` reads it now. None when it cannot be read (the
// failure is shown) or is gone: the stale-row box over the main window, and the lists (the
// entries list too with `entriesToo`) show what is stored now.
template <class Read>
auto readChosenRow(ListsWindow* lists, bool entriesToo, Read read) -> decltype(read()) {
  decltype(read()) row;
  try {
    row = read();
  } catch (const std::exception& error) {
    showListFailure(error);
    return std::nullopt;
  }
  if (!row) {
    showStaleRow(titleOf(lists));
    reloadLists(entriesToo);
  }
  return row;
}

}  // namespace

void editarpagar() {
  ListsWindow* lists = listsWindow();
  if (!lists) return;
  const std::optional<QString> key = lists->selectedEntryKey();
  if (!key) return;
  bool isNumber = false;
  const qint64 code = key->toLongLong(&isNumber);
  if (!isNumber) return;

  // The window opens only on the entry as it is stored now, which its save checks.
  const std::optional<cashbookdata::LoadedEntry> entry =
      readChosenRow(lists, true, [code] { return cashbookdata::readEntry(code); });
  if (entry) forms::shared<frmadicionar>().openToEdit(*entry);
}

void editarcaixabanco() {
  ListsWindow* lists = listsWindow();
  if (!lists) return;
  const std::optional<ListsWindow::AccountRow> row = lists->selectedAccount();
  if (!row) return;

  skipOnError("open the data file", database::reopen);
  // The editor opens only on the account as it is stored now, which its save checks.
  const std::optional<cashbookdata::LoadedAccount> account =
      readChosenRow(lists, false, [&row] { return cashbookdata::readAccount(row->name); });
  if (account) forms::shared<frmeditarbanco>().openToEdit(row->name, row->currentBalance, *account);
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

  // The rows to delete are those selected when the question was answered, each as the list
  // shows it.
  const ListsWindow::SelectedEntries selected = lists->selectedEntries();

  frmcarregando& progress = forms::shared<frmcarregando>();
  forms::showModeless(&progress);
  progress.setTitle(QStringLiteral("Removendo dados ..."));
  progress.setText(QStringLiteral(
      "Por favor aguarde enquanto o software remove os arquivos selecionados, este processo "
      "pode demorar dependendo do tamanho do banco de dados."));
  progress.setMinimum(1);
  progress.setMaximum(rows);

  bool changed = false;
  skipOnError("remove the selected entries", [&] {
    if (!selected.list) return;
    cashbookdata::EntryRemoval removal(selected.list->rows(), selected.rows);
    auto next = selected.rows.cbegin();
    for (int row = 1; row <= rows; ++row) {
      progress.setValue(row);
      if (next == selected.rows.cend() || *next != row - 1) continue;
      changed |= removal.remove(*next++) == cashbookdata::EntryRemoval::Result::Changed;
      forms::processPendingEvents();
    }
    removal.commit();
  });
  forms::unload<frmcarregando>();
  // Entries that another copy of the program changed or removed since the list read them stay
  // as they are stored, and the lists show them so.
  if (changed) showStaleRow(titleOf(lists));
  reloadLists(true);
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
  bool asListed = true;
  try {
    asListed = cashbookdata::deleteListedAccounts(
        row->name, row->listed ? *row->listed : cashbookdata::ListedAccounts());
  } catch (const std::exception& error) {
    showListFailure(error);
    return;
  }
  if (asListed) {
    carregarcaixabanco();
    return;
  }
  // Accounts of the name that another copy of the program changed, added or removed since the
  // list read them stay as they are stored, and the lists show them so.
  showStaleRow(titleOf(lists));
  reloadLists(true);
}

}  // namespace modgeral
