#include "app/reports/reportsource.h"

#include "app/core/config.h"
#include "app/core/database.h"
#include "platform/format.h"

namespace reportsource {

QString direcaoordem;
QString clausulaordem;

namespace {

const QString kMovementFields =
    QStringLiteral("SELECT \"código\", data, descricao, debito, credito FROM pagar");

bool allAccounts(const QString& account) {
  return account.compare(QStringLiteral("todos"), Qt::CaseInsensitive) == 0;
}

}  // namespace

ado::Recordset movementsOf(MovementPeriod period, const QDate& today) {
  const QString day = format::storedDate(today);
  if (period == MovementPeriod::Day)
    return database::connection().query(kMovementFields + QStringLiteral(" WHERE data = ? "
                                                                         "ORDER BY rowid"),
                                        {day});

  direcaoordem = config::read(config::Ordem);
  if (clausulaordem.isEmpty()) clausulaordem = QStringLiteral(" ORDER BY data");
  // Only one of the two fixed words ever reaches the query, never the setting's own text.
  const QString direction = direcaoordem.compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0
                                ? QStringLiteral(" DESC")
                                : QStringLiteral(" ASC");
  // "yyyy/mm/" or "yyyy": digits and a slash, which LIKE takes literally.
  const QString pattern = period == MovementPeriod::Month ? day.left(8) : day.left(4);
  return database::connection().query(kMovementFields + QStringLiteral(" WHERE data LIKE ?") +
                                          clausulaordem + direction + QStringLiteral(", rowid"),
                                      {QStringLiteral("%") + pattern + QStringLiteral("%")});
}

ado::Recordset movementsBetween(const QString& start, const QString& end, const QString& account) {
  QString sql = kMovementFields + QStringLiteral(" WHERE data BETWEEN ? AND ?");
  QVariantList parameters{start, end};
  if (!allAccounts(account)) {
    // A movement stored without an account counts as one with an empty name, as in the main
    // window's account filter.
    sql += QStringLiteral(" AND COALESCE(origem, '') = ? COLLATE CASELESS");
    parameters << account;
  }
  return database::connection().query(sql + QStringLiteral(" ORDER BY rowid"), parameters);
}

ado::Recordset customers() {
  return database::connection().query(QStringLiteral("SELECT * FROM cliente ORDER BY rowid"));
}

ado::Recordset suppliers() {
  return database::connection().query(QStringLiteral("SELECT * FROM fornecedor ORDER BY rowid"));
}

}  // namespace reportsource
