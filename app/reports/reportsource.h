#pragma once

#include <QDate>
#include <QString>

#include "app/cashbook/cashbookdata.h"

// Which movements the cash-book reports read from the data file: they are read through the cash
// book's data module (cashbookdata::readEntries and readEntryRows) with the queries given here.
// Dates and account names reach SQL only as bound parameters. (The customer and supplier
// reports read the registers' data module, registers::readAll.)
namespace reportsource {

// The movement reports of the "Visão geral" menu.
enum class MovementPeriod { Day, Month, Year };

// The movements of `today`'s day, month or year over every account. The day's movements come in
// table order; the month's and the year's by date in the direction of the setting `Ordem` (read
// afresh at every call: only "DESC" in any letter case turns the order round), rows of one date
// in table order. A movement is in the month (year) when its date text contains "yyyy/mm/"
// ("yyyy") anywhere.
cashbookdata::EntryQuery movementsOf(MovementPeriod period, const QDate& today);

// The movements dated from `start` to `end` (stored date texts "yyyy/mm/dd", both included,
// compared as text), in table order. `account` narrows them to the movements whose `origem`
// equals it ignoring letter case; "Todos" in any letter case keeps every account.
cashbookdata::EntryQuery movementsBetween(const QString& start, const QString& end,
                                          const QString& account);

}  // namespace reportsource
