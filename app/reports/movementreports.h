#pragma once

#include "app/reports/reportsource.h"

namespace reports {

// The movement report of today's day, month or year, over every account, in the movement window
// (opened when needed): one row per movement with its own balance, and a statistics line with
// the number of movements, the debit and credit totals and their balance. The main window's
// filters play no part. A query that fails is shown as an error over an empty report.
void showMovementReport(reportsource::MovementPeriod period);

}  // namespace reports
