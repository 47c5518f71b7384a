#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

#include <optional>

#include "app/cashbook/cashbookdata.h"
#include "platform/currency.h"

namespace config {
struct Key;
}
class QWidget;

// The cash book's shared routines and state: the stored forms of amounts and dates as the lists
// show them, the balances derived from them, the last selection of the entries list, and the
// loads of the main window's entries and accounts lists. The tables are read through the cash
// book's data module (cashbookdata); nothing is kept open between operations.
namespace modgeral {

// ---- Stored amounts and the forms in which the lists show them ----

// A stored amount as every sum and balance counts it: the text read the Brazilian way
// (1.234,56 -> 1234,56; -5,00 -> -5); an empty text or one that does not read as an amount
// counts as zero.
currency::Currency storedAmount(const QString& text);

// A stored amount in a list cell: "##,##0.00" when it reads as an amount, otherwise the stored
// text unchanged (so an empty debit shows an empty cell).
QString amountCell(const QString& text);

// The accounts list's current-balance cell: "R$ " followed by "##,##0.00" (R$ 70,00, R$ -5,00).
QString balanceCell(currency::Currency balance);

// The accounts list's opening-balance cell: "R$ " followed by the stored amount's cell text, so
// an unreadable `saldo` shows "R$ " and its text, and an empty one just "R$ ".
QString openingBalanceCell(const QString& storedSaldo);

// The entries list's SALDO cell: the running balance with "##,##0.00", then " D" when it is
// below zero and " C" otherwise (-80,00 D; 0,00 C).
QString runningBalanceCell(currency::Currency balance);

// The totals line under the entries list after a load of `rows` (>= 1) rows, with the debit
// and credit totals of the shown cells.
QString totalsLine(int rows, currency::Currency debits, currency::Currency credits);

// The totals line after a load that listed no row.
QString noRowsTotalsLine();

// The current balance of an account: its opening balance (stored text) plus its credits minus
// its debits, rounded to cents. Throws CurrencyRangeError when the sum leaves the range.
currency::Currency currentBalance(const QString& storedSaldo, currency::Currency debits,
                                  currency::Currency credits);

// ---- Row colours ----

// The colour a colour setting names (&H00BBGGRR, written "&H..." or in decimal), or an invalid
// colour when the stored text does not read as a colour number; a row given an invalid colour
// keeps the list's own background.
QColor settingColour(const config::Key& key);

// ---- The entries list's selection ----

// The period box's item texts, in the order of cashbookdata::Period.
const QStringList& periodTexts();

// The period whose item text equals `text` with its letters made lower case; none for any
// other text.
std::optional<cashbookdata::Period> periodFromText(const QString& text);

// The selection for a period and the account box's text on `today`: every account when the
// text made lower case is "todos".
cashbookdata::EntrySelection selectionFor(cashbookdata::Period period, const QString& accountText,
                                          const QDate& today);

// ---- Current balances ----

// The debit and credit totals of the entries of one account name.
struct EntryTotals {
  currency::Currency debits;
  currency::Currency credits;
  bool overflowed = false;  // a sum left the range of the currency type
};

// The totals of every account name that `pagar` holds, read in one pass. Names that differ only
// in letter case share their totals, as the accounts match their entries ignoring case.
class TotalsByAccount {
 public:
  // Reads every entry of `pagar`, or only the entries of the account name `account`.
  static TotalsByAccount read(const std::optional<QString>& account = std::nullopt);

  // One entry, as read: its account name and its amounts (one that does not read as an amount
  // counts as zero). Entries are added in table order.
  void add(const cashbookdata::StoredEntry& entry);
  // The totals of the entries whose `origem` equals `name` ignoring letter case (zero when it
  // has none).
  EntryTotals of(const QString& name) const;

 private:
  QHash<QByteArray, EntryTotals> byExactName_;  // by the name's text in UTF-8
  mutable QHash<QString, EntryTotals> byFoldedName_;
  mutable bool folded_ = false;
};

// The opening balance that gives the account `name` the current balance `current`: `current`
// minus the credits plus the debits of its entries (read from the data file). Throws
// CurrencyRangeError when a sum leaves the range, ado::Error when the entries cannot be read.
currency::Currency openingBalanceFor(const QString& name, currency::Currency current);

// ---- Shared state of the cash-book routines (one user-interface thread) ----

// The selection of the last load of the entries list whose period text was one of the six;
// empty until the first such load of the run. Only the loads of the entries list record it.
const std::optional<cashbookdata::EntrySelection>& sqlpagar();

// Forgets the recorded selection, as at the start of a run.
void forgetEntrySelection();

// ---- The loads of the main window's lists ----

// Rebuilds the entries list of the main window (listsWindow()) from its period and account
// boxes: the rows, their running balances, colours and the totals line. A selection that cannot
// be run lists no row (the totals line says "0 cadastros") and says why (showListFailure).
// Nothing without a main window.
void carregarpagar();

// Rebuilds the accounts list of the main window: every account with its current balance and
// its row colour. When the accounts or their entries cannot be read, or a sum leaves the
// currency's range, the list is left empty and the load says why (showListFailure). Nothing
// without a main window.
void carregarcaixabanco();

// Reloads the entries list (`entriesToo`) and the accounts list as one command: a reason that
// keeps both from loading is said once.
void reloadLists(bool entriesToo);

// After a window stored an entry or an account: reloadLists(), a load that fails being reported
// over `savedFrom` as data saved but not listed, each reason once; it is never a failed save.
void reloadAfterSave(QWidget* savedFrom, bool entriesToo);

}  // namespace modgeral
