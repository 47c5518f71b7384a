#pragma once

#include <QString>

namespace reports {

// The cash-book report between two dates in the report viewer: every movement dated from
// `start` to `end` (the date fields' values, "yyyy/mm/dd", both included) of `account` (every
// account for "Todos"), each with its own balance, a subtitle with the period's length in
// days, and a count and totals line. Returns true when the viewer shows the report. A missing
// date, a period without movements and a query that fails are each told in a message box, and
// leave the viewer's report as it was (a missing date only zeroes its totals line).
bool showPeriodReport(const QString& start, const QString& end, const QString& account);

}  // namespace reports
