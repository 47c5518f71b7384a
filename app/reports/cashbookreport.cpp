#include "app/reports/cashbookreport.h"

#include <QHash>

#include "platform/format.h"

namespace reports {

std::optional<currency::Currency> storedAmount(const QString& stored) {
  if (stored.trimmed().isEmpty()) return currency::Currency();
  return currency::Currency::parseBrazilian(stored);
}

QString amountCell(const QString& stored, const std::optional<currency::Currency>& amount) {
  if (!amount || stored.trimmed().isEmpty() || format::isFormattedAmount(stored)) return stored;
  return format::formatAmount(*amount, format::kListAmount);
}

namespace {

QString balanceCell(const std::optional<currency::Currency>& debit,
                    const std::optional<currency::Currency>& credit) {
  if (!debit || !credit) return QString();
  try {
    const currency::Currency balance = *credit - *debit;
    return format::formatAmount(balance, format::kListAmount) +
           (balance.isNegative() ? QStringLiteral(" D") : QStringLiteral(" C"));
  } catch (const currency::CurrencyRangeError&) {
    return QString();
  }
}

// Adds an amount as its cell shows it; a sum that would leave the range keeps its value.
void addShown(currency::Currency& sum, const std::optional<currency::Currency>& amount) {
  if (!amount) return;
  try {
    sum += amount->roundedToCents();
  } catch (const currency::CurrencyRangeError&) {
  }
}

controls::ListRow row(const QString& codigo, const QString& shownDate, const QString& descricao,
                      const QString& debito, const std::optional<currency::Currency>& debit,
                      const QString& credito, const std::optional<currency::Currency>& credit) {
  return controls::ListRow{QStringList{codigo, shownDate, descricao, amountCell(debito, debit),
                                       amountCell(credito, credit), balanceCell(debit, credit)},
                           QColor()};
}

}  // namespace

controls::ListRow cashBookRow(const QString& codigo, const QString& data, const QString& descricao,
                              const QString& debito, const QString& credito) {
  return row(codigo, format::showStoredDate(data), descricao, debito, storedAmount(debito),
             credito, storedAmount(credito));
}

CashBookReport cashBookReport(const ado::Recordset& movements,
                              const std::function<void(int)>& rowDone) {
  const int codigo = movements.fieldIndex(QStringLiteral("código"));
  const int data = movements.fieldIndex(QStringLiteral("data"));
  const int descricao = movements.fieldIndex(QStringLiteral("descricao"));
  const int debito = movements.fieldIndex(QStringLiteral("debito"));
  const int credito = movements.fieldIndex(QStringLiteral("credito"));
  const int count = movements.recordCount();
  CashBookReport report;
  report.rows.reserve(static_cast<size_t>(count));
  // A cash book has far fewer dates than movements: each date is converted once.
  QHash<QString, QString> shownDates;
  for (int i = 0; i < count; ++i) {
    if (rowDone) rowDone(i + 1);
    const QString storedDate = movements.textAt(i, data);
    auto shown = shownDates.constFind(storedDate);
    if (shown == shownDates.cend())
      shown = shownDates.insert(storedDate, format::showStoredDate(storedDate));
    const QString debitText = movements.textAt(i, debito);
    const QString creditText = movements.textAt(i, credito);
    const std::optional<currency::Currency> debit = storedAmount(debitText);
    const std::optional<currency::Currency> credit = storedAmount(creditText);
    addShown(report.credits, credit);
    addShown(report.debits, debit);
    report.rows.push_back(row(movements.textAt(i, codigo), *shown, movements.textAt(i, descricao),
                              debitText, debit, creditText, credit));
  }
  return report;
}

QString totalsText(currency::Currency debits, currency::Currency credits) {
  const currency::Currency balance = credits - debits;
  return QStringLiteral("DÉBITO: ") + format::formatAmount(debits, format::kTotalAmount) +
         QStringLiteral(" - CRÉDITO: ") + format::formatAmount(credits, format::kTotalAmount) +
         QStringLiteral("  -  SALDO: ") + format::formatAmount(balance, format::kTotalAmount);
}

}  // namespace reports
