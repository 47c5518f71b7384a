#pragma once

// The large cash book of the benchmarks: 100,000 movements over 1,000 accounts, dates over ten
// years, amounts of every size (some empty, some unreadable), account names in mixed case with
// accents, some movements under another letter case of their account's name or under a name
// that is no account any more. Written in one transaction; the same seed gives the same data
// file every time, and a smaller or larger cash book begins with the same movements.
#include <QDate>
#include <QString>
#include <random>

#include <benchmark/benchmark.h>

#include "app/cashbook/cashbookdata.h"
#include "app/core/database.h"
#include "platform/currency.h"
#include "platform/format.h"

namespace benchdata {

constexpr int kEntries = 100000;
constexpr int kAccounts = 1000;
inline const QDate kFirstDay(2015, 1, 1);

inline QString accountName(int k) {
  static const char* const kStems[] = {"Caixa",         "Banco Itaú",     "Poupança",
                                       "Conta Salário", "Cartão Crédito", "Investimento Ações",
                                       "Cofre Família", "Câmbio"};
  return QString::fromUtf8(kStems[k % 8]) + QStringLiteral(" %1").arg(k, 4, 10, QChar('0'));
}

// An amount text: mostly "#,##0.00" of any size from cents to billions, some empty, some not an
// amount at all.
inline QString amountText(std::mt19937& random) {
  const int kind = static_cast<int>(random() % 100);
  if (kind < 4) return QString();
  if (kind < 5) return QStringLiteral("abc");
  if (kind < 35) return QStringLiteral("0,00");
  qint64 cents = static_cast<qint64>(random() % 100000);
  for (int digits = static_cast<int>(random() % 8); digits > 0; --digits) cents *= 10;
  if (kind < 37) cents = -cents;
  return format::formatAmount(currency::Currency::fromUnits(cents * 100), format::kAmount);
}

// Writes the accounts and `entries` movements on `connection`.
inline void fillDataFile(ado::Connection& connection, int entries) {
  std::mt19937 random(20240517);
  ado::Transaction transaction(connection);
  for (int k = 0; k < kAccounts; ++k)
    connection.execute(
        QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
        {accountName(k), amountText(random), QStringLiteral("Agência %1 ").arg(k)});
  for (int i = 0; i < entries; ++i) {
    QString origem = accountName(static_cast<int>(random() % kAccounts));
    const int variant = static_cast<int>(random() % 20);
    if (variant == 0) origem = origem.toUpper();
    if (variant == 1) origem = origem.toLower();
    if (variant == 2) origem = QStringLiteral("Conta removida");
    connection.execute(
        QStringLiteral("INSERT INTO pagar (origem, data, descricao, debito, credito) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {origem, format::storedDate(kFirstDay.addDays(random() % 3652)),
         QStringLiteral("Lançamento número %1").arg(i), amountText(random), amountText(random)});
  }
  transaction.commit();
}

// The floor a list or a report of the cash book stands on: the rows of `query` read through the
// cash book's one reader, the statement stepped and each row's amounts parsed, nothing kept.
// Returns the number of rows.
inline int streamedRead(const cashbookdata::EntryQuery& query) {
  int rows = 0;
  int amounts = 0;
  cashbookdata::readEntries(query, [&](const cashbookdata::StoredEntry& movement) {
    amounts += movement.debit().amount.has_value() + movement.credit().amount.has_value();
    ++rows;
  });
  benchmark::DoNotOptimize(amounts);
  return rows;
}

// The large cash book of 100,000 movements, on the open connection.
inline void fillDataFile() { fillDataFile(database::connection(), kEntries); }

}  // namespace benchdata
