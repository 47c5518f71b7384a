#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "app/cashbook/cashbookdata.h"
#include "platform/controls/listview.h"

namespace modgeral {

class EntryList;

// The window that shows the cash book's two lists: the entries list with its period and account
// boxes and its totals line, and the accounts list. It is the main window, which belongs to an
// area above the cash book; the cash-book routines fill it and read its filters and selected
// rows through this.
class ListsWindow {
 public:
  virtual ~ListsWindow() = default;

  // The texts of the period box and of the account box, as they stand.
  virtual QString periodFilterText() const = 0;
  virtual QString accountFilterText() const = 0;

  // Removes every row of the entries list; the totals line stays as it is.
  virtual void clearEntries() = 0;
  // Shows `rows` in the entries list (none: no row), painted by their running balance with the
  // last one selected, and `totalsLine` under it.
  virtual void showEntries(std::shared_ptr<EntryList> rows, const QString& totalsLine) = 0;

  // Removes every row of the accounts list.
  virtual void clearAccounts() = 0;
  // Shows `rows` in the accounts list, painted by their current balance with the last one
  // selected; `listed` holds each row's account as it was read, in the same order.
  virtual void showAccounts(std::vector<controls::ListRow> rows,
                            std::shared_ptr<const cashbookdata::ListedAccounts> listed) = 0;

  // The number of rows of the entries list.
  virtual int entryCount() const = 0;
  // The key (the hidden first cell) of the selected row of the entries list; none when the list
  // has no selected row.
  virtual std::optional<QString> selectedEntryKey() const = 0;
  // The rows the entries list shows, and the numbers of its selected rows (from 0, in order);
  // no rows when the list is empty.
  struct SelectedEntries {
    std::shared_ptr<const EntryList> list;
    std::vector<int> rows;
  };
  virtual SelectedEntries selectedEntries() const = 0;

  // The selected row of the accounts list as it shows it, and every account of the list as it
  // was read.
  struct AccountRow {
    QString name;
    QString currentBalance;  // "R$ ..." as shown
    QString notes;
    std::shared_ptr<const cashbookdata::ListedAccounts> listed;
  };
  // None when the accounts list has no selected row.
  virtual std::optional<AccountRow> selectedAccount() const = 0;
};

// The loaded window that shows the lists; nullptr when there is none.
ListsWindow* listsWindow();

}  // namespace modgeral
