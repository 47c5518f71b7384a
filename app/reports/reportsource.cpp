#include "app/reports/reportsource.h"

#include "app/core/config.h"
#include "platform/format.h"

namespace reportsource {

namespace {

// The order of the month and year reports: by date, in the direction that the setting `Ordem`
// holds, read afresh at every run. Only one of the two fixed directions ever reaches the query,
// never the setting's own text.
cashbookdata::EntryQuery::Order clausulaordem() {
  const QString direcaoordem = config::read(config::Ordem);
  return direcaoordem.compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0
             ? cashbookdata::EntryQuery::Order::DateDescending
             : cashbookdata::EntryQuery::Order::DateAscending;
}

bool allAccounts(const QString& account) {
  return account.compare(QStringLiteral("todos"), Qt::CaseInsensitive) == 0;
}

}  // namespace

cashbookdata::EntryQuery movementsOf(MovementPeriod period, const QDate& today) {
  using cashbookdata::EntryQuery;
  const QString day = format::storedDate(today);
  EntryQuery query;
  if (period == MovementPeriod::Day) {
    query.dates = EntryQuery::Dates::On;
    query.values << day;
    return query;
  }
  // "yyyy/mm/" or "yyyy".
  query.dates = EntryQuery::Dates::Containing;
  query.values << (period == MovementPeriod::Month ? day.left(8) : day.left(4));
  query.order = clausulaordem();
  return query;
}

cashbookdata::EntryQuery movementsBetween(const QString& start, const QString& end,
                                          const QString& account) {
  cashbookdata::EntryQuery query;
  query.dates = cashbookdata::EntryQuery::Dates::Between;
  query.values << start << end;
  // A movement stored without an account counts as one with an empty name, as in the main
  // window's account filter.
  if (!allAccounts(account)) query.account = account;
  return query;
}

}  // namespace reportsource
