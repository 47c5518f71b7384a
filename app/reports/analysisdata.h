#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "app/cashbook/cashbookdata.h"
#include "platform/ado/connection.h"
#include "platform/currency.h"

// What the analysis windows read: the debits and credits of every account over a period, the
// movements of one month, and the expenses and income that the consultation window filters.
// Every value a user chose travels as a bound parameter; only fixed SQL text is ever built.
// Each function reads on the open connection and throws ado::Error when a query fails.
namespace analysisdata {

// ---- Debit versus credit per account ----

// Which movements count, by their stored date text "yyyy/mm/dd".
class Period {
 public:
  // Every movement.
  static Period all();
  // The movements from one day to another, both included, whichever of the two comes first.
  static Period between(const QDate& first, const QDate& last);
  // The movements of one day.
  static Period day(const QDate& date);
  // The movements whose date text contains `year` followed by "/" and the month in two digits
  // followed by "/" (so those of that month of that year).
  static Period month(const QString& year, int month);
  // The movements whose date text contains `year` followed by "/".
  static Period year(const QString& year);

  // The movements of the period, every account's, in table order.
  const cashbookdata::EntryQuery& query() const { return query_; }

 private:
  cashbookdata::EntryQuery query_;
};

// One account's sums: every counted movement's debit and credit rounded to cents, added up.
struct AccountSums {
  QString name;
  currency::Currency debits;
  currency::Currency credits;
};

struct Comparison {
  std::vector<AccountSums> accounts;  // in the order of the names given
  // The amounts as stored, of every counted movement once, even where two accounts' names
  // differ only in letter case and so both count it.
  currency::Currency debitTotal;
  currency::Currency creditTotal;
};

// Sums the movements of `period` per account: an account counts the movements whose `origem`
// equals its name ignoring letter case (accents counting); a movement of no account counts
// nowhere. An amount that is empty or does not read as an amount adds nothing. All movements
// of the period are read in one pass. `accountDone` hears the number (from 1) of each account
// summed. Throws CurrencyRangeError when a sum leaves the range of the currency type.
Comparison compareAccounts(const QStringList& accounts, const Period& period,
                           const std::function<void(int)>& accountDone = {});

// ---- The cash book by month ----

// The movements of one month of a year at a time. The year's movements are read in one query
// and kept for as long as nothing is written to the data file, so that going from month to
// month of one year reads nothing more.
class MonthMovements {
 public:
  // The movements whose date text contains `year`, "/", the month in two digits and "/", in
  // table order. Reads on the open connection, opening the data file afresh only when no
  // connection is open.
  cashbookdata::EntryRows of(const QString& year, int month);

 private:
  QString year_;
  std::optional<ado::ChangeStamp> readAt_;
  cashbookdata::EntryRows rows_;  // the movements whose date text contains year_ and "/"
};

// ---- Expenses and income ----

QStringList supplierNames();  // `fornecedor.fornecedor`, table order
QStringList customerNames();  // `cliente.cliente`, table order

// One consultation of the expenses (`pagar`) or the income (`receber`).
struct Consultation {
  enum class Ledger { Expenses, Income };
  enum class Filter {
    All,      // every row
    Party,    // the supplier (expenses) or customer (income) equals `value` ignoring case
    Status,   // `estatus` contains `value` ignoring case
    Account,  // `origem` equals `value` ignoring case
    Dates,    // `data` from `value` to `last` (or back), both included, as text
  };
  Ledger ledger = Ledger::Expenses;
  Filter filter = Filter::All;
  QString value;
  QString last;
  // The order by date of every filter but Dates, which keeps table order.
  bool descending = false;
};

// One row that a consultation found: its date as stored, its description and its amount
// (`Valor`) as stored, each "" for NULL.
struct ConsultedRow {
  QString data;
  QString descricao;
  QString valor;
};

// The rows of the consultation, each handed to `eachRow` as it is read.
void consult(const Consultation& consultation,
             const std::function<void(const ConsultedRow&)>& eachRow);

}  // namespace analysisdata
