#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "platform/ado/recordset.h"
#include "platform/controls/listview.h"
#include "platform/currency.h"

// The rows and totals of a cash-book report list (the movement reports and the report between
// two dates): one row per movement with its own balance, not a running one.
namespace reports {

struct CashBookReport {
  std::vector<controls::ListRow> rows;
  // The sums of the debits and credits as their cells show them (rounded to cents).
  currency::Currency debits;
  currency::Currency credits;
};

// A stored debit or credit as the cash-book reports count it: an empty text (or blanks alone)
// is zero, as in the main window's entries list; a text that does not read as an amount is
// none.
std::optional<currency::Currency> storedAmount(const QString& stored);

// The cell of a stored debit or credit read as `amount`: "##,##0.00" of the amount, or the
// stored text as it stands when it is empty, is no amount, or is already written so (most are,
// and a long report then writes no amount anew).
QString amountCell(const QString& stored, const std::optional<currency::Currency>& amount);

// The row of one movement: the key (the hidden ID column), the date shown "dd/mm/yyyy" (a text
// that is no stored date as it stands), the description, the debit and the credit written
// "##,##0.00", and the balance credit minus debit written "##,##0.00" followed by " D" when it
// is below zero and " C" otherwise (-50,00 D; 0,00 C). An empty amount counts as zero and its
// cell stays empty; an amount that does not read as one is shown as stored and leaves the
// balance cell empty.
controls::ListRow cashBookRow(const QString& codigo, const QString& data, const QString& descricao,
                              const QString& debito, const QString& credito);

// The report of `movements` (fields "código", data, descricao, debito and credito), in their
// order. An amount that is empty or does not read as one adds nothing to its total; a sum that would
// leave the currency range keeps its value. `rowDone` hears of each row (from 1) as it is built.
CashBookReport cashBookReport(const ado::Recordset& movements,
                              const std::function<void(int row)>& rowDone = {});

// The totals line of a cash-book report: "DÉBITO: R$ 150,00 - CRÉDITO: R$ 1.000,00  -  SALDO:
// R$ 850,00", the balance being credits minus debits, each written "R$ ##,##0.00" (a negative
// one -R$ 200,00). Throws CurrencyRangeError when the balance leaves the range.
QString totalsText(currency::Currency debits, currency::Currency credits);

}  // namespace reports
