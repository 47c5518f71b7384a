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
  period.kind_ = Kind::Between;
  period.first_ = format::storedDate(qMin(first, last));
  period.last_ = format::storedDate(qMax(first, last));
  return period;
}

Period Period::day(const QDate& date) {
  Period period;
  period.kind_ = Kind::Day;
  period.first_ = format::storedDate(date);
  return period;
}

Period Period::month(const QString& year, int month) {
  Period period;
  period.kind_ = Kind::Contains;
  period.first_ =
      year + QLatin1Char('/') + QString::number(month).rightJustified(2, u'0') + QLatin1Char('/');
  return period;
}

Period Period::year(const QString& year) {
  Period period;
  period.kind_ = Kind::Contains;
  period.first_ = year + QLatin1Char('/');
  return period;
}

QString Period::whereClause() const {
  switch (kind_) {
    case Kind::All: return QString();
    case Kind::Between: return QStringLiteral(" WHERE data BETWEEN ? AND ?");
    case Kind::Day: return QStringLiteral(" WHERE data = ?");
    case Kind::Contains: return QStringLiteral(" WHERE instr(data, ?) > 0");
  }
  return QString();
}

QVariantList Period::parameters() const {
  switch (kind_) {
    case Kind::All: return {};
    case Kind::Between: return {first_, last_};
    case Kind::Day:
    case Kind::Contains: return {first_};
  }
  return {};
}

Comparison compareAccounts(const QStringList& accounts, const Period& period,
                           const std::function<void(int)>& accountDone) {
  const ado::Recordset movements = database::connection().query(
      QStringLiteral("SELECT origem, debito, credito FROM pagar") + period.whereClause(),
      period.parameters());

  // The movements are summed by their exact account name first, and the far fewer names are
  // then folded to their letter-case-free form, as the accounts match them.
  QHash<QString, Sums> byName;
  for (int i = 0; i < movements.recordCount(); ++i)
    byName[movements.textAt(i, 0)].add(currency::Currency::parseBrazilian(movements.textAt(i, 1)),
                                       currency::Currency::parseBrazilian(movements.textAt(i, 2)));
  QHash<QString, Sums> byFoldedName;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    byFoldedName[it.key().toCaseFolded()].add(it.value());

  Comparison result;
  result.accounts.reserve(static_cast<size_t>(accounts.size()));
  QSet<QString> counted;
  for (int k = 0; k < accounts.size(); ++k) {
    const QString folded = accounts[k].toCaseFolded();
    const Sums sums = byFoldedName.value(folded);
    result.accounts.push_back(AccountSums{accounts[k], sums.roundedDebits, sums.roundedCredits});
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

ado::Recordset MonthMovements::of(const QString& year, int month) {
  ado::Connection* connection = nullptr;
  try {
    connection = &database::connection();
  } catch (const ado::Error&) {
    database::reopen();
    connection = &database::connection();
  }
  const ado::ChangeStamp now = connection->changeStamp();
  if (year != year_ || readAt_ != now) {
    readAt_.reset();
    rows_ = connection->query(
        QStringLiteral("SELECT \"código\", data, descricao, debito, credito FROM pagar "
                       "WHERE instr(data, ?) > 0 ORDER BY rowid"),
        Period::year(year).parameters());
    year_ = year;
    readAt_ = now;
  }
  const QString part = Period::month(year, month).parameters().constFirst().toString();
  const int fields = static_cast<int>(rows_.fields().size());
  QVariantList cells;
  for (int i = 0; i < rows_.recordCount(); ++i) {
    if (!rows_.textAt(i, 1).contains(part)) continue;
    for (int k = 0; k < fields; ++k) cells << rows_.valueAt(i, k);
  }
  return ado::Recordset(rows_.fields(), cells);
}

// ---- Expenses and income ----

QStringList supplierNames() {
  return firstColumn(QStringLiteral("SELECT fornecedor FROM fornecedor ORDER BY rowid"));
}

QStringList customerNames() {
  return firstColumn(QStringLiteral("SELECT cliente FROM cliente ORDER BY rowid"));
}

ado::Recordset consult(const Consultation& consultation) {
  using Filter = Consultation::Filter;
  const bool income = consultation.ledger == Consultation::Ledger::Income;
  QString sql = income ? QStringLiteral("SELECT data, descricao, Valor FROM receber")
                       : QStringLiteral("SELECT data, descricao, Valor FROM pagar");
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
      parameters = {qMin(consultation.value, consultation.last),
                    qMax(consultation.value, consultation.last)};
      break;
  }
  if (consultation.filter == Filter::Dates)
    sql += QStringLiteral(" ORDER BY rowid");
  else
    sql += consultation.descending ? QStringLiteral(" ORDER BY data DESC, rowid")
                                   : QStringLiteral(" ORDER BY data ASC, rowid");
  return database::connection().query(sql, parameters);
}

}  // namespace analysisdata
