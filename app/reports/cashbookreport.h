#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "app/cashbook/cashbookdata.h"
#include "platform/controls/listview.h"
#include "platform/currency.h"

namespace reports {

// The list of a cash-book report (the movement reports, the report between two dates and the
// month view): one row per movement, in the order read, with its own balance, not a running
// one. A row's cells are the key (the hidden ID column), the date, the description, the debit
// and the credit as every list of entries shows them (cashbookdata::EntryRows::cell), and the
// balance credit minus debit written "##,##0.00" followed by " D" when it is below zero and
// " C" otherwise (-50,00 D; 0,00 C). An empty amount (or blanks alone) counts as zero and its
// cell stays as stored; an amount that does not read as one is shown as stored and leaves the
// balance cell empty. The cells are written when they are read.
class CashBookReport : public controls::RowSource {
 public:
  explicit CashBookReport(cashbookdata::EntryRows movements);

  // Adds up the sums of the debits and credits as their cells show them (rounded to cents): an
  // amount that is empty or does not read as one adds nothing, and a sum that would leave the
  // currency range keeps its value. `rowDone` hears of each row (from 1) as it is added.
  void addUp(const std::function<void(int row)>& rowDone = {});
  currency::Currency debits() const { return debits_; }
  currency::Currency credits() const { return credits_; }
  // Whether, when added up, a sum or a row's balance would have left the currency range.
  bool leftTheRange() const { return leftTheRange_; }

  int rowCount() const override { return movements_.size(); }
  QString cell(int row, int column) const override;
  QColor background(int) const override { return QColor(); }

 private:
  // A stored debit or credit as these reports count it: an empty text (or blanks alone) is
  // zero, as in the main window's entries list; a text that does not read as an amount is none.
  static std::optional<currency::Currency> counted(const cashbookdata::EntryAmount& stored);

  cashbookdata::EntryRows movements_;
  currency::Currency debits_;
  currency::Currency credits_;
  bool leftTheRange_ = false;
};

// The totals line of a cash-book report: "DÉBITO: R$ 150,00 - CRÉDITO: R$ 1.000,00  -  SALDO:
// R$ 850,00", the balance being credits minus debits, each written "R$ ##,##0.00" (a negative
// one -R$ 200,00). Throws CurrencyRangeError when the balance leaves the range.
QString totalsText(currency::Currency debits, currency::Currency credits);

}  // namespace reports
