/*
 * Answers the questions of the analysis windows from the open data file. A period is no more than
 * a prepared entry query: the account comparison runs it once and sums what comes back, while the
 * month view runs the year's query, keeps the rows and picks a month out of them with the text
 * that the month's query would bind. Expenses and income are read by SQL put together here from
 * fixed pieces, with the chosen values bound. MonthMovements alone keeps anything between calls.
 */
#include "app/reports/analysisdata.h"

#include <QHash>
#include <QSet>

#include <optional>

#include "app/core/database.h"
#include "platform/format.h"

namespace analysisdata {

namespace {

QStringList firstColumn(const QString& sql) {
  const ado::Recordset rows = database::connection().query(sql);
  QStringList names;
  names.reserve(rows.recordCount());
  for (int i = 0; i < rows.recordCount(); ++i) names << rows.textAt(i, 0);
  return names;
}

// The sums of the movements of one account name: as stored and rounded to cents.
struct Sums {
  currency::Currency debits;
  currency::Currency credits;
  currency::Currency roundedDebits;
  currency::Currency roundedCredits;

  // An absent amount leaves both sums as they were. Rounding is done per movement, before adding,
  // so the two kinds of sum can drift apart: two debits of 0.004 give 0.008 as stored and 0.00
  // rounded.
  void add(const std::optional<currency::Currency>& debit,
           const std::optional<currency::Currency>& credit) {
    if (debit) {
      debits += *debit;
      roundedDebits += debit->roundedToCents();
    }
    if (credit) {
      credits += *credit;
      roundedCredits += credit->roundedToCents();
    }
  }
  // Joins the sums of two spellings of one name. The rounded sums are added as they are, so the
  // result is the same as if every movement had been added here directly.
  void add(const Sums& other) {
    debits += other.debits;
    credits += other.credits;
    roundedDebits += other.roundedDebits;
    roundedCredits += other.roundedCredits;
  }
};

}  // namespace

// ---- Debit versus credit per account ----

Period Period::all() { return Period(); }

Period Period::between(const QDate& first, const QDate& last) {
  Period period;
  period.query_.dates = cashbookdata::EntryQuery::Dates::Between;
  // The days are put in order because the query takes the earlier one as its first value.
  period.query_.values << format::storedDate(qMin(first, last))
                       << format::storedDate(qMax(first, last));
  return period;
}

Period Period::day(const QDate& date) {
  Period period;
  period.query_.dates = cashbookdata::EntryQuery::Dates::On;
  period.query_.values << format::storedDate(date);
  return period;
}

Period Period::month(const QString& year, int month) {
  Period period;
  period.query_.dates = cashbookdata::EntryQuery::Dates::Containing;
  // Year "2024" and month 3 give "2024/03/". The padding is needed to match the stored form, where
  // months have two digits.
  period.query_.values << year + QLatin1Char('/') + QString::number(month).rightJustified(2, u'0') +
                              QLatin1Char('/');
  return period;
}

Period Period::year(const QString& year) {
  Period period;
  period.query_.dates = cashbookdata::EntryQuery::Dates::Containing;
  period.query_.values << year + QLatin1Char('/');
  return period;
}

Comparison compareAccounts(const QStringList& accounts, const Period& period,
                           const std::function<void(int)>& accountDone) {
  // The movements are summed by their exact account name first, and the far fewer names are
  // then folded to their letter-case-free form, as the accounts match them.
  QHash<QByteArray, Sums> byName;
  // A copy, so that the caller's period keeps its own setting. The summing below needs the account
  // name and the two amounts and nothing else.
  cashbookdata::EntryQuery query = period.query();
  query.amountsOnly = true;
  cashbookdata::readEntries(query, [&byName](const cashbookdata::StoredEntry& movement) {
    // The name's bytes are looked up where the engine holds them; only a new name is copied.
    const QByteArray name = movement.accountName();
    auto it = byName.find(name);
    // The key has to own its bytes, since the hash outlives the callback and the row it was called
    // with.
    if (it == byName.end()) it = byName.insert(QByteArray(name.data(), name.size()), {});
    it->add(movement.debit().amount, movement.credit().amount);
  });
  // "Caixa" and "CAIXA" meet here under "caixa". Case folding keeps accents, so "Água" and "Agua"
  // stay apart.
  QHash<QString, Sums> byFoldedName;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    byFoldedName[QString::fromUtf8(it.key()).toCaseFolded()].add(it.value());

  Comparison result;
  result.accounts.reserve(static_cast<size_t>(accounts.size()));
  QSet<QString> counted;
  for (int k = 0; k < accounts.size(); ++k) {
    const QString folded = accounts[k].toCaseFolded();
    // An account without movements gets zero sums here and still has its place in the result.
    const Sums sums = byFoldedName.value(folded);
    result.accounts.push_back(AccountSums{accounts[k], sums.roundedDebits, sums.roundedCredits});
    // If the list holds both "Caixa" and "CAIXA" and their movements have debits of 10.00, each
    // account shows 10.00 and the total grows by 10.00, not 20.00.
    if (!counted.contains(folded)) {
      counted.insert(folded);
      result.debitTotal += sums.debits;
      result.creditTotal += sums.credits;
    }
    if (accountDone) accountDone(k + 1);
  }
  return result;
}

// ---- The cash book by month ----

cashbookdata::EntryRows MonthMovements::of(const QString& year, int month) {
  ado::Connection* connection = nullptr;
  // A failure of the reopening, or of the second attempt to get the connection, goes on to the
  // caller.
  try {
    connection = &database::connection();
  } catch (const ado::Error&) {
    database::reopen();
    connection = &database::connection();
  }
  // Taken before the rows are read: a write that lands between the two makes the next call see
  // another stamp and read again.
  const ado::ChangeStamp now = connection->changeStamp();
  if (year != year_ || readAt_ != now) {
    // If the read below throws, the empty stamp equals no later one, so the next call reads again
    // instead of trusting rows kept from before.
    readAt_.reset();
    rows_ = cashbookdata::readEntryRows(Period::year(year).query());
    year_ = year;
    readAt_ = now;
  }
  // The month's period serves here for its single bound text, such as "2024/03/", which is matched
  // against the kept rows without a query.
  return rows_.withDateContaining(Period::month(year, month).query().values.constFirst());
}

// ---- Expenses and income ----

QStringList supplierNames() {
  // Ordering by rowid is what makes table order certain; SQL promises no order without it.
  return firstColumn(QStringLiteral("SELECT fornecedor FROM fornecedor ORDER BY rowid"));
}

QStringList customerNames() {
  return firstColumn(QStringLiteral("SELECT cliente FROM cliente ORDER BY rowid"));
}

void consult(const Consultation& consultation,
             const std::function<void(const ConsultedRow&)>& eachRow) {
  using Filter = Consultation::Filter;
  const bool income = consultation.ledger == Consultation::Ledger::Income;
  QString sql = income ? QStringLiteral("SELECT data, descricao, Valor FROM receber")
                       : QStringLiteral("SELECT data, descricao, Valor FROM pagar");
  // The number of values must match the placeholders in the SQL. One value suits Party, Status and
  // Account; All has no placeholder and clears the list, and Dates replaces it with two.
  QVariantList parameters{consultation.value};
  switch (consultation.filter) {
    case Filter::All: parameters.clear(); break;
    case Filter::Party:
      sql += income ? QStringLiteral(" WHERE cliente = ? COLLATE CASELESS")
                    : QStringLiteral(" WHERE fornecedor = ? COLLATE CASELESS");
      break;
    case Filter::Status: sql += QStringLiteral(" WHERE CONTAINS_CASELESS(estatus, ?)"); break;
    case Filter::Account: sql += QStringLiteral(" WHERE origem = ? COLLATE CASELESS"); break;
    case Filter::Dates:
      sql += QStringLiteral(" WHERE data BETWEEN ? AND ?");
      // BETWEEN finds nothing when its lower bound is the greater one. Comparing the texts orders
      // the days correctly as long as they are written "yyyy/mm/dd".
      parameters = {qMin(consultation.value, consultation.last),
                    qMax(consultation.value, consultation.last)};
      break;
  }
  // In the date orders rowid settles ties, so rows of one day keep table order even when the dates
  // descend.
  if (consultation.filter == Filter::Dates)
    sql += QStringLiteral(" ORDER BY rowid");
  else
    sql += consultation.descending ? QStringLiteral(" ORDER BY data DESC, rowid")
                                   : QStringLiteral(" ORDER BY data ASC, rowid");
  database::connection().read(sql, parameters, [&eachRow](const ado::Row& row) {
    eachRow(ConsultedRow{row.text(0), row.text(1), row.text(2)});
  });
}

}  // namespace analysisdata
