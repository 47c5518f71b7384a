/*
 * Turns stored cash-book movements into report rows, totals and a totals line. Cells are worked
 * out on demand from the movements, but the sums and the range flag come from addUp(), which has
 * to run before they are asked for. Cells and sums share one reading of a stored amount, so both
 * treat blanks and unreadable texts alike.
 */
#include "app/reports/cashbookreport.h"

#include "platform/format.h"

namespace reports {

namespace {

// Adds an amount as its cell shows it; a sum that would leave the range keeps its value, and
// says so.
bool addShown(currency::Currency& sum, const std::optional<currency::Currency>& amount) {
  // Nothing to add is no failure, so an unreadable amount does not raise the range flag.
  if (!amount) return true;
  try {
    sum += amount->roundedToCents();
    return true;
  } catch (const currency::CurrencyRangeError&) {
    return false;
  }
}

// A row's own balance, credit minus debit; none when it leaves the range.
std::optional<currency::Currency> balanceOf(currency::Currency debit, currency::Currency credit) {
  try {
    return credit - debit;
  } catch (const currency::CurrencyRangeError&) {
    return std::nullopt;
  }
}

}  // namespace

CashBookReport::CashBookReport(cashbookdata::EntryRows movements)
    : movements_(std::move(movements)) {}

std::optional<currency::Currency> CashBookReport::counted(const cashbookdata::EntryAmount& stored) {
  // Three outcomes: a readable amount is itself, "" or "  " is zero, and a text such as "abc" is
  // none.
  if (stored.amount) return stored.amount;
  if (stored.unreadText.trimmed().isEmpty()) return currency::Currency();
  return std::nullopt;
}

void CashBookReport::addUp(const std::function<void(int)>& rowDone) {
  // Starting from zero lets the method run again without doubling the sums.
  debits_ = credits_ = currency::Currency();
  leftTheRange_ = false;
  for (int row = 0; row < movements_.size(); ++row) {
    if (rowDone) rowDone(row + 1);
    const std::optional<currency::Currency> debit = counted(movements_.debit(row));
    const std::optional<currency::Currency> credit = counted(movements_.credit(row));
    if (!addShown(credits_, credit)) leftTheRange_ = true;
    if (!addShown(debits_, debit)) leftTheRange_ = true;
    // The balance is tried here because cell() merely leaves such a balance blank; this flag is
    // how the caller learns of it. It is taken from the stored amounts, without rounding, as in
    // cell().
    if (debit && credit && !balanceOf(*debit, *credit)) leftTheRange_ = true;
  }
}

QString CashBookReport::cell(int row, int column) const {
  // Column 5 is the balance, the one cell that is calculated; the others come straight from the
  // movements.
  if (column != 5) return movements_.cell(row, column);
  const std::optional<currency::Currency> debit = counted(movements_.debit(row));
  const std::optional<currency::Currency> credit = counted(movements_.credit(row));
  if (!debit || !credit) return QString();
  const std::optional<currency::Currency> balance = balanceOf(*debit, *credit);
  if (!balance) return QString();
  return format::formatAmount(*balance, format::kListAmount) +
         (balance->isNegative() ? QStringLiteral(" D") : QStringLiteral(" C"));
}

QString totalsText(currency::Currency debits, currency::Currency credits) {
  // Done before any text is built, so a balance out of range throws instead of giving half a line.
  const currency::Currency balance = credits - debits;
  return QStringLiteral("DÉBITO: ") + format::formatAmount(debits, format::kTotalAmount) +
         QStringLiteral(" - CRÉDITO: ") + format::formatAmount(credits, format::kTotalAmount) +
         QStringLiteral("  -  SALDO: ") + format::formatAmount(balance, format::kTotalAmount);
}

}  // namespace reports
