#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/ado/recordset.h"

// What the cash-book, customer and supplier reports read from the data file. Every query runs
// on the open connection (database::connection()), reads its rows completely and keeps nothing
// open; a failure throws ado::Error. Dates and names reach SQL only as bound parameters.
namespace reportsource {

// The movement reports of the "Visão geral" menu.
enum class MovementPeriod { Day, Month, Year };

// The sort direction last read from the setting `Ordem` by a month or year report, as stored
// (only "DESC" in any letter case turns the order round), and the order clause those reports
// share, set by the first of them to run.
extern QString direcaoordem;
extern QString clausulaordem;

// The movements of `today`'s day, month or year over every account, with the fields
// "código", data, descricao, debito and credito. The day's movements come in table order; the
// month's and the year's by date in the direction of `Ordem` (read afresh at every call), rows
// of one date in table order. A movement is in the month (year) when its date text contains
// "yyyy/mm/" ("yyyy") anywhere.
ado::Recordset movementsOf(MovementPeriod period, const QDate& today);

// The movements dated from `start` to `end` (stored date texts "yyyy/mm/dd", both included,
// compared as text), in table order, with the same fields. `account` narrows them to the
// movements whose `origem` equals it ignoring letter case; "Todos" in any letter case keeps
// every account.
ado::Recordset movementsBetween(const QString& start, const QString& end, const QString& account);

// Every customer (every column of `cliente`) or every supplier (`fornecedor`), in table order.
ado::Recordset customers();
ado::Recordset suppliers();

}  // namespace reportsource
